/*
 * Steps a particle emitter through fixed 0.125 s frames and checks its counts, motion, look and
 * drawn pixels against values worked out by hand. Each test sets the public fields of the system,
 * calls Play, directly or through Burst, and then moves time with Frames. Play itself emits
 * nothing, so a test needs at least one frame before it can read a particle, and that first frame
 * leaves the new particles at age 0.
 */
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture.h"
#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneObject.h"

namespace {

using platform::Color;
using platform::ParticleSystem;
using platform::SimulationSpace;
using platform::Vec3;

// Frames of 0.125 s, a binary fraction, so ages add up exactly.
constexpr float kDt = 0.125F;

class ParticleSystemTest : public lktest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // A fixed seed, set before the system exists, makes its random draws repeat from run to run.
    platform::Random::Seed(7);
    emitter = &Make("Puff");
    ps = &emitter->AddComponent<ParticleSystem>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      manager.Update(kDt);
      manager.EndFrame();
    }
  }
  // A burst of count, living lifetime seconds, standing still.
  void Burst(int count, float lifetime) {
    ps->burstCount = count;
    ps->startLifetime = lifetime;
    // Replaces any speed set earlier, so a test of motion fills the fields and calls Play itself.
    ps->startSpeed = 0.0F;
    ps->Play();
  }

  platform::SceneObject* emitter = nullptr;
  ParticleSystem* ps = nullptr;
};

// The emitting step leaves age at 0, so particles show for lifetime / kDt frames: 0.5 / 0.125 = 4,
// frames 1 to 4, and are gone on frame 5.
TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndDiesOnTheFrameItEnds) {
  ps->duration = 0.25F;
  Burst(12, 0.5F);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);  // emitted by the next step
  Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 12);
  Frames(3);  // ages 0.375; the quarter-second cycle is over
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_EQ(ps->ParticleCount(), 12);
  EXPECT_TRUE(ps->IsPlaying());
  Frames(1);  // age 0.5: the end of their life
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, RateEmitsOverOneCycleUnlessItLoops) {
  ps->rateOverTime = 8.0F;  // one per frame
  ps->duration = 0.5F;
  ps->startLifetime = 10.0F;
  ps->Play();
  // Ten frames outlast the 0.5 s cycle: 8 a second for 0.5 s gives 4 particles, and the 10 s
  // lifetime keeps them all countable.
  Frames(10);
  EXPECT_EQ(ps->ParticleCount(), 4);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());

  // Without this the four long-lived particles would be added to the bursts counted below.
  ps->Clear();
  ps->rateOverTime = 0.0F;
  ps->burstCount = 3;
  ps->loop = true;
  ps->Play();
  Frames(8);  // two seconds' worth of half-second cycles: a burst at each start
  EXPECT_EQ(ps->ParticleCount(), 3 * 2);
  ps->maxParticles = 7;  // the store holds no more than its size
  // Stop keeps the six living particles. The new cycle's burst of 3 would make 9, which the limit
  // cuts to 7.
  ps->Stop();
  ps->Play();
  Frames(4);
  EXPECT_EQ(ps->ParticleCount(), 7);
}

TEST_F(ParticleSystemTest, IsPlayingAfterStopUntilTheLastParticleDies) {
  ps->rateOverTime = 8.0F;
  ps->loop = true;
  ps->startLifetime = 0.5F;
  ps->Play();
  // One particle comes per frame and lives four, so after six frames the first two are dead and
  // four remain, each a frame apart in age. That is why they then die one by one.
  Frames(6);
  ps->Stop();
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_EQ(ps->ParticleCount(), 4);
  for (int left : {3, 2, 1}) {
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), left);
    EXPECT_TRUE(ps->IsPlaying());
  }
  Frames(1);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, GravityPullsDownAndSpeedFollowsTheDirection) {
  ps->burstCount = 1;
  ps->startLifetime = 5.0F;
  ps->startSpeed = 2.0F;
  ps->direction = 0.0F;  // to the right
  ps->gravity = 8.0F;
  ps->Play();
  Frames(1);
  Frames(2);  // two steps: v.y = -1 then -2; y = -0.125 - 0.25
  // Velocity changes before position in each step; the other order would give y = -0.125.
  // Sideways, 2 units a second for 0.25 s gives x = 0.5.
  const auto& p = ps->Particles()[0];
  EXPECT_FLOAT_EQ(p.position.x, 0.5F);
  EXPECT_FLOAT_EQ(p.position.y, -0.375F);
  EXPECT_FLOAT_EQ(p.velocity.y, -2.0F);
}

TEST_F(ParticleSystemTest, SizeAndColourAtMidLife) {
  ps->startSize = 2.0F;
  ps->endSizeScale = 0.5F;
  ps->startColor = Color{1, 0, 0, 1};
  ps->endColor = Color{0, 0, 1, 0};
  Burst(1, 0.5F);
  // The first frame only emits, so two frames of ageing reach half of the 0.5 s life. Size runs
  // from 2 to 2 x 0.5 = 1, hence 1.5 here.
  Frames(3);  // age 0.25
  const auto& p = ps->Particles()[0];
  EXPECT_FLOAT_EQ(ps->SizeOf(p), 1.5F);
  EXPECT_EQ(ps->ColorOf(p), (Color{0.5F, 0, 0.5F, 0.5F}));
  const auto draw = ps->DrawData();
  ASSERT_EQ(draw.quads.size(), 1U);
  EXPECT_FLOAT_EQ(draw.quads[0].axisX.x, 0.75F);  // half the side
  EXPECT_EQ(draw.quads[0].color, (Color{0.5F, 0, 0.5F, 0.5F}));
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndWorldParticlesStayBehind) {
  for (auto space : {SimulationSpace::Local, SimulationSpace::World}) {
    SCOPED_TRACE(static_cast<int>(space));
    // The first pass leaves a particle with a 5 s life; unless it is cleared, Particles()[0] could
    // still be that one.
    ps->Clear();
    ps->Stop();
    emitter->GetTransform().SetPosition({1, 1, 0});
    ps->simulationSpace = space;
    Burst(1, 5.0F);
    Frames(1);
    // Moved only after the particle is born at (1, 1, 0), so the two spaces give different
    // answers.
    emitter->GetTransform().SetPosition({4, 0, 0});
    const Vec3 expected = space == SimulationSpace::Local ? Vec3{4, 0, 0} : Vec3{1, 1, 0};
    EXPECT_EQ(ps->WorldPosition(ps->Particles()[0]), expected);
    EXPECT_EQ(ps->DrawData().quads[0].center, expected);
  }
}

TEST_F(ParticleSystemTest, ChildEffectsPlayStopAndCountWithTheirParent) {
  auto& sparks = Make("Sparks", emitter).AddComponent<ParticleSystem>();
  sparks.burstCount = 2;
  sparks.startLifetime = 0.25F;
  Burst(1, 0.125F);
  Frames(1);
  EXPECT_EQ(sparks.ParticleCount(), 2);
  // The parent's particle lives one frame and dies here; the sparks live two and would die on the
  // next.
  Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Stop();
  // With false the system answers for itself alone; the default also counts its children.
  EXPECT_FALSE(ps->IsPlaying(false));
  EXPECT_TRUE(ps->IsPlaying());  // the child's sparks still live
  emitter->SetActive(false);     // hiding clears them
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesDrawAsQuadsOfTheirSizeAndColourWithTheSprite) {
  // Without a camera world units are screen points: a 64 x 64 target, y up.
  platform::Screen::Set(64, 64, 96);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(target, nullptr);
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_RenderClear(target);
  // Surface rows run from the top down, so y is flipped: yUp = 0 reads row 63. RGBA32 stores the
  // bytes as r, g, b, a on every platform.
  const auto pixel = [&](int x, int yUp) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + (63 - yUp) * surface->pitch;
    return platform::Color32{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  };
  {
    // The context lives in its own block so that it is gone before the SDL renderer it draws to is
    // destroyed.
    platform::RenderContext context;
    context.SetTarget(target);
    context.BeginFrame();
    context.SetCamera(nullptr);
    emitter->GetTransform().SetPosition({16, 32, 0});
    ps->startSize = 16.0F;
    ps->startColor = Color{1, 0, 0, 1};
    ps->endColor = ps->startColor;
    Burst(1, 5.0F);
    Frames(1);
    ps->Draw(context);  // a red square over x 8..24, y 24..40

    auto& sparkle = Make("Sparkle").AddComponent<ParticleSystem>();
    sparkle.GetTransform().SetPosition({48, 32, 0});
    sparkle.sprite = platform::Sprite::Create(platform::Texture::Create(8, 4, platform::Color32{0, 255, 0, 255}));
    sparkle.startSize = 16.0F;  // the longer side: 16 x 8
    sparkle.burstCount = 1;
    sparkle.startSpeed = 0.0F;
    sparkle.Play();
    Frames(1);
    sparkle.Draw(context);
    // The pixels are read below, so the queued drawing must be flushed first.
    context.Flush();
  }
  EXPECT_EQ(pixel(16, 32), (platform::Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel(9, 39), (platform::Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel(26, 32), (platform::Color32{0, 0, 0, 255}));
  EXPECT_EQ(pixel(48, 32), (platform::Color32{0, 255, 0, 255}));
  // The sprite covers y 28..36. Stretched to a 16 x 16 square it would reach y 40 and colour this
  // pixel.
  EXPECT_EQ(pixel(48, 38), (platform::Color32{0, 0, 0, 255}));  // the sprite's proportions kept
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

}  // namespace
