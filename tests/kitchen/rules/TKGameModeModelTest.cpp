/*
 * Tests two lookups on a cuisine's configuration: the next ingredient to announce to the player,
 * and the upgrade items of a track found by id. Both take the first match in configuration order
 * and give null when there is none. They compare ids differently: announced ingredients must match
 * exactly, while track ids ignore case and surrounding spaces.
 */
#include "kitchen/rules/TKGameModeModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kitchen/rules/KitchenFixtures.h"

namespace tolu::kitchen {
namespace {

using testing::Ingred;
using testing::Track;

struct NextIngredCase {
  const char* name;
  int level;
  std::vector<std::string> unlocked;
  const char* expected;  // nullptr: none
};

void PrintTo(const NextIngredCase& c, std::ostream* os) { *os << c.name; }

class NextUnlockedIngred : public ::testing::TestWithParam<NextIngredCase> {};

// P, Q, R, S unlock at levels 0, 1, 2, 3.
TEST_P(NextUnlockedIngred, IsTheFirstReachedAndUnannouncedIngredient) {
  TKGameModeModel mode;
  mode.ingreds = {Ingred("P", TKOrderType::Food, 0), Ingred("Q", TKOrderType::Food, 1),
                  Ingred("R", TKOrderType::Drink, 2), Ingred("S", TKOrderType::Side, 3)};
  const NextIngredCase& c = GetParam();
  const TKIngredModel* next = mode.GetNextUnlockedIngred(c.level, c.unlocked);
  if (c.expected == nullptr) {
    // The streamed id is evaluated only when the check fails, which is when next is not null, so a
    // pass never dereferences null.
    EXPECT_EQ(next, nullptr) << next->id;
  } else {
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, c.expected);
  }
}

// At level 3 with nothing announced, P is skipped as a start ingredient and Q comes before R and
// S. With R and Q announced, S is left. "q " does not count as Q, so Q is still given.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextUnlockedIngred,
    ::testing::Values(NextIngredCase{"Level2AfterQ", 2, {"Q"}, "R"},
                      NextIngredCase{"Level2AfterQAndR", 2, {"Q", "R"}, nullptr},  // S needs level 3
                      NextIngredCase{"Level0NeverGivesTheStartIngredient", 0, {}, nullptr},
                      NextIngredCase{"FirstInConfigurationOrder", 3, {}, "Q"},
                      NextIngredCase{"AnnouncedOrderDoesNotMatter", 3, {"R", "Q"}, "S"},
                      NextIngredCase{"ContainsIsExact", 1, {"q "}, "Q"},
                      NextIngredCase{"AllAnnounced", 9, {"Q", "R", "S"}, nullptr}),
    [](const ::testing::TestParamInfo<NextIngredCase>& p) { return std::string(p.param.name); });

// Level 5 reaches both ingredients, and "early" comes first in the list, but -1 is treated like 0
// and is never announced.
TEST(TKGameModeModelTest, NegativeUnlockLevelCountsAsFromTheStart) {
  TKGameModeModel mode;
  mode.ingreds = {Ingred("early", TKOrderType::Food, -1), Ingred("late", TKOrderType::Food, 1)};
  const TKIngredModel* next = mode.GetNextUnlockedIngred(5, {});
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->id, "late");
}

TEST(TKGameModeModelTest, GetLevelUpItemsMatchesTrimmedAndCaseInsensitive) {
  TKGameModeModel mode;
  // Two tracks match "coins" when case is ignored, which makes the choice between them visible.
  mode.levelUps = {Track("time", {0, 10}), Track("coins", {0, 1, 2}), Track("COINS", {7})};
  const std::vector<TKGameLevelUpItemModel>* items = mode.GetLevelUpItems("  CoInS ");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items, &mode.levelUps[1].items);  // the first matching track
  EXPECT_EQ(mode.GetLevelUpItems("perfect"), nullptr);
  EXPECT_EQ(mode.GetLevelUpItems(""), nullptr);
}

}  // namespace
}  // namespace tolu::kitchen
