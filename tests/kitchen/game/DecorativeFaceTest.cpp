// The stand-alone blinking eyes and talking mouth of decorative characters.

#include <gtest/gtest.h>

#include "characters/PartFixture.h"
#include "kitchen/game/TLQEyeBlinkable.h"
#include "kitchen/game/TLQMouthTalkable.h"
#include "platform/scene/SceneObject.h"

namespace {

using tolu::kitchen::mirel::TLQEyeBlinkable;
using tolu::kitchen::mirel::TLQMouthTalkable;

// Adds the few sprites both components need and a shortcut for making a bare sprite renderer. The
// tests set the components' fields directly, without a character or model.
class DecorativeFaceTest : public lktest::PartFixture {
 protected:
  void SetUp() override {
    PartFixture::SetUp();
    AddSprites({"open", "shut", "m0", "m1", "m2"});
  }
  platform::SpriteRenderer& Sprite(const char* name) {
    return Make(name).AddComponent<platform::SpriteRenderer>();
  }
};

// One cycle lasts 12 frames, so the checks after 11, 14 and 23 frames fall in a closed, an open
// and a closed stretch. Both targets change together.
TEST_F(DecorativeFaceTest, BlinkableEyesOpenCloseAndStop) {
  auto& left = Sprite("EyeL");
  auto& right = Sprite("EyeR");
  auto& eyes = Make("Eyes").AddComponent<TLQEyeBlinkable>();
  eyes.targets = {{&left, PartSprite("open"), PartSprite("shut")}, {&right, PartSprite("open"), PartSprite("shut")}};
  // Open 10 frames of 0.05 s, closed 2.
  eyes.durationOpen = nuvo::RangeData(0.48F);
  eyes.durationClose = nuvo::RangeData(0.08F);
  eyes.Play();
  EXPECT_EQ(Shown(&left), "open");
  Step(0.05F, 11);
  EXPECT_EQ(Shown(&left), "shut");
  EXPECT_EQ(Shown(&right), "shut");
  Step(0.05F, 3);
  EXPECT_EQ(Shown(&right), "open");
  Step(0.05F, 9);
  EXPECT_EQ(Shown(&right), "shut") << "and again";

  // Stopped while shut, so that leaving the eyes alone can be told apart from opening them.
  eyes.Stop(false);
  EXPECT_FALSE(eyes.IsBlinking());
  Step(0.05F, 30);
  EXPECT_EQ(Shown(&left), "shut") << "stopped without opening: they stay as they are";
  eyes.SetOpen(true);
  EXPECT_EQ(Shown(&left), "open");
  eyes.Blink();
  // Eleven frames bring the eyes back to shut, so the open sprite seen next can only come from
  // Stop(true).
  Step(0.05F, 11);
  eyes.Stop(true);
  EXPECT_EQ(Shown(&left), "open");
  Step(0.05F, 30);
  EXPECT_EQ(Shown(&left), "open");
}

TEST_F(DecorativeFaceTest, TalkableMouthCyclesItsSpritesAndCarriesOnAfterAStop) {
  auto& sr = Sprite("Mouth");
  // Hidden beforehand, so the check below shows that Talk itself switches the object on.
  sr.Owner().SetActive(false);
  auto& mouth = Make("Talker").AddComponent<TLQMouthTalkable>();
  mouth.srMouth = &sr;
  mouth.mouthSprites = {PartSprite("m0"), PartSprite("m1"), PartSprite("m2")};
  mouth.Talk(0.095F);
  EXPECT_TRUE(sr.Owner().ActiveSelf()) << "talking shows the mouth";
  std::string seen;
  for (int i = 0; i < 35; ++i) {
    Step(0.01F);
    const std::string now = Shown(&sr);
    // Records the last character of a sprite's name when it changes. The first sprite appears one
    // period after Talk, and until then there is no name to record: m0 comes at 0.1 s, m1 at 0.2 s
    // and m2 at 0.3 s, within the 0.35 s watched.
    if (!now.empty() && (seen.empty() || seen.back() != now.back())) seen += now.back();
  }
  EXPECT_EQ(seen, "012") << "one step every 0.1 s (a frame past each period) from the first sprite";
  // Stop shows the first sprite but keeps the index at 2, the place from which the next Talk
  // continues.
  mouth.Stop();
  EXPECT_EQ(Shown(&sr), "m0");
  EXPECT_EQ(mouth.CurIdx(), 2);
  Step(0.05F, 10);
  EXPECT_EQ(Shown(&sr), "m0");
  mouth.Talk(0.095F);
  Step(0.05F, 3);
  EXPECT_EQ(Shown(&sr), "m0") << "the cycle carries on: after m2 comes m0";
  Step(0.05F, 2);
  EXPECT_EQ(Shown(&sr), "m1");
}

// Ten frames let several periods pass with an empty list, where there is no sprite to pick and no
// length to wrap the index by.
TEST_F(DecorativeFaceTest, TalkableMouthWithoutSpritesIsHarmless) {
  auto& sr = Sprite("Mouth");
  auto& mouth = Make("Talker").AddComponent<TLQMouthTalkable>();
  mouth.srMouth = &sr;
  mouth.Talk(0.05F);
  Step(0.05F, 10);
  mouth.Stop();
  EXPECT_EQ(sr.sprite, nullptr);
}

}  // namespace
