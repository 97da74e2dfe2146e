// The game's global audio on the silent device, following the switches of a settings system: the
// music's 0.2 s fades, music switched on again in the middle of a fade-out, the music across scene
// loads, the crossfade from one place's track to the next, the ducking under voices, and effects that
// obey the sound switch.

#include "audio/TDZAudioManager.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/AudioTestFixture.h"
#include "audio/ToluPlaceMusic.h"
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

// The 1.5 s crossfade is 96 frames of 1/64 s (the sum of the frames' float dt reaches 1.5 on the
// 96th or the 97th): the old track falls as the new one rises, their sum held at 1; then the old one
// stops and the new one loops on alone.
TEST_F(TDZAudioManagerTest, APlaceChangeCrossfadesToItsTrackAndTheSameTrackAgainChangesNothing) {
  TDZAudioManager& audio = StartAudio(true, true);
  Step(20);
  audio.PlayBgm("two");
  EXPECT_EQ(audio.CurrentBgm(), "two");
  ASSERT_NE(PlayOf("two"), nullptr);
  EXPECT_TRUE(PlayOf("two")->loop);
  for (int frame = 1; frame < 96; ++frame) {
    Step();
    ASSERT_NE(PlayOf("theme"), nullptr) << "frame " << frame;
    ASSERT_NE(PlayOf("two"), nullptr) << "frame " << frame;
    const float in = static_cast<float>(frame) * kDt / 1.5F;
    EXPECT_NEAR(PlayOf("two")->volume, in, 1e-5) << "frame " << frame;
    EXPECT_NEAR(PlayOf("theme")->volume, 1.0F - in, 1e-5) << "frame " << frame;
  }
  Step(2);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"two"});
  EXPECT_FLOAT_EQ(PlayOf("two")->volume, 1.0F);
  EXPECT_FALSE(audio.IsCrossfading());

  const platform::PlayId id = PlayOf("two")->id;
  audio.PlayBgm("two");
  {
    platform::LogCapture log;
    audio.PlayBgm("nosuch");
    EXPECT_TRUE(log.Contains("bgm: audio/bgm/nosuch not found"));
  }
  Step(10);
  EXPECT_EQ(PlayOf("two")->id, id) << "neither the same track nor a missing one disturbs the music";
  EXPECT_EQ(audio.CurrentBgm(), "two");
}

// Asked for a third track in the middle of a crossfade, the manager finishes the crossfade (no track
// is cut off at half volume) and then crossfades on to the track asked for last.
TEST_F(TDZAudioManagerTest, ATrackAskedForDuringACrossfadeFollowsItWithoutCuttingAnyOff) {
  TDZAudioManager& audio = StartAudio(true, true);
  Step(20);
  audio.PlayBgm("two");
  Step(48);
  audio.PlayBgm("one");
  audio.PlayBgm("three");
  for (int frame = 0; frame < 47; ++frame) {
    Step();
    EXPECT_EQ(device->Plays().size(), 2U) << "frame " << frame;
  }
  Step(2);
  EXPECT_EQ(audio.CurrentBgm(), "three");
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"two", "three"}));
  EXPECT_GT(PlayOf("two")->volume, 0.95F) << "the finished crossfade's track fades from where it is";
  Step(98);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"three"});
}

// Without a starting track the music stays silent until a place names one, then rises from
// silence over the crossfade; a place named while music is off is what plays once it is on.
TEST_F(TDZAudioManagerTest, APlaceNamesTheMusicFromSilenceAndWhileMusicIsOff) {
  FakeSettings* fake = nullptr;
  for (bool musicOn : {true, false}) {
    SCOPED_TRACE(musicOn ? "music on" : "music off");
    platform::AudioDevice::Install(std::make_unique<platform::SilentAudioDevice>());
    device = dynamic_cast<platform::SilentAudioDevice*>(&platform::AudioDevice::Current());
    nuvo::NEngine& engine = Start({FakeSettings::Template(musicOn, true), TDZAudioManager::Template("")});
    fake = engine.GetSystem<FakeSettings>();
    Step(20);
    EXPECT_TRUE(Sounding().empty());
    sceneBuilder = [](platform::Scene& scene) { scene.CreateObject("Place").AddComponent<tolu::ToluPlaceMusic>().bgm = "one"; };
    Load("Menu");
    Step();
    if (musicOn) {
      ASSERT_NE(PlayOf("one"), nullptr);
      EXPECT_LT(PlayOf("one")->volume, 0.02F) << "the first music of a run starts quietly";
      Step(96);
      EXPECT_FLOAT_EQ(PlayOf("one")->volume, 1.0F);
    } else {
      EXPECT_TRUE(Sounding().empty());
      fake->bgm.Next(true);
      Step(13);
      EXPECT_EQ(Sounding(), std::vector<std::string>{"one"});
      EXPECT_FLOAT_EQ(PlayOf("one")->volume, 1.0F);
    }
    sceneBuilder = nullptr;
  }
}

// A voice (a clip whose genre is "voice") turns the music down to half over 0.15 s while it sounds,
// and the music comes back over 0.6 s after it; an effect leaves the music alone.
TEST_F(TDZAudioManagerTest, TheMusicDucksUnderVoicesOnly) {
  AddClip("audio/sfx/hello", 0.5, "voice");
  AddClip("audio/sfx/ding", 0.5, "effect");
  TDZAudioManager& audio = StartAudio(true, true);
  Step(20);
  audio.Play("ding");
  Step(20);
  EXPECT_FLOAT_EQ(PlayOf("theme")->volume, 1.0F);
  Step(20);  // the effect has ended
  audio.Play("hello");
  Step(10);  // 0.156 s
  EXPECT_FLOAT_EQ(audio.Duck(), 0.5F);
  EXPECT_FLOAT_EQ(PlayOf("theme")->volume, 0.5F);
  Step(22);  // the voice has ended
  EXPECT_GT(PlayOf("theme")->volume, 0.5F);
  EXPECT_LT(PlayOf("theme")->volume, 1.0F) << "it comes back gently";
  Step(40);
  EXPECT_FLOAT_EQ(PlayOf("theme")->volume, 1.0F);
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
