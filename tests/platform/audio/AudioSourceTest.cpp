/*
 * Tests how an AudioSource's sounds start, overlap, pause, loop, change volume and end, by
 * stepping a silent device and reading its list of live plays. The fixture installs its own
 * SilentAudioDevice and keeps a raw pointer to it, so a test can compare what the source reports
 * with what the device holds. Step moves the device first and the scene second, so a sound's age
 * is the sum of the dt values passed in and no real time is involved. The last test leaves the
 * fixture out and drives the same path through a headless App.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/app/App.h"
#include "platform/audio/AudioFixtures.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/SceneObject.h"

namespace {

using platform::AudioDevice;
using platform::AudioSource;
using platform::SilentAudioDevice;

constexpr float kDt = 1.0F / 60.0F;

class AudioSourceTest : public lktest::AudioSceneTest {
 protected:
  // The base SetUp has to run first: it installs a null device, which would replace the one
  // installed here. The raw pointer is taken before the move, because the unique_ptr is empty
  // afterwards.
  void SetUp() override {
    AudioSceneTest::SetUp();
    auto device = std::make_unique<SilentAudioDevice>();
    silent = device.get();
    AudioDevice::Install(std::move(device));
  }
  AudioSource& MakeSource(platform::SceneObject* parent = nullptr) {
    return scene().CreateObject("Speaker", parent).AddComponent<AudioSource>();
  }
  // Borrowed: the installed device is owned by AudioDevice, so use this only until the base
  // TearDown installs another.
  SilentAudioDevice* silent = nullptr;
};

// A sound ends on the first frame by whose start its clip's length has passed, whatever the dt, and
// Time follows the frames.
TEST_F(AudioSourceTest, ASoundEndsOnTheFrameItsLengthPasses) {
  const struct {
    const char* path;
    float dt;
    // The frame on which the sound must be over; on each earlier one it must still play.
    int frames;
    bool oneShot;
  } cases[] = {
      {"audio/tone", kDt, 15, true},    // 0.25 s
      {"audio/beep", 0.02F, 13, true},  // 0.25 s: 12.5 frames
      {"audio/short", 0.02F, 5, true},  // 0.1 s: five float 0.02 sum to just under 0.1
      {"audio/wide", 0.1F, 3, false},   // 0.3 s through Play()
      {"audio/tone", kDt, 15, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.oneShot ? " one-shot" : " play") + " dt " + std::to_string(c.dt));
    AudioSource& source = MakeSource();
    if (c.oneShot) {
      source.PlayOneShot(Clip(c.path));
    } else {
      source.clip = Clip(c.path);
      source.Play();
    }
    // Stops one frame short of c.frames. For wide at dt 0.1 the source plays after 0.1 and 0.2 s,
    // and the Step below the loop brings it to 0.3 s. The audio/short case needs some tolerance in
    // the device, since an exact comparison with 0.1 would end it a frame late.
    for (int frame = 1; frame < c.frames; ++frame) {
      Step(c.dt);
      ASSERT_TRUE(source.IsPlaying()) << "frame " << frame;
      if (!c.oneShot) {
        EXPECT_NEAR(source.Time(), frame * c.dt, 1e-5);
      }
    }
    Step(c.dt);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(silent->Plays().empty());
    source.Owner().Destroy();
  }
}

// Counted in frames from the first PlayOneShot, the one-shots run from 0 to 15 and from 5 to 20.
// The clip started at 5 is restarted at 15, so it ends at 33 and not at 23. The loops stop at
// frames 5, 15, 20, 32 and 33.
TEST_F(AudioSourceTest, OneShotsOverlapOnOneSourceAndPlayRestartsOnlyItsOwnSound) {
  AudioSource& source = MakeSource();
  const platform::AudioClipPtr tone = Clip("audio/tone");  // 15 frames
  source.PlayOneShot(tone);
  for (int i = 0; i < 5; ++i) Step(kDt);
  source.PlayOneShot(tone);
  source.clip = Clip("audio/wide");  // 18 frames
  source.Play();
  EXPECT_EQ(silent->Plays().size(), 3U);
  for (int i = 0; i < 10; ++i) Step(kDt);
  EXPECT_EQ(silent->Plays().size(), 2U) << "the first one-shot ended on its own";
  source.Play();  // restarts the clip; the second one-shot sounds on
  // Still two, because the new play takes the place of the clip's old one.
  EXPECT_EQ(silent->Plays().size(), 2U);
  // Time belongs to the sound started by Play: the remaining one-shot is ten frames old here, yet
  // Time reads 0.
  EXPECT_FLOAT_EQ(source.Time(), 0.0F);
  for (int i = 0; i < 5; ++i) Step(kDt);
  EXPECT_EQ(silent->Plays().size(), 1U);
  for (int i = 0; i < 12; ++i) Step(kDt);
  EXPECT_TRUE(source.IsPlaying());
  Step(kDt);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndStopEndsEverySound) {
  AudioSource& source = MakeSource();
  source.clip = Clip("audio/tone");
  source.loop = true;
  source.Play();
  source.PlayOneShot(Clip("audio/wide"));
  source.PlayOneShot(Clip("audio/beep"));
  // 100 frames are 1.667 s, well past the end of both one-shots.
  for (int i = 0; i < 100; ++i) Step(kDt);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(silent->Plays().size(), 1U) << "one-shots do not loop";
  // The 0.25 s loop has gone round six times, so Time is 1.667 - 1.5 = 0.167 s, the place in the
  // clip and not the total time played.
  EXPECT_NEAR(source.Time(), std::fmod(100.0 * kDt, 0.25), 1e-5);
  // A fresh one-shot, so that Stop has both a loop and a one-shot to end.
  source.PlayOneShot(Clip("audio/beep"));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(silent->Plays().empty());
  EXPECT_FLOAT_EQ(source.Time(), 0.0F);
}

TEST_F(AudioSourceTest, PausedSoundsHoldTheirPlaceAndDoNotCountAsPlaying) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(Clip("audio/tone"));
  for (int i = 0; i < 10; ++i) Step(kDt);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  // Twice the clip's 15 frames: a sound that went on ageing while paused would be over by now.
  // With 10 frames played before, 4 more leave it sounding and the next one ends it.
  for (int i = 0; i < 30; ++i) Step(kDt);
  source.UnPause();
  for (int i = 0; i < 4; ++i) Step(kDt);
  EXPECT_TRUE(source.IsPlaying());
  Step(kDt);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ASourceThatIsDestroyedDisabledOrDeactivatedFallsSilent) {
  const struct {
    const char* what;
    std::function<void(AudioSource&)> silence;
  } cases[] = {
      {"object destroyed", [](AudioSource& s) { s.Owner().Destroy(); }},
      {"component destroyed", [](AudioSource& s) { s.Destroy(); }},
      {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }},
      {"object deactivated", [](AudioSource& s) { s.Owner().SetActive(false); }},
      {"parent deactivated", [](AudioSource& s) { s.Owner().Parent()->SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SceneObject& parent = scene().CreateObject("Parent");
    AudioSource& source = MakeSource(&parent);
    source.clip = Clip("audio/tone");
    source.loop = true;
    source.Play();
    source.PlayOneShot(Clip("audio/wide"));
    Step(kDt);
    // Some cases destroy the source, so from here on the test looks at the device and no longer
    // touches the reference.
    c.silence(source);
    Step(kDt);
    // The clip loops and the one-shot has had two of its 18 frames, so an empty list means they
    // were cut off and did not run out.
    EXPECT_TRUE(silent->Plays().empty());
    parent.Destroy();
    Step(kDt);
  }
  // A scene load takes its sources' sounds along.
  MakeSource().PlayOneShot(Clip("audio/tone"));
  // No Step follows: the sounds must be gone when the load returns.
  manager.LoadSceneNow("Empty");
  EXPECT_TRUE(silent->Plays().empty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndActsAtOnceOnEverySound) {
  AudioSource& source = MakeSource();
  source.SetVolume(1.5F);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0F);
  source.SetVolume(-0.5F);
  EXPECT_FLOAT_EQ(source.Volume(), 0.0F);

  source.SetVolume(0.8F);
  source.clip = Clip("audio/tone");
  source.Play();
  source.PlayOneShot(Clip("audio/wide"), 0.5F);
  source.PlayOneShot(Clip("audio/beep"), 3.0F);  // a scale is clamped too
  // Reads the volumes in list order, which the checks below take to be the order in which the
  // plays were started.
  const auto volumes = [&] {
    std::vector<float> v;
    for (const auto& p : silent->Plays()) v.push_back(p.volume);
    return v;
  };
  // Each play has the source volume times its own scale: 0.8 * 1, 0.8 * 0.5 and 0.8 * 1 after 3.0
  // is clamped. Exact comparison works because halving these floats loses no bits.
  EXPECT_EQ(volumes(), (std::vector<float>{0.8F, 0.4F, 0.8F}));
  source.SetVolume(0.5F);
  EXPECT_EQ(volumes(), (std::vector<float>{0.5F, 0.25F, 0.5F}));
  source.SetMute(true);
  EXPECT_EQ(volumes(), (std::vector<float>{0.0F, 0.0F, 0.0F}));
  EXPECT_TRUE(source.IsPlaying()) << "a muted source still plays";
  source.SetMute(false);
  // The volume set before the mute and the scale of each play both survive it.
  EXPECT_EQ(volumes(), (std::vector<float>{0.5F, 0.25F, 0.5F}));
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveSource) {
  AudioSource& source = MakeSource();
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());

  source.Owner().SetActive(false);
  // Capturing starts after the calls without a clip, so the message found comes from the inactive
  // source.
  platform::LogCapture log;
  source.PlayOneShot(Clip("audio/tone"));
  EXPECT_TRUE(silent->Plays().empty());
  EXPECT_TRUE(log.Contains("cannot play while it is disabled or inactive"));
}

// The app steps the device itself before the scenes update: a headless run ends sounds on the frame
// their length passes.
TEST(AppAudioTest, AHeadlessRunEndsASoundOnTime) {
  platform::Resources::SetRoot(lktest::AudioFiles::Root());
  platform::RegisterAudioLoaders();
  platform::App app;
  app.Scenes().Register("Speaker", 0,
                        [](platform::Scene& s) { s.CreateObject("Speaker").AddComponent<AudioSource>(); });
  std::string error;
  ASSERT_TRUE(app.Open(std::make_unique<platform::HeadlessBackend>(), platform::AppSettings{}, &error)) << error;
  EXPECT_TRUE(AudioDevice::Current().IsSilent());
  app.Scenes().LoadSceneNow("Speaker");
  AudioSource* source = app.Scenes().ActiveScene()->Find("Speaker")->GetComponent<AudioSource>();
  source->PlayOneShot(platform::Resources::Load<platform::AudioClip>("audio/tone"));
  for (int frame = 1; frame < 15; ++frame) app.RunFrame(platform::App::kHeadlessDt);
  EXPECT_TRUE(source->IsPlaying());
  app.RunFrame(platform::App::kHeadlessDt);
  EXPECT_FALSE(source->IsPlaying());
  // There is no fixture TearDown here, so the test empties the shared clip cache itself.
  platform::Resources::ClearCache();
}

}  // namespace
