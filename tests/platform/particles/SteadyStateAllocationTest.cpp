// A running effect must not allocate: every operator new while counting is on is counted.

#include <gtest/gtest.h>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneObject.h"
#include "support/CountingNew.h"


namespace {

class SteadyStateAllocationTest : public lktest::SceneFixture {};

TEST_F(SteadyStateAllocationTest, StepsAndDrawDataAllocateNothingOnceRunning) {
  auto& root = Make("Fountain");
  auto& ps = root.AddComponent<platform::ParticleSystem>();
  auto& child = Make("Sparks", &root).AddComponent<platform::ParticleSystem>();
  for (auto* p : {&ps, &child}) {
    p->maxParticles = 64;
    p->loop = true;
    p->rateOverTime = 200.0F;  // more than the store holds: emission past it is dropped
    p->burstCount = 10;
    p->startLifetime = platform::RandomRange(0.2F, 0.6F);
    p->coneAngle = 90.0F;
    p->emitRadius = 0.5F;
    p->gravity = 9.8F;
  }
  ps.Play();
  for (int i = 0; i < 10; ++i) {
    ps.Simulate(0.016F);
    child.Simulate(0.016F);
  }
  const long long before = lktest::AllocationCount();
  int drawn = 0;
  for (int i = 0; i < 300; ++i) {
    ps.Simulate(0.016F);
    child.Simulate(0.016F);
    drawn += static_cast<int>(ps.DrawData().quads.size());
    if (!ps.IsPlaying()) break;
  }
  EXPECT_EQ(lktest::AllocationCount() - before, 0);
  EXPECT_GT(drawn, 0);
}

}  // namespace
