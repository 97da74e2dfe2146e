// Tweens are stepped every frame, thousands at a time: once started, stepping must not touch the
// heap. The count of operator new calls must not move across the steps.

#include <gtest/gtest.h>

#include <vector>

#include "support/CountingNew.h"
#include "tween/InterpolationFloat.h"
#include "tween/InterpolationSequence.h"
#include "tween/InterpolationVec2.h"

namespace nuvo {
namespace {

TEST(StepAllocation, SteppingStartedTweensAndSequencesAllocatesNothing) {
  float sink = 0.0F;
  std::vector<InterpolationFloat> tweens;
  tweens.reserve(300);
  for (int i = 0; i < 100; ++i) {
    tweens.emplace_back(0.0F, 1.0F, 0.5F, 0.1F);                                         // delay, once
    tweens.emplace_back(Timing(0.3F, 0.0F, Easing::OutBounce, 2), 0.0F, 1.0F, true);    // repeats
    tweens.emplace_back(Timing(0.2F, 0.05F, Easing::InOutBack, -1), 0.0F, 1.0F, true);  // loops
  }
  for (auto& t : tweens) {
    t.OnLerp.AddForever([&sink](float v) { sink += v; });
    t.OnDone.AddForever([&sink] { sink += 1.0F; });
  }

  std::vector<InterpolationVec2> steps;
  for (int i = 0; i < 4; ++i) {
    steps.emplace_back(Timing(0.1F, Easing::OutQuad), platform::Vec2{}, platform::Vec2{1, 1}, false);
  }
  InterpolationSequence<InterpolationVec2, platform::Vec2> seq(std::move(steps));
  seq.OnLerp.AddForever([&sink](platform::Vec2 v) { sink += v.x; });
  seq.OnDone.AddForever([&seq] { seq.Start(); });  // replays for ever, restarting every step

  const long long before = lktest::AllocationCount();
  ASSERT_GT(before, 0);  // the counter sees this executable's allocations
  for (int frame = 0; frame < 200; ++frame) {
    for (auto& t : tweens) t.Run(1.0F / 60.0F);
    seq.Update(1.0F / 60.0F);
  }
  EXPECT_EQ(lktest::AllocationCount() - before, 0);
  EXPECT_GT(sink, 0.0F);
}

}  // namespace
}  // namespace nuvo
