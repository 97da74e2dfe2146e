// The effect channels of the framework's audio system on the silent device: a full pool drops or
// recycles, stop callbacks run once and only for a clip that ended by itself, stopping by name,
// start delays and repeats, and the cached misses.

#include "audio/NSfxManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioTestFixture.h"
#include "audio/NAudioSystem.h"
#include "audio/NCoreExtAudio.h"
#include "audio/NSound.h"
#include "platform/base/Log.h"

namespace {

using nuvo::NSfxManager;
using nuvo::NSound;

class NSfxManagerTest : public lktest::AudioTest {
 protected:
  NSfxManager& StartSfx() {
    nuvo::NEngine& engine = Start({nuvo::NAudioSystem::Template()});
    NSfxManager* sfx = nuvo::NCoreExt::GetSfxManager(engine);
    EXPECT_NE(sfx, nullptr);
    return *sfx;
  }
  // The names the busy channels play, in start order.
  static std::vector<std::string> Busy(const NSfxManager& sfx) {
    std::vector<std::string> names;
    for (const NSound* s : sfx.CurrentPlaying()) names.push_back(s->AudioName());
    return names;
  }
};

TEST_F(NSfxManagerTest, TheSystemBuildsSixteenFreeChannelsAtFullVolume) {
  NSfxManager& sfx = StartSfx();
  ASSERT_EQ(sfx.Sources().size(), 16U);
  EXPECT_FLOAT_EQ(sfx.Volume(), 1.0F);
  for (const NSound* s : sfx.Sources()) {
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->Owner().IsChildOf(sfx.Owner()));
  }
  EXPECT_EQ(sfx.GetAvailableSound(), sfx.Sources().front());
}

// Sixteen busy channels: "c" started first, then "b" at position `bAt`, "a" on the rest. A plain
// seventeenth play is dropped; a recycling one frees the channel of the same clip (the earliest one
// when several play it), or the earliest started channel when none plays it, and always sounds.
TEST_F(NSfxManagerTest, ASeventeenthEffectIsDroppedUnlessItRecyclesAChannel) {
  enum class How { Plain, Recycle, PlaySoundRecycling };
  const struct {
    const char* label;
    How how;
    const char* name;
    const char* freed;  // the clip whose channel gives way; nullptr: none does
  } cases[] = {
      {"plain play of a new name", How::Plain, "fresh", nullptr},
      {"plain play of a sounding name", How::Plain, "a", nullptr},
      {"recycle a sounding name", How::Recycle, "b", "b"},
      {"recycle a name none plays", How::Recycle, "fresh", nullptr},
      {"recycle with PlaySound(name, true)", How::PlaySoundRecycling, "b", "b"},
  };
  NSfxManager& sfx = StartSfx();
  AddClip("audio/sfx/fresh", 0.25);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    sfx.StopAllAudio();
    sfx.PlaySound("c");
    for (int i = 1; i < 16; ++i) sfx.PlaySound(i == 5 ? "b" : "a");
    ASSERT_EQ(sfx.GetAvailableSound(), nullptr);
    const std::vector<std::string> before = Busy(sfx);
    const NSound* earliest = sfx.CurrentPlaying().front();
    const NSound* sameClip = sfx.GetPlayingSound(c.name);

    switch (c.how) {
      case How::Plain: sfx.PlaySound(c.name); break;
      case How::Recycle: sfx.PlayRecycleSound(c.name); break;
      case How::PlaySoundRecycling: sfx.PlaySound(c.name, true); break;
    }

    if (c.how == How::Plain) {
      EXPECT_EQ(Busy(sfx), before) << "dropped: nothing changes";
      continue;
    }
    const NSound* freed = c.freed != nullptr ? sameClip : earliest;
    ASSERT_EQ(sfx.CurrentPlaying().size(), 16U);
    EXPECT_EQ(sfx.CurrentPlaying().back(), freed) << "the freed channel carries the new sound";
    EXPECT_EQ(freed->AudioName(), c.name);
    std::vector<std::string> expected = before;
    expected.erase(expected.begin() + (c.freed != nullptr ? 5 : 0));
    expected.push_back(c.name);
    EXPECT_EQ(Busy(sfx), expected);
  }
}

// How a channel ends decides whether its stop callback runs: once when the clip ends by itself,
// never when the channel is reset.
TEST_F(NSfxManagerTest, AStopCallbackRunsOnceWhenTheClipEndsAndNeverOnAReset) {
  const struct {
    const char* label;
    void (*end)(NSfxManager&);
    int calls;
  } cases[] = {
      {"ends by itself", [](NSfxManager&) {}, 1},
      {"StopAudioByName", [](NSfxManager& s) { s.StopAudioByName("a"); }, 0},
      {"StopAllAudio", [](NSfxManager& s) { s.StopAllAudio(); }, 0},
      {"StopCurrentPlaying", [](NSfxManager& s) { s.StopCurrentPlaying("a"); }, 0},
      {"PlayAfterStop", [](NSfxManager& s) { s.PlayAfterStop("c"); }, 0},
      {"channel reset directly", [](NSfxManager& s) { s.GetPlayingSound("a")->ResetSound(); }, 0},
  };
  NSfxManager& sfx = StartSfx();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    sfx.StopAllAudio();
    int calls = 0;
    sfx.PlaySound("a", false, [&calls] { ++calls; });
    Step(4);
    c.end(sfx);
    Step(15);  // "a" (16 frames) has ended long ago, if it still played
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(sfx.IsSoundPlaying("a"));
    Step(20);
    EXPECT_EQ(calls, c.calls) << "never a second time";
  }
}

TEST_F(NSfxManagerTest, AClipThatEndsRunsItsCallbackOnItsLastFrameAndFreesTheChannel) {
  NSfxManager& sfx = StartSfx();
  int calls = 0;
  sfx.PlaySound("a", false, [&] {
    ++calls;
    EXPECT_TRUE(sfx.IsSoundPlaying("a")) << "the callback runs before the reset";
  });
  Step(15);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sfx.IsSoundPlaying("a"));
  Step();  // 16 frames: 0.25 s
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sfx.IsSoundPlaying("a"));
  EXPECT_TRUE(sfx.CurrentPlaying().empty());
  EXPECT_FLOAT_EQ(sfx.Sources().front()->Volume(), 0.0F) << "a free channel is silent";
  EXPECT_EQ(sfx.Sources().front()->AudioName(), "");
}

// A callback that frees every channel and starts a new sound may get the very channel that is
// finishing; that new sound must survive the end of the old one.
TEST_F(NSfxManagerTest, ACallbackThatRetakesItsOwnChannelKeepsTheNewSound) {
  NSfxManager& sfx = StartSfx();
  sfx.PlaySound("c", false, [&] {
    sfx.StopAllAudio();
    sfx.PlaySound("b");
  });
  Step(8);
  EXPECT_EQ(Busy(sfx), std::vector<std::string>{"b"});
  EXPECT_EQ(sfx.GetPlayingSound("b"), sfx.Sources().front()) << "the freed first channel was retaken";
  EXPECT_EQ(Sounding(), std::vector<std::string>{"b"});
  Step(32);
  EXPECT_TRUE(sfx.CurrentPlaying().empty());
}

TEST_F(NSfxManagerTest, StopAudioByNameStopsEveryChannelOfThatNameOnly) {
  NSfxManager& sfx = StartSfx();
  for (const char* name : {"a", "b", "a", "c", "a"}) sfx.PlaySound(name);
  Step(2);
  sfx.StopAudioByName("a");
  EXPECT_EQ(Busy(sfx), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"b", "c"})) << "their sounds ended on the device too";
  sfx.StopAudioByName("a");
  EXPECT_EQ(Busy(sfx), (std::vector<std::string>{"b", "c"}));
}

TEST_F(NSfxManagerTest, StopCurrentPlayingFreesTheEarliestOfTheNameOrElseTheEarliestOfAll) {
  NSfxManager& sfx = StartSfx();
  sfx.StopCurrentPlaying("a");  // nothing plays: nothing happens
  for (const char* name : {"b", "a", "c", "a"}) sfx.PlaySound(name);
  sfx.StopCurrentPlaying("a");
  EXPECT_EQ(Busy(sfx), (std::vector<std::string>{"b", "c", "a"}));
  sfx.StopCurrentPlaying("missing");
  EXPECT_EQ(Busy(sfx), (std::vector<std::string>{"c", "a"}));
}

TEST_F(NSfxManagerTest, PlaySoundIfNotPlayingWaitsUntilTheClipHasEnded) {
  NSfxManager& sfx = StartSfx();
  sfx.PlaySoundIfNotPlaying("a");
  Step(10);
  sfx.PlaySoundIfNotPlaying("a");
  EXPECT_EQ(Busy(sfx), std::vector<std::string>{"a"});
  Step(6);  // the first "a" ends
  EXPECT_TRUE(sfx.CurrentPlaying().empty());
  sfx.PlaySoundIfNotPlaying("a");
  EXPECT_EQ(Busy(sfx), std::vector<std::string>{"a"});
}

// With options the clip waits for the delay (the channel busy and silent), then sounds loopCount
// times, then the callback runs. Frames are 1/64 s; "a" lasts 16 frames.
TEST_F(NSfxManagerTest, PlayOptionsDelayThenRepeatTheClip) {
  const struct {
    int loopCount;
    float startDelay;
    int firstSoundFrame;  // 0: never sounds
    int callbackFrame;
    int starts;
  } cases[] = {
      {2, 0.5F, 33, 65, 2},  // silent for just over half a second, then twice
      {1, 0.0F, 1, 17, 1},   // no delay: starts on the first frame
      {0, 0.25F, 0, 17, 0},  // never sounds; the callback runs once the delay is over
  };
  NSfxManager& sfx = StartSfx();
  for (const auto& c : cases) {
    SCOPED_TRACE("loopCount " + std::to_string(c.loopCount) + " delay " + std::to_string(c.startDelay));
    int callbackFrame = 0;
    int frame = 0;
    sfx.PlaySound("a", NSound::PlayOptions{c.loopCount, c.startDelay}, [&] { callbackFrame = frame; });
    EXPECT_TRUE(sfx.IsSoundPlaying("a")) << "busy while it waits";
    EXPECT_TRUE(Sounding().empty());
    int firstSound = 0;
    int starts = 0;
    platform::PlayId last = platform::kNoPlay;
    for (frame = 1; frame <= 80; ++frame) {
      Step();
      if (const auto* play = PlayOf("a")) {
        if (firstSound == 0) firstSound = frame;
        if (play->id != last) ++starts;
        last = play->id;
      }
    }
    EXPECT_EQ(firstSound, c.firstSoundFrame);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(callbackFrame, c.callbackFrame);
    EXPECT_FALSE(sfx.IsSoundPlaying("a"));
    sfx.StopAllAudio();  // the callback refers to this case's locals
  }
}

TEST_F(NSfxManagerTest, ANegativeLoopCountRepeatsUntilStopped) {
  NSfxManager& sfx = StartSfx();
  bool called = false;
  sfx.PlaySound("c", NSound::PlayOptions{-1, 0.0F}, [&] { called = true; });
  Step(8 * 5);
  EXPECT_TRUE(sfx.IsSoundPlaying("c"));
  EXPECT_EQ(Sounding(), std::vector<std::string>{"c"});
  sfx.StopAudioByName("c");
  Step(10);
  EXPECT_FALSE(called);
  EXPECT_TRUE(Sounding().empty());
}

// A name without a clip reports on every attempt but is looked up once: a file that appears later
// is not seen. An empty name does nothing at all.
TEST_F(NSfxManagerTest, AMissingClipIsReportedOnEveryPlayAndItsMissIsCached) {
  NSfxManager& sfx = StartSfx();
  platform::LogCapture log;
  sfx.PlaySound("late");
  AddClip("audio/sfx/late", 0.25);
  sfx.PlaySound("late");
  sfx.PlaySound("");
  int reports = 0;
  for (const auto& e : log.Entries()) reports += e.text == "sfx: late not found" ? 1 : 0;
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(log.Entries().size(), 2U);
  EXPECT_TRUE(sfx.CurrentPlaying().empty());
}

TEST_F(NSfxManagerTest, VolumeReachesEveryChannelAndEveryNewPlay) {
  NSfxManager& sfx = StartSfx();
  sfx.PlaySound("b");
  sfx.SetVolume(0.5F);
  EXPECT_FLOAT_EQ(PlayOf("b")->volume, 0.5F) << "at once, on what sounds";
  sfx.PlaySound("a");
  EXPECT_FLOAT_EQ(PlayOf("a")->volume, 0.5F);
  for (const NSound* s : sfx.Sources()) EXPECT_FLOAT_EQ(s->Volume(), 0.5F);
}

TEST_F(NSfxManagerTest, PreLoadingTakesTheWholeFolderAtStart) {
  nuvo::NEngine& engine = Start({platform::Template::Create("Audio", [](platform::SceneObject& root) {
    root.AddComponent<nuvo::NAudioSystem>();
    auto& sfx = root.AddComponent<NSfxManager>();
    sfx.templateSound = NSound::Template();
    sfx.sfxChannel = 2;
    sfx.isPreLoad = true;
  })});
  NSfxManager& sfx = *nuvo::NCoreExt::GetSfxManager(engine);
  EXPECT_EQ(sfx.Sources().size(), 2U);
  std::filesystem::remove(folder.Path() / "audio/sfx/b.wav");
  platform::Resources::ClearCache();
  sfx.PlaySound("b");
  EXPECT_EQ(Busy(sfx), std::vector<std::string>{"b"}) << "loaded at start, not at the play";
}

}  // namespace
