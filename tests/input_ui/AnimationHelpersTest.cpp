#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_ui/CAnimations.h"
#include "input_ui/NAnimEvents.h"
#include "input_ui/NSiblingOrderRecorder.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/base/Log.h"
#include "platform/render/SceneFixture.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {
namespace {

using platform::SpritePtr;

std::vector<SpritePtr> Frames(int count) {
  std::vector<SpritePtr> out;
  for (int i = 0; i < count; ++i)
    out.push_back(platform::Sprite::Create(platform::Texture::Create(2, 2), std::to_string(i)));
  return out;
}

// Records what each Update reports: the frame's name, "." for nothing, and "done" after the frame
// when the done callback ran in that Update.
struct Recorder {
  CAnimations anims;
  std::string last;
  int done = 0;
  platform::ScopedConnection c;

  explicit Recorder(std::vector<AnimData> data) : anims(std::move(data)) {
    c = anims.CurSprite.Add([this](const SpritePtr& s) { last = s->Name(); });
  }
  void Play(const std::string& id) {
    anims.Play(id, [this] { ++done; });
  }
  // Steps once by dt and returns what was reported.
  std::string Step(float dt) {
    last = ".";
    const int before = done;
    anims.Update(dt);
    return done > before ? last + " done" : last;
  }
  // One short step that shows the first frame, then steps each longer than a frame time, so that
  // every later Update moves one frame.
  std::vector<std::string> Run(int steps, float frameTime = 0.1F) {
    std::vector<std::string> out{Step(frameTime / 2)};
    for (int i = 1; i < steps; ++i) out.push_back(Step(frameTime * 1.5F));
    return out;
  }
};

AnimData Anim(int frames, int loop, bool pingPong = false) {
  AnimData a;
  a.id = "run";
  a.sprites = Frames(frames);
  a.duration = RangeData(0.1F);
  a.loop = loop;
  a.pingPong = pingPong;
  return a;
}

using Seq = std::vector<std::string>;

TEST(CAnimationsTest, FlipBookSequences) {
  struct Case {
    const char* name;
    AnimData data;
    int steps;
    Seq expected;
  };
  const Case cases[] = {
      {"one frame, once", Anim(1, 0), 2, {"0 done", "."}},
      {"three frames, once", Anim(3, 0), 4, {"0", "1", "2 done", "."}},
      {"three frames, one more pass", Anim(3, 1), 8, {"0", "1", "2", "0", "1", "2", ". done", "."}},
      {"three frames, ping-pong for ever", Anim(3, -1, true), 12,
       {"0", "1", "2", "2", "1", "0", "0", "1", "2", "2", "1", "0"}},
      {"three frames, ping-pong once back", Anim(3, 1, true), 8, {"0", "1", "2", "2", "1", "0", ". done", "."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r({c.data});
    r.Play("run");
    EXPECT_EQ(r.Run(c.steps), c.expected);
    EXPECT_EQ(r.done, c.expected.back() == "." ? 1 : 0);
  }
}

TEST(CAnimationsTest, TheFrameClockRestartsAtEachStep) {
  // Steps of exactly one frame time: a step happens only once the time is past the frame's length,
  // and the overshoot is dropped, so each later frame shows for two steps.
  Recorder r({Anim(3, 0)});
  r.Play("run");
  Seq seen;
  for (int i = 0; i < 5; ++i) seen.push_back(r.Step(0.1F));
  EXPECT_EQ(seen, (Seq{"0", "1", "1", "2 done", "."}));
}

TEST(CAnimationsTest, EachPassStartsAfterItsDelayWithNothingReported) {
  AnimData a = Anim(2, -1);
  a.duration = RangeData(0.25F);
  a.delay = RangeData(0.5F, 0.5F);
  Recorder r({a});
  r.Play("run");
  Seq seen;
  for (int i = 0; i < 17; ++i) seen.push_back(r.Step(0.125F));
  // Five silent steps (the delay ends on the step that passes 0.5 s), frame 0 twice and frame 1 three
  // times; the wrap shows frame 0 and starts the next delay.
  EXPECT_EQ(seen, (Seq{".", ".", ".", ".", ".", "0", "0", "1", "1", "1", "0", ".", ".", ".", ".", ".", "0"}));
}

TEST(CAnimationsTest, AnUnknownIdStopsTheRunningAnimationWithoutItsCallback) {
  Recorder r({Anim(3, -1)});
  r.Play("run");
  r.Run(2);
  platform::LogCapture log;
  r.Play("jump");
  EXPECT_TRUE(log.Contains("Can't find anim with id=jump"));
  EXPECT_FALSE(r.anims.IsPlaying());
  EXPECT_EQ(r.Step(0.2F), ".");
  EXPECT_EQ(r.done, 0);
}

TEST(CAnimationsTest, PlayAgainAfterAPingPongStoppedGoingBackStartsForwardFromTheFirstFrame) {
  Recorder r({Anim(3, -1, true)});
  r.Play("run");
  EXPECT_EQ(r.Run(5), (Seq{"0", "1", "2", "2", "1"}));
  r.anims.Stop();
  EXPECT_EQ(r.Step(0.2F), ".");
  r.Play("run");
  EXPECT_EQ(r.Run(3), (Seq{"0", "1", "2"}));
  EXPECT_EQ(r.done, 0);
}

TEST(CAnimationsTest, TheDoneCallbackMayStartTheNextAnimation) {
  AnimData tap = Anim(2, 0);
  tap.id = "tap";
  Recorder r({Anim(1, 0), tap});
  r.anims.Play("run", [&] { r.anims.Play("tap"); });
  EXPECT_EQ(r.Step(0.05F), "0");
  EXPECT_TRUE(r.anims.IsPlaying());
  EXPECT_EQ(r.anims.Current()->id, "tap");
}

class NAnimEventsTest : public lktest::SceneFixture {};

TEST_F(NAnimEventsTest, ReportsTheStartAndEndOfEveryClipByName) {
  auto& chef = Make("Chef");
  auto& player = chef.AddComponent<platform::AnimationPlayer>();
  player.AddState("Idle", platform::AnimationClip("chef_idle", 0.5F, true));
  player.AddState("Cook", platform::AnimationClip("chef_cook", 0.25F), "Idle");
  auto& events = chef.AddComponent<NAnimEvents>();
  Seq seen;
  auto a = events.OnAnimStart.Add([&](const std::string& n) { seen.push_back("start " + n); });
  auto b = events.OnAnimComplete.Add([&](const std::string& n) { seen.push_back("end " + n); });
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      manager.Update(0.125F);
      manager.EndFrame();
    }
  };
  frames(4);
  EXPECT_EQ(seen, (Seq{"start chef_idle", "end chef_idle", "start chef_idle"}));
  seen.clear();
  player.Play("Cook");
  frames(3);
  EXPECT_EQ(seen, (Seq{"start chef_cook", "end chef_cook", "start chef_idle"}));
}

class NSiblingOrderRecorderTest : public lktest::SceneFixture {};

TEST_F(NSiblingOrderRecorderTest, ResetPutsBackTheRecordedOrderOfWhatIsStillThere) {
  auto& root = Make("root");
  auto& a = Make("a", &root);
  auto& b = Make("b", &root);
  auto& c = Make("c", &root);
  auto& a1 = Make("a1", &a);
  auto& a2 = Make("a2", &a);
  NSiblingOrderRecorder recorder(root);

  c.SetSiblingIndex(0);
  a2.SetSiblingIndex(0);
  b.Destroy();
  manager.EndFrame();  // b is gone for good
  auto& d = Make("d", &root);
  d.SetSiblingIndex(0);
  recorder.Reset();

  const auto names = [](const platform::SceneObject& o) {
    std::string s;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) s += o.GetChild(i)->Name() + " ";
    return s;
  };
  EXPECT_EQ(names(root), "a c d ");
  EXPECT_EQ(names(a), "a1 a2 ");
  EXPECT_EQ(&a1, a.GetChild(0));
}

}  // namespace
}  // namespace nuvo
