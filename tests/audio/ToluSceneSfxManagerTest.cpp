// The scene's effect player, found by scene objects through the scene starter: the sound switch read
// on every play, missing clips reported on every attempt, and the fade-out.

#include "audio/ToluSceneSfxManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioTestFixture.h"
#include "core/SceneStarter.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"

namespace {

using lktest::FakeSettings;
using tolu::ISceneAudioController;
using tolu::ToluSceneSfxManager;

// Every scene but "Boot" carries an object "Sfx" (a source and the player) and a starter listing it.
class ToluSceneSfxManagerTest : public lktest::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    sceneBuilder = [this](platform::Scene& scene) {
      platform::SceneObject& obj = scene.CreateObject("Sfx");
      auto& player = obj.AddComponent<ToluSceneSfxManager>();
      player.audioSource = &obj.AddComponent<platform::AudioSource>();
      starter = &scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
      starter->m_sceneControllerObjs = {&obj};
    };
  }
  // Starts the engine with the given switches, loads "Game" and runs its starter.
  ToluSceneSfxManager& StartScene(bool sfxOn) {
    settings = Start({FakeSettings::Template(false, sfxOn)}).GetSystem<FakeSettings>();
    Load("Game");
    Step();
    auto* player = dynamic_cast<ToluSceneSfxManager*>(starter->GetController<ISceneAudioController>());
    EXPECT_NE(player, nullptr);
    return *player;
  }
  static int Count(const platform::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text == text ? 1 : 0;
    return n;
  }

  nuvo::SceneStarter* starter = nullptr;
  FakeSettings* settings = nullptr;
};

TEST_F(ToluSceneSfxManagerTest, PlayObeysTheSwitchAsItIsAtEachCall) {
  const struct {
    const char* label;
    bool sfxAtStart;
    std::vector<bool> switches;  // Next() calls after the scene started
    const char* name;
    bool played;
  } cases[] = {
      {"on", true, {}, "a", true},
      {"off", false, {}, "a", false},
      {"switched off in the scene", true, {false}, "a", false},
      {"switched on in the scene", false, {true}, "a", true},
      {"an empty name", true, {}, "", false},
      {"a name without a clip", true, {}, "nosuch", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::SceneManager fresh;
    auto silent = std::make_unique<platform::SilentAudioDevice>();
    device = silent.get();
    platform::AudioDevice::Install(std::move(silent));
    fresh.Register("Boot", 0, [&c](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          FakeSettings::Template(true, c.sfxAtStart)};
    });
    fresh.Register("Game", 1, sceneBuilder);
    fresh.LoadSceneNow("Boot");
    fresh.LoadSceneNow("Game");
    fresh.Update(kDt);
    for (bool on : c.switches) nuvo::NEngine::Instance()->GetSystem<FakeSettings>()->sfx.Next(on);
    auto* player = starter->GetController<ISceneAudioController>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Play(c.name), c.played);
    EXPECT_EQ(Sounding(), c.played ? std::vector<std::string>{c.name} : std::vector<std::string>{});
  }
}

TEST_F(ToluSceneSfxManagerTest, EffectsOverlapOnTheSceneSourceAndStopTogether) {
  ToluSceneSfxManager& player = StartScene(true);
  EXPECT_TRUE(player.Play("b"));
  Step(4);
  EXPECT_TRUE(player.Play("a"));
  EXPECT_TRUE(player.Play("b"));
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"b", "a", "b"}));
  player.Stop();
  EXPECT_TRUE(Sounding().empty());
}

// A missing clip is looked up, and reported, on every attempt, so one that appears later is found;
// a found clip is kept, so it still plays after its file is gone.
TEST_F(ToluSceneSfxManagerTest, AMissingClipIsLookedUpAgainWhileAFoundOneIsKept) {
  ToluSceneSfxManager& player = StartScene(true);
  platform::LogCapture log;
  EXPECT_FALSE(player.Play("late"));
  EXPECT_FALSE(player.Play("late"));
  EXPECT_EQ(Count(log, "cant find audio with name: late"), 2);
  AddClip("audio/sfx/late", 0.25);
  EXPECT_TRUE(player.Play("late"));
  EXPECT_EQ(Count(log, "cant find audio with name: late"), 2);

  EXPECT_TRUE(player.Play("a"));
  std::filesystem::remove(folder.Path() / "audio/sfx/a.wav");
  platform::Resources::ClearCache();
  EXPECT_TRUE(player.Play("a"));
}

// The fade-out runs from the level noted at scene start down to 0 over the given time, then stops
// the source and calls back once; ResetVolume returns to that level.
TEST_F(ToluSceneSfxManagerTest, FadeOutLowersTheSourceThenStopsIt) {
  ToluSceneSfxManager& player = StartScene(true);
  EXPECT_FLOAT_EQ(player.InitVolume(), 1.0F);
  player.Play("b");  // 32 frames
  int done = 0;
  player.FadeOut(0.25F, [&] { ++done; });  // 16 frames
  for (int frame = 1; frame <= 16; ++frame) {
    Step();
    ASSERT_FALSE(Sounding().empty()) << "frame " << frame;
    EXPECT_NEAR(PlayOf("b")->volume, 1.0F - static_cast<float>(frame) / 16.0F, 1e-5) << "frame " << frame;
  }
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_TRUE(Sounding().empty());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(player.IsFading());
  Step(10);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(player.Volume(), 0.0F);
  player.ResetVolume();
  EXPECT_FLOAT_EQ(player.Volume(), 1.0F);
}

TEST_F(ToluSceneSfxManagerTest, ANewFadeOutReplacesARunningOne) {
  ToluSceneSfxManager& player = StartScene(true);
  player.Play("b");
  int first = 0;
  int second = 0;
  player.FadeOut(0.25F, [&] { ++first; });
  Step(8);
  player.FadeOut(0.125F, [&] { ++second; });  // starts again from the start level
  Step();
  EXPECT_NEAR(PlayOf("b")->volume, 1.0F - 1.0F / 8.0F, 1e-5);
  Step(8);
  EXPECT_TRUE(Sounding().empty());
  Step(16);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ToluSceneSfxManagerTest, WithSoundOffAtSceneStartTheLevelToReturnToIsZero) {
  ToluSceneSfxManager& player = StartScene(false);
  EXPECT_FLOAT_EQ(player.InitVolume(), 0.0F);
  player.SetVolume(0.5F);
  player.ResetVolume();
  EXPECT_FLOAT_EQ(player.Volume(), 0.0F);
}

}  // namespace
