// The game's global audio on the silent device, following the switches of a settings system: the
// music's 0.2 s fades, music switched on again in the middle of a fade-out, the music across scene
// loads, and effects that obey the sound switch.

#include "audio/TDZAudioManager.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/AudioTestFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"

namespace {

using lktest::FakeSettings;
using tolu::TDZAudioManager;

class TDZAudioManagerTest : public lktest::AudioTest {
 protected:
  TDZAudioManager& StartAudio(bool bgmOn, bool sfxOn) {
    nuvo::NEngine& engine = Start({FakeSettings::Template(bgmOn, sfxOn), TDZAudioManager::Template("theme")});
    settings = engine.GetSystem<FakeSettings>();
    auto* audio = dynamic_cast<TDZAudioManager*>(engine.GetSystem<tolu::IGlobalAudioManager>());
    EXPECT_NE(audio, nullptr);
    return *audio;
  }
  // Steps the 13 frames of a 0.2 s fade (12.8 frames of 1/64 s) and checks the music's volume on
  // each: from + (to - from) × elapsed / 0.2, then exactly `to` on the frame the fade ends.
  void ExpectFade(float from, float to) {
    for (int frame = 1; frame <= 12; ++frame) {
      Step();
      const auto* music = PlayOf("theme");
      ASSERT_NE(music, nullptr) << "frame " << frame;
      EXPECT_NEAR(music->volume, from + (to - from) * (static_cast<float>(frame) * kDt / 0.2F), 1e-5)
          << "frame " << frame;
    }
    Step();
  }

  FakeSettings* settings = nullptr;
};

TEST_F(TDZAudioManagerTest, MusicOnAtStartFadesInAndLoops) {
  TDZAudioManager& audio = StartAudio(true, true);
  const auto* music = PlayOf("theme");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume, 0.0F);
  const platform::PlayId id = music->id;
  ExpectFade(0.0F, 1.0F);
  ASSERT_NE(PlayOf("theme"), nullptr);
  EXPECT_FLOAT_EQ(PlayOf("theme")->volume, 1.0F);
  EXPECT_FALSE(audio.IsFading());
  Step(64 * 3);  // three passes of the 1 s track
  EXPECT_EQ(PlayOf("theme")->id, id) << "one play that loops";
}

TEST_F(TDZAudioManagerTest, MusicOffAtStartStaysStoppedUntilSwitchedOn) {
  TDZAudioManager& audio = StartAudio(false, true);
  EXPECT_FLOAT_EQ(audio.BgmVolume(), 0.0F);
  Step(20);
  EXPECT_TRUE(Sounding().empty());
  settings->bgm.Next(true);
  EXPECT_FLOAT_EQ(audio.BgmVolume(), 1.0F);
  ExpectFade(0.0F, 1.0F);
  EXPECT_FLOAT_EQ(PlayOf("theme")->volume, 1.0F);
}

TEST_F(TDZAudioManagerTest, MusicOffFadesOutOverPointTwoSecondsThenStops) {
  TDZAudioManager& audio = StartAudio(true, true);
  Step(20);
  settings->bgm.Next(false);
  EXPECT_FLOAT_EQ(audio.BgmVolume(), 0.0F);
  for (int frame = 1; frame <= 12; ++frame) {
    Step();
    ASSERT_NE(PlayOf("theme"), nullptr) << "still sounding at " << static_cast<float>(frame) * kDt << " s";
    EXPECT_NEAR(PlayOf("theme")->volume, 1.0F - static_cast<float>(frame) * kDt / 0.2F, 1e-5);
  }
  Step();  // 0.203 s
  EXPECT_EQ(PlayOf("theme"), nullptr) << "stopped once the fade has ended";
  EXPECT_FALSE(audio.IsFading());
}

// Music switched on again 6 frames into a fade-out: the track restarts from its beginning with a
// fresh fade from 0, and the stop of the abandoned fade-out never comes.
TEST_F(TDZAudioManagerTest, MusicSwitchedOnDuringAFadeOutRestartsTheTrackAndIsNotStopped) {
  StartAudio(true, true);
  Step(20);
  const platform::PlayId first = PlayOf("theme")->id;
  settings->bgm.Next(false);
  Step(6);
  EXPECT_NEAR(PlayOf("theme")->volume, 1.0F - 6.0F * kDt / 0.2F, 1e-5);
  settings->bgm.Next(true);
  const auto* music = PlayOf("theme");
  ASSERT_NE(music, nullptr);
  EXPECT_NE(music->id, first) << "restarted";
  EXPECT_DOUBLE_EQ(music->elapsed, 0.0);
  EXPECT_FLOAT_EQ(music->volume, 0.0F) << "from 0, not from where the fade-out was";
  EXPECT_EQ(device->Plays().size(), 1U);
  ExpectFade(0.0F, 1.0F);
  Step(30);
  ASSERT_NE(PlayOf("theme"), nullptr);
  EXPECT_FLOAT_EQ(PlayOf("theme")->volume, 1.0F);
}

TEST_F(TDZAudioManagerTest, SceneChangesKeepTheMusicPlaying) {
  StartAudio(true, true);
  Step(20);
  const platform::PlayId id = PlayOf("theme")->id;
  for (const char* scene : {"Menu", "Select", "Game", "Game", "Menu"}) {
    Load(scene);
    Step(10);
    ASSERT_NE(PlayOf("theme"), nullptr) << scene;
    EXPECT_EQ(PlayOf("theme")->id, id) << scene;
    EXPECT_FLOAT_EQ(PlayOf("theme")->volume, 1.0F) << scene;
  }
}

// Whether an effect sounds depends on the switch at the moment of the call, however it got there.
TEST_F(TDZAudioManagerTest, EffectsPlayOnlyWhileSoundIsOn) {
  const struct {
    const char* label;
    bool sfxAtStart;
    std::vector<bool> switches;  // Next() calls before the play
    const char* name;
    bool sounds;
  } cases[] = {
      {"on", true, {}, "a", true},
      {"off from the start", false, {}, "a", false},
      {"switched off", true, {false}, "a", false},
      {"switched off and on", true, {false, true}, "a", true},
      {"switched on from off", false, {true}, "a", true},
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
          FakeSettings::Template(false, c.sfxAtStart), TDZAudioManager::Template("theme")};
    });
    fresh.LoadSceneNow("Boot");
    nuvo::NEngine& engine = *nuvo::NEngine::Instance();
    for (bool on : c.switches) engine.GetSystem<FakeSettings>()->sfx.Next(on);
    platform::LogCapture log;
    EXPECT_FALSE(engine.GetSystem<TDZAudioManager>()->Play(c.name)) << "the result means nothing";
    EXPECT_EQ(Sounding(), c.sounds ? std::vector<std::string>{c.name} : std::vector<std::string>{});
    EXPECT_TRUE(log.Entries().empty()) << "a missing global effect is silent";
  }
}

TEST_F(TDZAudioManagerTest, EffectsOverlapAndSwitchingSoundOffSilencesThemAtOnce) {
  TDZAudioManager& audio = StartAudio(false, true);
  audio.Play("b");
  Step(4);
  audio.Play("b");
  ASSERT_EQ(Sounding(), (std::vector<std::string>{"b", "b"}));
  settings->sfx.Next(false);
  EXPECT_FLOAT_EQ(audio.SfxVolume(), 0.0F);
  for (const auto& play : device->Plays()) EXPECT_FLOAT_EQ(play.volume, 0.0F);
  settings->sfx.Next(true);
  for (const auto& play : device->Plays()) EXPECT_FLOAT_EQ(play.volume, 1.0F);
  Step(28);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"b"}) << "the first ended after its 0.5 s";
}

}  // namespace
