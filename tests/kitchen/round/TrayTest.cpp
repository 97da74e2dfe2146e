// The serving tray as the kitchen builds it: hidden just left of the camera's view on every screen
// shape, sliding in and out one slide at a time, and showing what was assembled (a refused tap
// empties that part only).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/kitchen/KitchenLayout.h"
#include "content/kitchen/ServingTray.h"
#include "kitchen/game/TKGameTray.h"
#include "kitchen/game/TKGameTrayDrink.h"
#include "kitchen/game/TKGameTrayFood.h"
#include "kitchen/game/TKGameTraySide.h"
#include "kitchen/round/OrderFixture.h"

namespace {

using tolu::kitchen::TKOrderModel;
using tolu::kitchen::TKOrderType;
using namespace tolu::kitchen::mirel;

// Each test gets a newly built tray whose three handlers are already looked up, so it can drive
// the tray through TKGameTray and then read the result from the food, drink or side handler
// directly. The pointers are set in SetUp and only observe; nothing here deletes them.
class TrayTest : public lktest::OrderFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next two lines already use the world and the round.
    OrderFixture::SetUp();
    tray = &content::BuildTray(*world);
    tray->Init(round);
    // A handler that is missing or of another class makes the cast give null, and the assertion
    // below then stops the test before its body can use the pointer.
    food = dynamic_cast<TKGameTrayFood*>(tray->Handler(TKOrderType::Food));
    drink = dynamic_cast<TKGameTrayDrink*>(tray->Handler(TKOrderType::Drink));
    side = dynamic_cast<TKGameTraySide*>(tray->Handler(TKOrderType::Side));
    ASSERT_TRUE(food != nullptr && drink != nullptr && side != nullptr);
  }
  platform::Vec3 At() const { return tray->GetTransform().Position(); }
  // The tray stands at p (to a ten-thousandth of a unit).
  bool IsAt(platform::Vec3 p) const { const platform::Vec3 d = At() - p;
    return std::abs(d.x) < 1e-4F && std::abs(d.y) < 1e-4F && std::abs(d.z) < 1e-4F; }

  TKGameTray* tray = nullptr;
  TKGameTrayFood* food = nullptr;
  TKGameTrayDrink* drink = nullptr;
  TKGameTraySide* side = nullptr;
};

TEST_F(TrayTest, ServesFromThePlanAndHidesJustLeftOfTheViewOnEveryScreenShape) {
  EXPECT_EQ(tray->InitPos(), content::kTrayPosition);
  // With a height of 1080 these are a 4:3, a 16:9 and a 21:9 class screen.
  for (const int width : {1440, 1920, 2520}) {
    platform::Screen::Set(width, 1080, 96.0F);
    // Half the view's width is half its height times the aspect ratio, so at 1920 the left edge
    // lies 1.78 half-heights left of x = 0.
    const float viewLeft = -content::kKitchenHalfHeight * static_cast<float>(width) / 1080.0F;
    const platform::Vec3 hide = tray->HidePos();
    EXPECT_NEAR(hide.x, viewLeft - 3.1F, 1e-4F) << width << ": the body's right edge on the view's left edge";
    EXPECT_FLOAT_EQ(hide.y, content::kTrayPosition.y) << width;
  }
  // HidePos follows the current screen, so the width goes back from 2520 to 1920 before the tray's
  // actual place is compared with it.
  platform::Screen::Set(1920, 1080, 96.0F);
  EXPECT_TRUE(IsAt(tray->HidePos())) << "off-screen after Init";
}

TEST_F(TrayTest, SlidesInOverAThirdOfASecondAndIgnoresASlideWhileOneRuns) {
  tray->SetOrder({});
  EXPECT_EQ(Played("pop"), 1);
  EXPECT_TRUE(tray->IsMoving());
  // Three steps of 0.05 s bring the tray exactly halfway between the hidden and the serving
  // position.
  Step(0.05F, 3);
  EXPECT_NEAR(At().x, (tray->HidePos().x + tray->InitPos().x) / 2.0F, 1e-4F);
  int done = 0;
  // Called in mid-slide, so the request is dropped together with its callback, not queued for
  // later.
  tray->SetComplete([&] { ++done; });
  EXPECT_EQ(Played("pop"), 1) << "ignored: no sound";
  Step(0.05F, 4);
  EXPECT_FALSE(tray->IsMoving());
  EXPECT_TRUE(IsAt(tray->InitPos()));
  // Another half second at rest would bring out a callback that had only been postponed.
  Step(0.05F, 10);
  EXPECT_EQ(done, 0) << "the ignored slide never reports";

  // The same call now finds the tray at rest and is accepted: it slides out, plays the second
  // sound and reports exactly once.
  tray->SetComplete([&] { ++done; });
  Step(0.05F, 8);
  EXPECT_TRUE(IsAt(tray->HidePos()));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Played("pop"), 2);
}

TEST_F(TrayTest, ShowsWhatWasAssembledAndARefusedTapEmptiesThatPart) {
  tray->SetOrder({});
  tray->HandleOrder(TKOrderType::Food, "bun_bottom", true);
  tray->HandleOrder(TKOrderType::Food, "patty", true);
  tray->HandleOrder(TKOrderType::Drink, "bottom_ice", true);
  tray->HandleOrder(TKOrderType::Side, "fries", true);
  const auto& layers = food->ActiveItems();
  ASSERT_EQ(layers.size(), 2U);
  EXPECT_EQ(Shown(layers[0]), "bun_bottom");
  EXPECT_EQ(Shown(layers[1]), "patty");
  // The drawn height is the sprite's size times the layer's scale; the patty sits a quarter of its
  // own height above the bun.
  const float pattyHeight = layers[1]->sprite->Size().y * layers[1]->GetTransform().LocalScale().y;
  EXPECT_FLOAT_EQ(layers[0]->GetTransform().LocalPosition().y, 0.0F);
  EXPECT_NEAR(layers[1]->GetTransform().LocalPosition().y, 0.25F * pattyHeight, 1e-5F);
  EXPECT_EQ(layers[1]->sortingOrder, layers[0]->sortingOrder + 1);
  EXPECT_TRUE(drink->groupGlass->ActiveSelf());
  EXPECT_EQ(Shown(drink->srBottom), "bottom_ice");
  EXPECT_EQ(Shown(drink->srLiquid), "");
  EXPECT_EQ(Shown(side->srTarget), "fries");

  // The bubble refused a filling: the food goes, the drink and side stay.
  tray->HandleOrder(TKOrderType::Food, "cheese", false);
  EXPECT_TRUE(food->ActiveItems().empty());
  // Emptied layers are kept for reuse: two were active, so two are now spare.
  EXPECT_EQ(food->SpareCount(), 2U);
  EXPECT_EQ(Shown(drink->srBottom), "bottom_ice");
  // Served again from the spare layers.
  const std::size_t objects = food->Owner().ChildCount();
  tray->HandleOrder(TKOrderType::Food, "bun_bottom", true);
  // An unchanged child count shows that the bun took a spare layer and no new object was made.
  EXPECT_EQ(food->Owner().ChildCount(), objects);
  EXPECT_EQ(Shown(food->ActiveItems()[0]), "bun_bottom");
  EXPECT_FLOAT_EQ(food->ActiveItems()[0]->GetTransform().LocalPosition().y, 0.0F);

  // A refused drink layer empties the glass and hides it; the next order starts from an empty tray.
  tray->HandleOrder(TKOrderType::Drink, "top_lemon", false);
  EXPECT_FALSE(drink->groupGlass->ActiveSelf());
  EXPECT_EQ(Shown(drink->srBottom), "");
  // Eight steps (0.4 s) let the slide begun by SetOrder finish; without them SetComplete would be
  // ignored. The second eight bring the tray out before the next order.
  Step(0.05F, 8);
  tray->SetComplete();
  Step(0.05F, 8);
  tray->SetOrder({});
  EXPECT_TRUE(food->ActiveItems().empty());
  // The fries were never refused, so only the change to a new order can have cleared them.
  EXPECT_EQ(Shown(side->srTarget), "");
}

TEST_F(TrayTest, TheGlassShowsWithTheFirstDrinkLayerOnly) {
  EXPECT_FALSE(drink->groupGlass->ActiveSelf());
  tray->HandleOrder(TKOrderType::Drink, "liquid_cola", true);
  EXPECT_TRUE(drink->groupGlass->ActiveSelf());
  EXPECT_EQ(Shown(drink->srLiquid), "liquid_cola");
  tray->HandleOrder(TKOrderType::Drink, "top_lemon", true);
  EXPECT_EQ(Shown(drink->srTop), "top_lemon");
  tray->HandleOrder(TKOrderType::Drink, "straw", true);
  EXPECT_EQ(Shown(drink->srLiquid), "liquid_cola") << "an id of no layer changes nothing";
}

}  // namespace
