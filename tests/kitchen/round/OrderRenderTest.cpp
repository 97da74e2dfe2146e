// Each cuisine's kitchen during an order, drawn by the game's renderer into SDL's software renderer
// at 1920x1080 and written to kitchen-order-<cuisine>.png in the build folder: the restaurant and
// counter, the chef, a customer who has arrived, the bubble with the cuisine's richest food, a
// three-layer drink and a side, half of it served (the side done), the tray beside it holding what was served, and
// the two rows of buttons at level 4 (the later ingredients locked); and the american order
// served to the end (kitchen-order-american-served.png). Checks that the pieces stand
// where the screen plan puts them, clear of each other.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/characters/CustomerTemplate.h"
#include "content/kitchen/IngredButton.h"
#include "content/kitchen/KitchenLayout.h"
#include "content/kitchen/KitchenPeople.h"
#include "content/kitchen/OrderBubble.h"
#include "content/kitchen/ServingTray.h"
#include "kitchen/game/TKGameChef.h"
#include "kitchen/game/TKGameTray.h"
#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/round/OrderFixture.h"
#include "platform/device/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Image.h"
#include "support/SoftwareScreen.h"

namespace {

using tolu::kitchen::TKOrderModel;
using tolu::kitchen::TKOrderType;
using namespace tolu::kitchen::mirel;

constexpr int kLevel = 4;

class OrderRenderTest : public lktest::OrderFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    OrderFixture::SetUp();
    std::string screenError;
    ASSERT_TRUE(screen.Open(1920, 1080, &screenError)) << screenError;
  }
  void TearDown() override {
    screen.Close();
    OrderFixture::TearDown();
  }
  platform::SpriteRenderer& Backdrop(const std::string& path, platform::Vec3 at, int order) {
    platform::SceneObject& obj = manager.ActiveScene()->CreateObject(path, world);
    obj.GetTransform().SetLocalPosition(at);
    auto& r = obj.AddComponent<platform::SpriteRenderer>();
    r.sprite = platform::Resources::Load<platform::Sprite>(path);
    EXPECT_NE(r.sprite, nullptr) << path;
    r.sortingOrder = order;
    return r;
  }
  // The cuisine's longest food, its first drink with three layers, and its first side.
  TKOrderModel RichOrder() const {
    TKOrderModel order;
    for (const auto& combo : bundle->Origin().food)
      if (combo.ingreds.size() > order.food.size()) order.food = combo.ingreds;
    for (const auto& combo : bundle->Origin().drinks)
      if (combo.ingreds.size() == 3 && order.drink.empty()) order.drink = combo.ingreds;
    order.side = bundle->Origin().sides.front();
    return order;
  }
  // A picture's box on the reference screen (pixels, y down): x, y of the top-left, right, bottom.
  static platform::Rect ScreenBox(const platform::Bounds& b) {
    const float left = b.Min().x * 100.0F + 960.0F;
    const float top = 540.0F - b.Max().y * 100.0F;
    return {left, top, b.Size().x * 100.0F, b.Size().y * 100.0F};
  }

  lktest::SoftwareScreen screen;

};

TEST_P(OrderRenderTest, AKitchenDuringAnOrderIsDrawnAndWritten) {
  const std::string cuisine = GetParam();
  UseCuisine(cuisine, kLevel);
  camera->backgroundColor = {0.2F, 0.2F, 0.2F, 1.0F};
  Backdrop("kitchen/" + cuisine + "/background", {}, content::kSortBackground);
  Backdrop("kitchen/" + cuisine + "/counter", content::kCounterPosition, content::kSortCounter);

  TKGameChef& chef = content::BuildChef(*world);
  chef.Init(round);
  platform::Random::Seed(3);
  platform::SceneObject& stand = content::BuildCustomerStand(*world);
  auto* customer = platform::Instantiate(content::CustomerTemplate(), &stand).GetComponent<TKMCustomer>();
  customer->Init(round, round.config, TKMConstants::RandomGirlCharModel());
  TKMGameBubble& bubble = content::BuildOrderBubble(*world);
  bubble.Init(round);
  TKGameTray& tray = content::BuildTray(*world);
  tray.Init(round);
  std::vector<TKMGameHudIngred*> buttons;
  const auto& ingreds = bundle->Origin().ingreds;
  for (int i = 0; i < 14; ++i) {
    buttons.push_back(&content::BuildIngredButton(canvas->Owner(), i));
    if (i < static_cast<int>(ingreds.size())) {
      const auto& ingred = ingreds[static_cast<std::size_t>(i)];
      buttons.back()->Init(round, ingred.id, ingred.orderType, kLevel < ingred.lvlToUnlock);
    }
  }

  customer->Show();
  Step(0.05F, 10);
  const TKOrderModel order = RichOrder();
  ASSERT_GE(order.food.size(), 4U) << cuisine;
  ASSERT_EQ(order.drink.size(), 3U) << cuisine;
  bubble.SetOrder(order);
  tray.SetOrder(order);
  // Half the order served: the food's lower layers, the drink's base and the side (its check mark on).
  auto serve = [&](TKOrderType type, const std::string& id) {
    const bool handled = bubble.HandleOrder(type, id);
    EXPECT_TRUE(handled) << id;
    tray.HandleOrder(type, id, handled);
  };
  for (std::size_t i = 0; i < order.food.size() / 2 + 1; ++i) serve(TKOrderType::Food, order.food[i]);
  serve(TKOrderType::Drink, order.drink[0]);
  serve(TKOrderType::Side, order.side);
  Step(0.05F, 12);
  bubble.hudPatience->CurFillAmount = 0.62F;  // the customer has waited a while
  Step(0.02F);

  std::string error;
  const platform::TexturePtr shot = screen.Draw(manager, camera, &error);
  ASSERT_NE(shot, nullptr) << error;
  const std::string path = std::string(LK_RENDER_DIR) + "/kitchen-order-" + cuisine + ".png";
  EXPECT_TRUE(shot->SaveFile(path, &error)) << error;

  // The american order served to the end: every part's check mark on, the tray holding it all.
  if (cuisine == "american") {
    for (std::size_t i = order.food.size() / 2 + 1; i < order.food.size(); ++i) serve(TKOrderType::Food, order.food[i]);
    for (std::size_t i = 1; i < order.drink.size(); ++i) serve(TKOrderType::Drink, order.drink[i]);
    EXPECT_TRUE(bubble.IsAllComplete());
    EXPECT_EQ(bubble.OrderCoins(), static_cast<int>(order.food.size() + order.drink.size() + 1));
    Step(0.05F);
    const platform::TexturePtr served = screen.Draw(manager, camera, &error);
    ASSERT_NE(served, nullptr) << error;
    EXPECT_TRUE(served->SaveFile(std::string(LK_RENDER_DIR) + "/kitchen-order-american-served.png", &error)) << error;
  }

  // Where the plan puts them, clear of one another: the bubble right of the chef and left of the
  // customer's face, over the counter; the tray on the counter top; everything that matters inside
  // the central 1440 pixels that 4:3 keeps.
  const platform::Rect bubbleBox = ScreenBox(bubble.srBubble->Bounds());
  EXPECT_NEAR(bubbleBox.x, 660.0F, 1.0F);
  EXPECT_NEAR(bubbleBox.y, 120.0F, 1.0F);
  const platform::Rect trayBox = ScreenBox(tray.srBounds->Bounds());
  EXPECT_NEAR(trayBox.x, 690.0F, 1.0F);
  EXPECT_NEAR(trayBox.y, 508.0F, 1.0F);
  EXPECT_LE(bubbleBox.yMax(), trayBox.y) << "the bubble stays above the tray";
  EXPECT_LE(trayBox.yMax(), 684.0F) << "the tray stays above the buttons";
  for (const platform::Rect& box : {bubbleBox, trayBox}) {
    EXPECT_GE(box.x, 240.0F);
    EXPECT_LE(box.xMax(), 1680.0F);
  }
  // Every food layer of the bubble and the tray lies inside its picture's body.
  for (auto* layer : bubble.Owner().GetComponentsInChildren<platform::SpriteRenderer>()) {
    if (!layer->sprite || layer == bubble.srBubble) continue;
    const platform::Rect box = ScreenBox(layer->Bounds());
    EXPECT_GE(box.x, bubbleBox.x) << layer->Owner().Name();
    EXPECT_GE(box.y, bubbleBox.y) << layer->Owner().Name();
    EXPECT_LE(box.yMax(), bubbleBox.y + 306.0F) << layer->Owner().Name() << " stands in the bubble's body";
  }
}

INSTANTIATE_TEST_SUITE_P(Cuisines, OrderRenderTest, ::testing::Values("american", "chinese", "japanese", "mexican"));

}  // namespace
