// The order bubble as the kitchen builds it: hidden until an order, sliding up and pulsing for each
// one, taking each part's ingredients in order (food bottom-up with the arrow on the next layer,
// drink layers in layer order, the side by its exact id), refusing wrong or finished parts with a
// "bomb" and a pink flush, and reporting a completed order once with one coin per ingredient id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kitchen/OrderBubble.h"
#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleDrink.h"
#include "kitchen/game/TKMGameBubbleFood.h"
#include "kitchen/game/TKMGameBubbleSide.h"
#include "kitchen/round/OrderFixture.h"

namespace {

using tolu::kitchen::TKOrderModel;
using tolu::kitchen::TKOrderType;
using namespace tolu::kitchen::mirel;
using Ids = std::vector<std::string>;

// Listed in serving order, the bottom layer first. The lengths matter too: four layers and three
// drink layers are what the payment tests add up.
const Ids kBurger = {"bun_bottom", "patty", "cheese", "bun_top"};
const Ids kIcedCola = {"bottom_ice", "liquid_cola", "top_lemon"};

// Gives each test a bubble built in the world and bound to round, which records completed orders
// and can hold the bubble's time still. The pointers own nothing; they refer to whichever bubble
// Build made last.
class BubbleTest : public lktest::OrderFixture {
 protected:
  void Build() {
    bubble = &content::BuildOrderBubble(*world);
    bubble->Init(round);
    // A handler of another type, or none, casts to null; the assert below catches all three before
    // a test uses them.
    food = dynamic_cast<TKMGameBubbleFood*>(bubble->Handler(TKOrderType::Food));
    drink = dynamic_cast<TKMGameBubbleDrink*>(bubble->Handler(TKOrderType::Drink));
    side = dynamic_cast<TKMGameBubbleSide*>(bubble->Handler(TKOrderType::Side));
    ASSERT_TRUE(food != nullptr && drink != nullptr && side != nullptr);
  }
  void SetUp() override {
    // The base set-up has to come first: Build needs the world and the round.
    OrderFixture::SetUp();
    Build();
  }
  void Order(Ids f, Ids d, std::string s) {
    bubble->SetOrder(TKOrderModel{std::move(f), std::move(d), std::move(s)});
    // Ten steps of 0.05 are half a second, long enough for the slide and the pulse to end, so
    // tests that call Order begin with the bubble at rest.
    Step(0.05F, 10);  // slid in and pulsed
  }
  // Taps each id on one part; whether each was taken.
  std::vector<bool> Taps(TKOrderType type, const Ids& ids) {
    std::vector<bool> taken;
    for (const std::string& id : ids) taken.push_back(bubble->HandleOrder(type, id));
    return taken;
  }
  // Looks at the whole chain of parents, so a picture inside a hidden part counts as hidden even
  // if its own object is active.
  static bool Visible(const platform::SpriteRenderer* r) { return r->Owner().ActiveInHierarchy(); }
  static float LocalY(const platform::SpriteRenderer* r) { return r->GetTransform().LocalPosition().y; }

  TKMGameBubble* bubble = nullptr;
  TKMGameBubbleFood* food = nullptr;
  TKMGameBubbleDrink* drink = nullptr;
  TKMGameBubbleSide* side = nullptr;
};

TEST_F(BubbleTest, StartsHiddenWithPatienceDrainingFasterAtHigherLevels) {
  EXPECT_FALSE(bubble->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(bubble->hudPatience->Options().Speed, 0.015F);
  UseCuisine("american", 3);
  // Builds a second bubble for the new setting and points the fixture at it; without this the
  // check below would read the first bubble's speed again.
  Build();
  EXPECT_FLOAT_EQ(bubble->hudPatience->Options().Speed, 0.03F);
}

TEST_F(BubbleTest, EachOrderSlidesTheBubbleUpAndPulsesIt) {
  const platform::Vec3 home = bubble->InitPos();
  // Lowered by hand so that the refill on a new order can be seen.
  bubble->hudPatience->CurFillAmount = 0.3F;
  // Calls SetOrder directly because the Order helper would step past the slide this test measures.
  bubble->SetOrder({kBurger, kIcedCola, "fries"});
  EXPECT_TRUE(bubble->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(bubble->hudPatience->CurFillAmount, 1.0F) << "a new order, full patience";
  EXPECT_NEAR(bubble->GetTransform().LocalPosition().y, home.y - 0.5F, 1e-5F);
  Step(0.05F, 2);
  // After 0.1 seconds a third of the half-unit rise is left, which fits an even slide of 0.15
  // seconds. Three more steps go past its end, so the bubble must be exactly home.
  EXPECT_NEAR(bubble->GetTransform().LocalPosition().y, home.y - 0.5F / 3.0F, 1e-4F);
  Step(0.05F, 3);
  EXPECT_NEAR(bubble->GetTransform().LocalPosition().y, home.y, 1e-5F);
  Step(0.05F);
  EXPECT_GT(bubble->GetTransform().LocalScale().x, 1.0F) << "pulsing once in place";
  Step(0.05F, 10);
  EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, 1.0F);
}

TEST_F(BubbleTest, FoodShowsTheStackSpreadAndTheArrowFollowsTheNextLayer) {
  Order(kBurger, {}, "");
  const auto& layers = food->CurItems();
  ASSERT_EQ(layers.size(), 4U);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    EXPECT_EQ(Shown(layers[i]), kBurger[i]);
    EXPECT_EQ(layers[i]->sortingOrder, food->sortingOrder + static_cast<int>(i)) << "later layers in front";
  }
  // Scaled height, in the same local units as LocalY, so that the two can be added in the layout
  // checks.
  auto height = [](const platform::SpriteRenderer* r) { return r->sprite->Size().y * r->GetTransform().LocalScale().y; };
  // Spread: each layer's centre 0.1 of its height above the top edge of the one below.
  for (std::size_t i = 1; i < layers.size(); ++i)
    EXPECT_NEAR(LocalY(layers[i]), LocalY(layers[i - 1]) + height(layers[i - 1]) / 2 + 0.1F * height(layers[i]), 1e-4F);
  EXPECT_TRUE(Visible(food->srArrow));
  EXPECT_FLOAT_EQ(LocalY(food->srArrow), LocalY(layers[0]));

  // A copy of the untouched layout, because serving layers moves them; the wrong tap below must
  // bring these values back.
  const std::vector<float> spread = {LocalY(layers[0]), LocalY(layers[1]), LocalY(layers[2]), LocalY(layers[3])};
  // Stops one short of the top bun, since the last layer has no next one for the arrow to point
  // at. The order stays open, so the wrong layer below meets a half-served stack.
  for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
    ASSERT_TRUE(bubble->HandleOrder(TKOrderType::Food, kBurger[i]));
    // The next layer closes up on the served one; the arrow points at it.
    EXPECT_NEAR(LocalY(layers[i + 1]), LocalY(layers[i]) + 0.4F * height(layers[i + 1]), 1e-4F);
    EXPECT_FLOAT_EQ(LocalY(food->srArrow), LocalY(layers[i + 1]));
  }
  // A wrong layer lays the stack out afresh and the arrow goes back to the bottom.
  EXPECT_FALSE(bubble->HandleOrder(TKOrderType::Food, "lettuce"));
  for (std::size_t i = 0; i < layers.size(); ++i) EXPECT_NEAR(LocalY(layers[i]), spread[i], 1e-4F);
  EXPECT_FLOAT_EQ(LocalY(food->srArrow), LocalY(layers[0]));

  // The full sequence works only from the bottom, so it also proves that the three layers served
  // earlier were forgotten.
  for (const std::string& id : kBurger) ASSERT_TRUE(bubble->HandleOrder(TKOrderType::Food, id));
  EXPECT_FALSE(Visible(food->srArrow));
  EXPECT_TRUE(Visible(food->srCheck));
  EXPECT_TRUE(food->IsComplete.Value);
}

struct TapCase {
  const char* name;
  TKOrderType type;
  std::vector<std::string> taps;
  // One entry per tap, in the same order; the number of false entries is also the number of "bomb"
  // sounds expected.
  std::vector<bool> taken;
  // Equals the number of layers once a part is finished, 4 for the burger and 3 for the cola. Side
  // cases write 0 and it is not checked.
  int nextIdx;  // food and drink: the next layer to serve
  bool complete;
};

class BubbleTapTest : public BubbleTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BubbleTapTest, TakesOnlyTheNextIngredientOfThePart) {
  const TapCase& c = GetParam();
  Order(kBurger, kIcedCola, "fries");
  // Compares the whole list of answers, so a tap refused at the wrong moment fails even when the
  // totals agree.
  EXPECT_EQ(Taps(c.type, c.taps), c.taken) << c.name;
  TKMGameBubbleItemBase* part = bubble->Handler(c.type);
  EXPECT_EQ(part->IsComplete.Value, c.complete) << c.name;
  EXPECT_EQ(Visible(part->srCheck), c.complete) << c.name;
  if (c.type == TKOrderType::Food) {
    EXPECT_EQ(food->CurIdx(), c.nextIdx) << c.name;
  } else if (c.type == TKOrderType::Drink) {
    EXPECT_EQ(drink->CurIdx(), c.nextIdx) << c.name;
  }
  // Each refusal plays "bomb" once, whatever the cause: wrong id, wrong order or a part already
  // done.
  const int refused = static_cast<int>(std::count(c.taken.begin(), c.taken.end(), false));
  EXPECT_EQ(Played("bomb"), refused) << c.name;
}

// In "food_restart_takes_the_bottom_again" cheese after the bottom bun is refused and the index
// drops to 0, then bun and patty are taken, leaving 2. A finished part doesn't restart: a fifth
// tap is refused and the index stays 4. Food ids are trimmed and matched in any case, while the
// side refuses "Fries" for its capital. The lambda turns each name into part of the test's name,
// so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Parts, BubbleTapTest,
    ::testing::Values(
        TapCase{"food_in_order", TKOrderType::Food, kBurger, {true, true, true, true}, 4, true},
        TapCase{"food_top_bun_first", TKOrderType::Food, {"bun_top"}, {false}, 0, false},
        TapCase{"food_wrong_filling_restarts", TKOrderType::Food, {"bun_bottom", "cheese"}, {true, false}, 0, false},
        TapCase{"food_restart_takes_the_bottom_again", TKOrderType::Food, {"bun_bottom", "cheese", "bun_bottom", "patty"},
                {true, false, true, true}, 2, false},
        TapCase{"food_ids_trimmed_any_case", TKOrderType::Food, {" BUN_BOTTOM ", "Patty"}, {true, true}, 2, false},
        TapCase{"food_done_refuses_more", TKOrderType::Food, {"bun_bottom", "patty", "cheese", "bun_top", "bun_top"},
                {true, true, true, true, false}, 4, true},
        TapCase{"drink_in_layer_order", TKOrderType::Drink, kIcedCola, {true, true, true}, 3, true},
        TapCase{"drink_liquid_before_base", TKOrderType::Drink, {"liquid_cola"}, {false}, 0, false},
        TapCase{"drink_skipped_layer_restarts", TKOrderType::Drink, {"bottom_ice", "top_lemon", "bottom_ice"},
                {true, false, true}, 1, false},
        TapCase{"drink_done_refuses_more", TKOrderType::Drink, {"bottom_ice", "liquid_cola", "top_lemon", "top_lemon"},
                {true, true, true, false}, 3, true},
        TapCase{"side_exact_id", TKOrderType::Side, {"Fries", "onion_rings", "fries"}, {false, false, true}, 0, true},
        TapCase{"side_done_refuses_more", TKOrderType::Side, {"fries", "fries"}, {true, false}, 0, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BubbleTest, PartsShowTheirOrderedPictures) {
  // A drink without base or top: its one id must land in the liquid picture, not in the first free
  // one.
  Order(kBurger, {"liquid_orange_juice"}, "onion_rings");
  EXPECT_EQ(Shown(drink->srLiquid), "liquid_orange_juice");
  EXPECT_EQ(Shown(drink->srBottom), "") << "no base ordered";
  EXPECT_EQ(Shown(drink->srTop), "");
  EXPECT_EQ(Shown(side->srTarget), "onion_rings");
  // A second order on the same bubble has to fill the pictures the first left empty and replace
  // the others.
  Order(kBurger, kIcedCola, "fries");
  EXPECT_EQ(Shown(drink->srBottom), "bottom_ice");
  EXPECT_EQ(Shown(drink->srLiquid), "liquid_cola");
  EXPECT_EQ(Shown(drink->srTop), "top_lemon");
  EXPECT_EQ(Shown(side->srTarget), "fries");
}

TEST_F(BubbleTest, AnUnorderedPartIsHiddenDoneAndRefusesTaps) {
  Order(kBurger, {}, "");
  EXPECT_FALSE(drink->Owner().ActiveSelf());
  EXPECT_FALSE(side->Owner().ActiveSelf());
  // Counting as complete lets an order without a side be finished at all; the missing "correct"
  // sound tells it apart from a part that was served.
  EXPECT_TRUE(side->IsComplete.Value);
  EXPECT_EQ(Played("correct"), 0) << "not ordered is not a completion";
  EXPECT_FALSE(bubble->HandleOrder(TKOrderType::Side, "fries"));
  EXPECT_FALSE(bubble->HandleOrder(TKOrderType::Drink, "liquid_cola"));
  // Both taps are refused aloud, though the parts they were meant for are hidden.
  EXPECT_EQ(Played("bomb"), 2);
}

TEST_F(BubbleTest, ARefusedTapFlushesTheBubblePinkAndBack) {
  Order(kBurger, kIcedCola, "fries");
  ASSERT_FALSE(bubble->HandleOrder(TKOrderType::Side, "onion_rings"));
  EXPECT_TRUE(bubble->IsTinting());
  // Two steps of 0.05 are half the way to the peak, two more reach it. Green goes from 1 to
  // 197/255, about 0.77, so halfway it is near 0.89; red is full in both colours and must not
  // move.
  Step(0.05F, 2);
  const platform::Color half = bubble->srBubble->color;
  EXPECT_NEAR(half.r, 1.0F, 1e-5F);
  EXPECT_NEAR(half.g, 1.0F - (1.0F - 197.0F / 255.0F) * 0.5F, 0.01F);
  Step(0.05F, 2);
  EXPECT_NEAR(bubble->srBubble->color.g, 197.0F / 255.0F, 0.01F) << "FFC5C5 at the peak";
  EXPECT_NEAR(bubble->srBubble->color.b, 197.0F / 255.0F, 0.01F);
  Step(0.05F, 10);
  EXPECT_FALSE(bubble->IsTinting());
  // Exact equality, not a tolerance: the flush must end on pure white and leave no trace of pink.
  EXPECT_EQ(bubble->srBubble->color, platform::Color::White());
}

TEST_F(BubbleTest, ACompleteOrderPaysOneCoinPerIngredientId) {
  const Ids bigBurger = {"bun_bottom", "patty", "cheese", "lettuce", "bun_top"};
  Order(bigBurger, kIcedCola, "fries");
  for (const std::string& id : bigBurger)
    bubble->HandleOrder(TKOrderType::Food, id);
  for (const std::string& id : kIcedCola) bubble->HandleOrder(TKOrderType::Drink, id);
  EXPECT_FALSE(bubble->IsAllComplete());
  bubble->hudPatience->CurFillAmount = 0.4F;
  bubble->HandleOrder(TKOrderType::Side, "fries");
  EXPECT_TRUE(bubble->IsAllComplete());
  EXPECT_EQ(bubble->OrderCoins(), 9);
  EXPECT_FLOAT_EQ(bubble->hudPatience->CurFillAmount, 1.0F) << "patience full while the customer leaves";
  EXPECT_EQ(Played("correct"), 3) << "one per finished part";
  EXPECT_FALSE(bubble->HandleOrder(TKOrderType::Side, "fries")) << "a finished order takes nothing more";

  // The next customer: four layers, a two-layer drink and no side pay 6, although the last one had a side.
  Order(kBurger, {"bottom_ice", "liquid_cola"}, "");
  EXPECT_FALSE(bubble->IsAllComplete());
  for (const std::string& id : kBurger) bubble->HandleOrder(TKOrderType::Food, id);
  bubble->HandleOrder(TKOrderType::Drink, "bottom_ice");
  bubble->HandleOrder(TKOrderType::Drink, "liquid_cola");
  EXPECT_TRUE(bubble->IsAllComplete());
  EXPECT_EQ(bubble->OrderCoins(), 6);
}

TEST_F(BubbleTest, PatienceRunningLowAndOutRaisesWorryAndAngryOnce) {
  int worry = 0;
  int angry = 0;
  bubble->OnWorry.AddForever([&] { ++worry; });
  bubble->OnAngry.AddForever([&] { ++angry; });
  Order(kBurger, kIcedCola, "fries");
  round.canUpdate = false;
  Step(1.0F, 80);
  EXPECT_EQ(worry + angry, 0) << "stands still while the round may not advance";
  round.canUpdate = true;
  Step(1.0F, 40);
  EXPECT_EQ(worry, 1);
  EXPECT_EQ(angry, 0);
  Step(1.0F, 40);
  EXPECT_EQ(worry, 1);
  EXPECT_EQ(angry, 1);
}

TEST_F(BubbleTest, KeepsTheLastOrderBetweenCustomersAndHidesAtGameOver) {
  Order(kBurger, kIcedCola, "fries");
  // Only the food is served, so the order is still open when time passes: the bubble stays up and
  // the finished part keeps its state until Hide is called.
  for (const std::string& id : kBurger) bubble->HandleOrder(TKOrderType::Food, id);
  Step(0.5F);
  EXPECT_TRUE(bubble->Owner().ActiveSelf());
  EXPECT_TRUE(food->IsComplete.Value);
  bubble->Hide();
  EXPECT_FALSE(bubble->Owner().ActiveSelf());
}

}  // namespace
