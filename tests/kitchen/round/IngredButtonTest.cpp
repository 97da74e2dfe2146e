// The ingredient buttons as the kitchen builds them, tapped through pointer events at their screen
// places: an unlocked button shows its thumbnail and reports the tap; a locked one shows the padlock
// and only pulses; one without an ingredient ignores taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kitchen/IngredButton.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/round/OrderFixture.h"
#include "platform/ui/Image.h"

namespace {

using tolu::kitchen::TKOrderType;
using tolu::kitchen::mirel::TKMGameHudIngred;

class IngredButtonTest : public lktest::OrderFixture {
 protected:
  void SetUp() override {
    OrderFixture::SetUp();
    for (int i = 0; i < 14; ++i) buttons.push_back(&content::BuildIngredButton(canvas->Owner(), i));
    Step(0.0F);
  }
  // The key's centre on the reference screen, from the screen plan: two rows of seven 168-pixel
  // keys 16 pixels apart from (324, 684).
  static platform::Vec2 Centre(int index) {
    return {324.0F + 84.0F + static_cast<float>(index % 7) * 184.0F, 684.0F + 84.0F + static_cast<float>(index / 7) * 184.0F};
  }
  void Tap(int index) { TapAt(Centre(index).x, Centre(index).y); }

  std::vector<TKMGameHudIngred*> buttons;
};

TEST_F(IngredButtonTest, EachKeyTakesTheTapsAtItsPlaceAndInHalfTheGapsAround) {
  for (TKMGameHudIngred* b : buttons) b->Init(round, "patty", TKOrderType::Food, false);
  for (int i : {0, 6, 7, 13, 3}) {
    round.taps.clear();
    Tap(i);
    ASSERT_EQ(round.taps.size(), 1U) << i;
    EXPECT_EQ(round.taps[0], buttons[static_cast<std::size_t>(i)]) << i;
  }
  // A finger between two keys still lands on one of them, the nearer one.
  round.taps.clear();
  TapAt(Centre(0).x + 84.0F + 6.0F, Centre(0).y);
  TapAt(Centre(0).x + 84.0F + 10.0F, Centre(0).y);
  TapAt(Centre(0).x, Centre(0).y + 84.0F + 6.0F);
  EXPECT_EQ(round.taps, (std::vector<TKMGameHudIngred*>{buttons[0], buttons[1], buttons[0]}));
}

TEST_F(IngredButtonTest, AnUnlockedButtonShowsItsThumbnailAndReportsATap) {
  TKMGameHudIngred& b = *buttons[2];
  b.Init(round, "cheese", TKOrderType::Food, false);
  EXPECT_EQ(b.Id, "cheese");
  EXPECT_EQ(b.imgContent->sprite->Name(), "thumb_cheese");
  EXPECT_TRUE(b.imgContent->Owner().ActiveSelf());
  EXPECT_FALSE(b.imgLocked->Owner().ActiveSelf());
  EXPECT_EQ(b.imgBase->sprite->Name(), "button_ingred");
  // Native size, shown at 0.75: 144 of the key's 168 pixels.
  EXPECT_EQ(b.imgContent->GetRectTransform().Size(), platform::Vec2(192.0F, 192.0F));
  EXPECT_FLOAT_EQ(b.imgContent->GetTransform().LocalScale().x, 0.75F);

  Tap(2);
  EXPECT_EQ(round.taps, std::vector<TKMGameHudIngred*>{&b});
  EXPECT_EQ(b.PulseTarget(), b.imgContent);
  Step(0.05F);
  EXPECT_GT(b.imgContent->GetTransform().LocalScale().x, 0.75F);
  Step(0.05F, 8);
  EXPECT_FLOAT_EQ(b.imgContent->GetTransform().LocalScale().x, 0.75F);
}

TEST_F(IngredButtonTest, ALockedButtonOnlyPulses) {
  TKMGameHudIngred& b = *buttons[4];
  b.Init(round, "lettuce", TKOrderType::Food, true);
  EXPECT_TRUE(b.IsLocked);
  EXPECT_FALSE(b.imgContent->Owner().ActiveSelf());
  EXPECT_TRUE(b.imgLocked->Owner().ActiveSelf());
  EXPECT_EQ(b.imgBase->sprite->Name(), "button_ingred_locked");
  Tap(4);
  EXPECT_TRUE(round.taps.empty());
  EXPECT_TRUE(b.IsPulsing());
  EXPECT_EQ(b.PulseTarget(), b.imgLocked);
}

TEST_F(IngredButtonTest, AButtonWithoutAnIngredientOrAPressLeftOutsideDoesNothing) {
  Tap(9);
  EXPECT_FALSE(buttons[9]->IsInitialised());
  EXPECT_TRUE(round.taps.empty());

  buttons[1]->Init(round, "patty", TKOrderType::Food, false);
  const platform::Vec2 at{Centre(1).x, 1080.0F - Centre(1).y};
  pointers.Dispatch({platform::PointerPhase::Down, platform::kMouseLeft, at});
  pointers.Dispatch({platform::PointerPhase::Move, platform::kMouseLeft, at + platform::Vec2{0.0F, 300.0F}});
  pointers.Dispatch({platform::PointerPhase::Up, platform::kMouseLeft, at + platform::Vec2{0.0F, 300.0F}});
  EXPECT_TRUE(round.taps.empty()) << "slid off the key before letting go";
}

}  // namespace
