/*
 * Checks randomly drawn orders against the rules they must keep, by drawing many from seeded
 * generators and collecting what comes up. CheckOrder holds the rules for one order; the tests
 * around it vary the level or the number of fillings and compare the collected ids or stack sizes
 * with the expected sets. A generator is built from a cuisine paired with the player's progress,
 * and what it may use is settled at that moment, so each test sets the level first.
 */
#include "kitchen/rules/TKOrderGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "kitchen/rules/KitchenFixtures.h"
#include "kitchen/rules/TKProgressGameModeModel.h"
#include "platform/device/Random.h"

namespace tolu::kitchen {
namespace {

using testing::Cuisine;
using testing::Ingred;

// For a share near 0.625 the standard deviation over 3000 draws is about 0.009, so the tolerance
// of 0.04 used below leaves more than four of them.
constexpr int kDraws = 3000;

// Searching backwards from position 0 can match only at the very start. Case counts.
bool StartsWith(const std::string& id, const char* prefix) { return id.rfind(prefix, 0) == 0; }

// The ids of mode's ingredients available at level.
std::set<std::string> Available(const TKGameModeModel& mode, int level) {
  std::set<std::string> ids;
  for (const TKIngredModel& i : mode.ingreds)
    if (i.lvlToUnlock <= level) ids.insert(i.id);
  return ids;
}

// Every rule a drawn order must keep; returns the number of fillings of its stack (-1 for no food).
int CheckOrder(const TKOrderModel& order, const std::set<std::string>& available) {
  // The checks here are EXPECT and not ASSERT, because ASSERT can only be used in a function
  // returning void.
  EXPECT_FALSE(order.IsEmpty());
  int fillings = -1;
  if (!order.food.empty()) {
    // The two bun halves are the least a stack can hold; with just those, middle is empty and the
    // count is 0.
    EXPECT_GE(order.food.size(), 2U);
    EXPECT_EQ(order.food.front(), "bun_bottom");
    EXPECT_EQ(order.food.back(), "bun_top");
    const std::vector<std::string> middle(order.food.begin() + 1, order.food.end() - 1);
    // A set drops duplicates, so the sizes agree only if no filling repeats.
    EXPECT_EQ(std::set<std::string>(middle.begin(), middle.end()).size(), middle.size()) << "repeated filling";
    for (const std::string& id : middle) {
      // Only the fillings are looked up, not the bun halves, so a test may configure a bun id in
      // another spelling.
      EXPECT_TRUE(available.count(id) == 1) << id;
      EXPECT_NE(id, "bun_bottom");
      EXPECT_NE(id, "bun_top");
    }
    fillings = static_cast<int>(middle.size());
    EXPECT_LE(fillings, 3);
  }
  if (!order.drink.empty()) {
    EXPECT_EQ(std::count_if(order.drink.begin(), order.drink.end(),
                            [](const std::string& id) { return StartsWith(id, "liquid"); }),
              1);
    // The cup may stand only at the front and the topping only at the end: in bottom_cup,
    // liquid_cola, top_ice the topping has index 2, and 2 + 1 equals the size.
    for (std::size_t i = 0; i < order.drink.size(); ++i) {
      EXPECT_TRUE(available.count(order.drink[i]) == 1) << order.drink[i];
      if (StartsWith(order.drink[i], "bottom")) {
        EXPECT_EQ(i, 0U);
      }
      if (StartsWith(order.drink[i], "top")) {
        EXPECT_EQ(i + 1, order.drink.size());
      }
    }
  }
  if (!order.side.empty()) {
    EXPECT_TRUE(available.count(order.side) == 1) << order.side;
  }
  return fillings;
}

class OrdersAtLevel : public ::testing::TestWithParam<int> {};

TEST_P(OrdersAtLevel, KeepEveryRuleAndUseOnlyWhatIsUnlocked) {
  // Each level gets its own fixed seed, so a failure repeats on the next run.
  platform::Random::Seed(100 + static_cast<std::uint64_t>(GetParam()));
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel progress(mode);
  // Has to come before the generator is built, since a later change of level does not reach it.
  progress.lvl = GetParam();
  const TKOrderGenerator generator(TKGameModeBundleModel(mode, progress));
  const std::set<std::string> available = Available(mode, GetParam());

  std::set<std::string> used;
  int withFood = 0;
  int withBottom = 0;
  int withTop = 0;
  for (int n = 0; n < kDraws; ++n) {
    const TKOrderModel order = generator.GenerateOrder();
    CheckOrder(order, available);
    if (!order.food.empty()) ++withFood;
    // The test for empty comes first because front() and back() are undefined on an empty vector.
    if (!order.drink.empty() && StartsWith(order.drink.front(), "bottom")) ++withBottom;
    if (!order.drink.empty() && StartsWith(order.drink.back(), "top")) ++withTop;
    used.insert(order.food.begin(), order.food.end());
    used.insert(order.drink.begin(), order.drink.end());
    if (!order.side.empty()) used.insert(order.side);
  }
  // Equality works both ways: nothing locked was used, and nothing unlocked was left out.
  EXPECT_EQ(used, available) << "every unlocked ingredient comes up";
  // Food by its own coin, or when all three coins said no: 1/2 + 1/8.
  EXPECT_NEAR(static_cast<double>(withFood) / kDraws, 0.625, 0.04);
  EXPECT_GT(withBottom, 0);
  EXPECT_EQ(withTop > 0, GetParam() >= 2);  // the topping unlocks at level 2
}

// Level 7 lies above the highest unlock level of the cuisine, 2, so it must offer the same
// ingredients as level 2.
INSTANTIATE_TEST_SUITE_P(Levels, OrdersAtLevel, ::testing::Values(0, 1, 2, 7));

struct FillingCase {
  const char* name;
  int fillings;
  std::set<int> counts;  // every stack size seen, and only those
};

void PrintTo(const FillingCase& c, std::ostream* os) { *os << c.name; }

class FillingCounts : public ::testing::TestWithParam<FillingCase> {};

TEST_P(FillingCounts, StacksNeverHoldFourOrARepeat) {
  platform::Random::Seed(7);
  const FillingCase& c = GetParam();
  TKGameModeModel mode;
  // The odd spelling shows that the bun half is recognised whatever its case and spaces, and that
  // the stack still ends in the plain "bun_top", as CheckOrder demands.
  mode.ingreds = {Ingred("bun_bottom", TKOrderType::Food), Ingred(" BUN_TOP", TKOrderType::Food),
                  Ingred("liquid_water", TKOrderType::Drink)};
  for (int i = 0; i < c.fillings; ++i) mode.ingreds.push_back(Ingred("f" + std::to_string(i), TKOrderType::Food));
  TKProgressGameModeModel progress(mode);
  const TKOrderGenerator generator(TKGameModeBundleModel(mode, progress));
  const std::set<std::string> available = Available(mode, 0);

  std::set<int> seen;
  // Enough draws for every allowed size to turn up, as the comparison at the end needs each of
  // them at least once.
  for (int n = 0; n < 600; ++n) {
    const std::vector<std::string> stack = generator.GenerateFoodOrder();
    TKOrderModel order;
    order.food = stack;
    // The stack is wrapped in an order without drink or side, so only the food rules of CheckOrder
    // apply.
    seen.insert(CheckOrder(order, available));
  }
  EXPECT_EQ(seen, c.counts);
}

// The largest stack is one less than the fillings on offer, up to 3: three fillings give 1 or 2,
// five give 1 to 3. A single filling is the exception and is always used.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillingCounts,
    ::testing::Values(FillingCase{"None", 0, {0}}, FillingCase{"One", 1, {1}}, FillingCase{"Two", 2, {1, 2}},
                      FillingCase{"Three", 3, {1, 2}}, FillingCase{"Four", 4, {1, 2, 3}},
                      FillingCase{"Five", 5, {1, 2, 3}}),
    [](const ::testing::TestParamInfo<FillingCase>& p) { return std::string(p.param.name); });

// "patty" needs level 1 and the new record is at level 0, so no filling is available.
TEST(TKOrderGeneratorTest, NoFillingsGiveAPlainBun) {
  TKGameModeModel mode;
  mode.ingreds = {Ingred("bun_bottom", TKOrderType::Food), Ingred("bun_top", TKOrderType::Food),
                  Ingred("patty", TKOrderType::Food, 1)};
  TKProgressGameModeModel progress(mode);
  const TKOrderGenerator generator(TKGameModeBundleModel(mode, progress));
  EXPECT_EQ(generator.GenerateFoodOrder(), (std::vector<std::string>{"bun_bottom", "bun_top"}));
}

TEST(TKOrderGeneratorTest, WithoutSidesOrLiquidsOrdersAreStillNeverEmpty) {
  platform::Random::Seed(11);
  TKGameModeModel mode;
  // A cup and a topping but no liquid: a drink without its liquid is never ordered.
  mode.ingreds = {Ingred("bun_bottom", TKOrderType::Food), Ingred("bun_top", TKOrderType::Food),
                  Ingred("patty", TKOrderType::Food), Ingred("bottom_cup", TKOrderType::Drink),
                  Ingred("top_ice", TKOrderType::Drink), Ingred("fries", TKOrderType::Side, 3)};
  TKProgressGameModeModel progress(mode);
  const TKOrderGenerator generator(TKGameModeBundleModel(mode, progress));
  // The fries need level 3 and no drink can be made, so food is all that is left. Every draw must
  // fall back to it, and with one filling the stack is fixed.
  for (int n = 0; n < 500; ++n) {
    const TKOrderModel order = generator.GenerateOrder();
    EXPECT_FALSE(order.IsEmpty());
    EXPECT_EQ(order.side, "");
    EXPECT_TRUE(order.drink.empty());
    EXPECT_EQ(order.food, (std::vector<std::string>{"bun_bottom", "patty", "bun_top"}));
  }
  EXPECT_TRUE(generator.GenerateDrinkOrder().empty());
}

TEST(TKOrderGeneratorTest, ALevelGainedDuringTheRoundWaitsForTheNextGenerator) {
  platform::Random::Seed(12);
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel progress(mode);
  const TKOrderGenerator round(TKGameModeBundleModel(mode, progress));
  // Level 0 needs exactly 5 progress, so this gains one level, after the first generator was
  // built.
  ASSERT_TRUE(progress.AddLevelProgress(5, mode));  // now level 1
  const std::set<std::string> level0 = Available(mode, 0);
  // "lettuce", "liquid_tea" and "nuggets" unlock at level 1 and are missing from level0, so one of
  // them in an order would fail the check.
  for (int n = 0; n < 500; ++n) CheckOrder(round.GenerateOrder(), level0);

  const TKOrderGenerator next(TKGameModeBundleModel(mode, progress));
  bool lettuce = false;
  // Stops at the first lettuce; 500 draws are just the upper limit.
  for (int n = 0; n < 500 && !lettuce; ++n) {
    const TKOrderModel order = next.GenerateOrder();
    lettuce = std::find(order.food.begin(), order.food.end(), "lettuce") != order.food.end();
  }
  EXPECT_TRUE(lettuce);
}

TEST(TKOrderGeneratorTest, SameSeedSameOrders) {
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel progress(mode);
  progress.lvl = 2;
  const TKOrderGenerator generator(TKGameModeBundleModel(mode, progress));
  // Reseeding inside the lambda starts both runs from the same random state. Each order is
  // flattened into one list, food then drink then side, so that whole runs can be compared.
  auto draw = [&] {
    platform::Random::Seed(99);
    std::vector<std::vector<std::string>> orders;
    for (int n = 0; n < 50; ++n) {
      TKOrderModel o = generator.GenerateOrder();
      o.food.insert(o.food.end(), o.drink.begin(), o.drink.end());
      o.food.push_back(o.side);
      orders.push_back(o.food);
    }
    return orders;
  };
  // Both runs share one generator, so this would also fail if drawing left something behind in it
  // that changed later orders.
  EXPECT_EQ(draw(), draw());
}

TEST(TKOrderGeneratorTest, YesOrNoIsFair) {
  platform::Random::Seed(13);
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel progress(mode);
  const TKOrderGenerator generator(TKGameModeBundleModel(mode, progress));
  int yes = 0;
  for (int n = 0; n < 10000; ++n) yes += generator.YesOrNo() ? 1 : 0;
  // The standard deviation over 10000 tries is 0.005, so 0.03 allows six of them.
  EXPECT_NEAR(yes / 10000.0, 0.5, 0.03);
}

}  // namespace
}  // namespace tolu::kitchen
