/*
 * Tests the player that runs named clips on an object and its children. AddState registers a clip,
 * Play enters it and writes its first pose, and each scene update or direct Advance moves time on,
 * writes the curves and fires the events passed on the way. The fixture builds a small object tree
 * with a sprite to animate and a component that records events. Most checks compare the pose or
 * the recorded calls after an exact number of frames.
 */
#include "platform/anim/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/base/Log.h"
#include "platform/render/SceneFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace {

using platform::AnimationClip;
using platform::AnimationPlayer;
using platform::Color;
using platform::SceneObject;
using platform::Sprite;
using platform::SpritePtr;
using platform::Texture;
using platform::Vec3;

// Sits on the same object as the player and receives its events without being registered. Each
// call is kept as name(parameter), so a comparison covers order, count and parameter at once.
struct Journal : platform::Component, platform::IAnimationEventReceiver {
  std::vector<std::string> calls;
  void OnAnimationEvent(const std::string& functionName, const std::string& parameter) override {
    calls.push_back(functionName + "(" + parameter + ")");
  }
};

// A body with a hand below it: the hand moves, turns, scales, tints and swaps sprites.
class AnimationPlayerTest : public lktest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    body = &Make("Customer");
    // The curves address the hand as "Body/Hand": paths start below the player's object and leave
    // out its own name. An empty path means that object itself.
    hand = &Make("Hand", &Make("Body", body));
    handSprite = &hand->AddComponent<platform::SpriteRenderer>();
    player = &body->AddComponent<AnimationPlayer>();
    journal = &body->AddComponent<Journal>();
  }
  // Steps the scene by frames of dt seconds.
  void Frames(int n, float dt = 0.125F) {
    for (int i = 0; i < n; ++i) {
      manager.Update(dt);
      manager.EndFrame();
    }
  }
  static SpritePtr MakeSprite(const char* name) { return Sprite::Create(Texture::Create(4, 4), name); }

  SceneObject* body = nullptr;
  SceneObject* hand = nullptr;
  platform::SpriteRenderer* handSprite = nullptr;
  AnimationPlayer* player = nullptr;
  Journal* journal = nullptr;
};

TEST_F(AnimationPlayerTest, KeyframesInterpolateLinearlyAndSpritesStep) {
  const SpritePtr open = MakeSprite("open");
  const SpritePtr fist = MakeSprite("fist");
  player->AddState("Wave", AnimationClip("Wave", 1.0F)
                               .Move("Body/Hand", {{0.0F, {0, 0, 0}}, {1.0F, {2, -4, 0}}})
                               .Rotate("Body/Hand", {{0.0F, 0.0F}, {0.5F, 90.0F}, {1.0F, 0.0F}})
                               .Scale("Body/Hand", {{0.0F, {1, 1, 1}}, {1.0F, {3, 1, 1}}})
                               .Tint("Body/Hand", {{0.0F, Color{1, 1, 1, 1}}, {1.0F, Color{0, 0.5F, 1, 0}}})
                               .Sprites("Body/Hand", {{0.0F, open}, {0.75F, fist}})
                               .Rotate("Body/Missing", {{0.0F, 45.0F}}));  // absent target: skipped
  ASSERT_TRUE(player->Play("Wave"));
  EXPECT_EQ(handSprite->sprite, open);  // the first pose is written at once

  struct Case {
    float at;
    Vec3 pos;
    float rot;
    float scaleX;
    Color color;
    const SpritePtr* sprite;
  };
  // Each row is two frames, or 0.25 s, after the one before. In the first, a quarter of the way to
  // {2, -4, 0} is {0.5, -1, 0}, the turn is halfway to its 90 degree key at 0.5 s, the scale is 1
  // + 2 * 0.25 = 1.5, and green is 1 - 0.5 * 0.25 = 0.875. Sprites are not blended: the last key
  // reached applies.
  const Case cases[] = {
      {0.25F, {0.5F, -1, 0}, 45, 1.5F, {0.75F, 0.875F, 1, 0.75F}, &open},
      {0.5F, {1, -2, 0}, 90, 2, {0.5F, 0.75F, 1, 0.5F}, &open},
      {0.75F, {1.5F, -3, 0}, 45, 2.5F, {0.25F, 0.625F, 1, 0.25F}, &fist},  // the swap at its key time
      {1.0F, {2, -4, 0}, 0, 3, {0, 0.5F, 1, 0}, &fist},
  };
  for (const Case& c : cases) {
    Frames(2);
    SCOPED_TRACE(c.at);
    EXPECT_FLOAT_EQ(player->PassTime(), c.at);
    EXPECT_EQ(hand->GetTransform().LocalPosition(), c.pos);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalRotation(), c.rot);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalScale().x, c.scaleX);
    EXPECT_EQ(handSprite->color, c.color);
    EXPECT_EQ(handSprite->sprite, *c.sprite);
  }
  // A once clip holds its last pose, and the player then stops writing it.
  EXPECT_TRUE(player->IsFinished());
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 1.0F);
  // A value set by hand shows whether the player still writes: had it kept applying the last pose,
  // the rotation would be back at 0 after these frames.
  hand->GetTransform().SetLocalRotation(10.0F);
  Frames(3);
  EXPECT_FLOAT_EQ(hand->GetTransform().LocalRotation(), 10.0F);
}

TEST_F(AnimationPlayerTest, ColourAndSpriteCurvesReachAnImageWhenThereIsNoSpriteRenderer) {
  auto& icon = Make("Icon", body);
  auto& img = icon.AddComponent<platform::Image>();
  const SpritePtr star = MakeSprite("star");
  player->AddState("Glow", AnimationClip("Glow", 1.0F).Fade("Icon", {{0.0F, 0.0F}, {1.0F, 1.0F}}).Sprites("Icon", {{0.0F, star}}));
  // Starting halfway through gives an alpha halfway between 0 and 1. No frame is run, so the
  // values checked below were written by Play itself.
  player->Play("Glow", 0.5F);
  EXPECT_FLOAT_EQ(img.color.a, 0.5F);
  EXPECT_EQ(img.sprite, star);
}

TEST_F(AnimationPlayerTest, TheDefaultStatePlaysAtStartAndPlaySwitchesStates) {
  player->AddState("Idle", AnimationClip("Idle", 1.0F, true).Rotate("", {{0.0F, 0.0F}, {1.0F, 10.0F}}));
  // The last argument names the state that follows when this clip ends. Idle was added first,
  // which makes it the state entered at start.
  player->AddState("RaiseHands", AnimationClip("RaiseHands", 0.5F).Move("Body/Hand", {{0.0F, {0, 0, 0}}, {0.5F, {0, 1, 0}}}),
                   "Idle");
  EXPECT_EQ(player->CurrentState(), "");
  Frames(1);  // Start enters the first state; the frame's step then plays it
  EXPECT_EQ(player->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.125F);

  player->Play("RaiseHands");
  EXPECT_TRUE(player->IsInState("RaiseHands"));
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.0F);
  // Two frames are 0.25 s of a 0.5 s clip, so the normalised time is 0.5 and the hand is halfway
  // up.
  Frames(2);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.5F);
  EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().y, 0.5F);
  // Playing the current state starts it over.
  player->Play("RaiseHands");
  EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().y, 0.0F);
  // Four frames are exactly the clip's 0.5 s, so no time is left over and Idle begins at 0.
  Frames(4);  // its end: the state's next state follows
  EXPECT_EQ(player->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.0F);

  // Loops count their passes in the normalised time; speed scales the step.
  player->speed = 2.0F;
  // Five frames at double speed are 5 * 0.125 * 2 = 1.25 s, one full pass and a quarter. The
  // rotation uses only the quarter: 10 * 0.25 = 2.5 degrees.
  Frames(5);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 1.25F);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalRotation(), 2.5F);
}

TEST_F(AnimationPlayerTest, AnUnknownStateIsLoggedAndChangesNothing) {
  player->AddState("Idle", AnimationClip("Idle", 1.0F, true));
  player->Play("Idle");
  Frames(2);
  platform::LogCapture log;
  EXPECT_FALSE(player->Play("Dance"));
  ASSERT_EQ(log.Entries().size(), 1U);
  EXPECT_EQ(log.Entries()[0].text, "Can't find anim with id=Dance");
  EXPECT_EQ(log.Entries()[0].level, platform::LogLevel::Error);
  EXPECT_EQ(player->CurrentState(), "Idle");
  // The two frames played before the failed call still count, so Idle was neither restarted nor
  // stopped.
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.25F);
  EXPECT_FALSE(player->Play("idle"));  // state names are exact
}

TEST_F(AnimationPlayerTest, EventsFireOncePerPassOfALoop) {
  std::vector<std::string> named;
  player->AddState("Idle", AnimationClip("Idle", 0.5F, true)
                               .AddEvent(0.0F, "Begin", "a")
                               .AddEvent(0.25F, "Blink", "b")
                               .AddEvent(0.5F, "End", "c"));
  auto c = player->AddEventHandler("Blink", [&](const std::string& p) { named.push_back(p); });
  player->Play("Idle");
  // An event at time 0 is fired by the first step after Play, not by Play itself.
  Frames(1);
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Begin(a)"}));
  Frames(1);  // reaches 0.25 exactly
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Begin(a)", "Blink(b)"}));
  Frames(2);  // reaches the end: the pass's end, then the next pass's start
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Begin(a)", "Blink(b)", "End(c)", "Begin(a)"}));
  // One step over several passes fires each pass's events in order.
  journal->calls.clear();
  // The player stands at the start of a pass whose Begin has already fired. One second covers two
  // passes of 0.5 s and ends exactly on the start of another, which explains the closing Begin.
  player->Advance(1.0F);
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Blink(b)", "End(c)", "Begin(a)", "Blink(b)", "End(c)", "Begin(a)"}));
  // This list was not cleared with the journal: one entry comes from the frames above and two from
  // the long step.
  EXPECT_EQ(named, (std::vector<std::string>{"b", "b", "b"}));
}

TEST_F(AnimationPlayerTest, TheEndEventOfAOnceClipFiresOnce) {
  player->AddState("RaiseHands", AnimationClip("RaiseHands", 0.5F).AddEvent(0.5F, "Done"));
  player->Play("RaiseHands");
  // Three frames reach 0.375 s, short of the event at 0.5 s; the fourth lands on it.
  Frames(3);
  EXPECT_TRUE(journal->calls.empty());
  Frames(1);
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Done()"}));
  Frames(5);
  EXPECT_EQ(journal->calls.size(), 1U);
  player->Play("RaiseHands");  // played again: once more
  // A step far beyond the end still passes the event only once, because the clip does not loop.
  player->Advance(10.0F);
  EXPECT_EQ(journal->calls.size(), 2U);
}

TEST_F(AnimationPlayerTest, AHandlerThatSwitchesStateDropsTheOldClipsLaterEvents) {
  player->AddState("Cook", AnimationClip("Cook", 1.0F).AddEvent(0.25F, "Switch").AddEvent(0.5F, "Late"));
  player->AddState("Idle", AnimationClip("Idle", 1.0F, true).AddEvent(0.0F, "IdleBegin"));
  auto c = player->AddEventHandler("Switch", [&](const std::string&) { player->Play("Idle"); });
  player->Play("Cook");
  // Without the switch this step would also pass Late at 0.5 s. The handler changes the state at
  // 0.25 s, which ends the step: the remaining time is not played into Idle, and its event at 0
  // waits for the next frame.
  player->Advance(0.75F);
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Switch()"}));  // the receiver after the switch is skipped too
  EXPECT_EQ(player->CurrentState(), "Idle");
  Frames(1);
  EXPECT_EQ(journal->calls, (std::vector<std::string>{"Switch()", "IdleBegin()"}));
}

}  // namespace
