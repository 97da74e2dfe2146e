#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kitchen/rules/KitchenFixtures.h"
#include "kitchen/rules/TKGameConfig.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "kitchen/rules/TKProgressGameModel.h"

namespace tolu::kitchen {
namespace {

using testing::Accessory;
using testing::Cuisine;
using testing::Track;

struct SavedMode {
  std::string id;
  int lvl;  // marks which saved record ended up where
};

struct CuisineCase {
  const char* name;
  std::vector<std::string> configured;
  std::vector<SavedMode> saved;
  std::vector<int> expectedLvl;  // per configured cuisine; 0 = a new player's record
  std::vector<SavedMode> kept = {};  // saved records of cuisines not configured, kept after them as saved
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const CuisineCase& c, std::ostream* os) { *os << c.name; }

class ReconcileCuisines : public ::testing::TestWithParam<CuisineCase> {};

TEST_P(ReconcileCuisines, PairsSavedRecordsWithTheConfigurationById) {
  const CuisineCase& c = GetParam();
  TKGameConfig config;
  for (const std::string& id : c.configured) config.gameModel.modes.push_back(Cuisine(id, id == "mexican" ? 40 : 0));
  TKProgressGameModel loaded;
  for (const SavedMode& s : c.saved) {
    TKProgressGameModeModel record(Cuisine(s.id));
    record.id = s.id;
    record.isUnlocked = false;  // so that only the configured fee decides
    record.lvl = s.lvl;
    record.curLvlProgress = 1;
    record.maxLvlProgress = 5 * (s.lvl + 1);
    loaded.modes.push_back(record);
  }

  TKProgressGameModel out = TKProgressGameModel::Reconcile(config, loaded);

  ASSERT_EQ(out.modes.size(), config.Modes().size() + c.kept.size());
  for (std::size_t k = 0; k < c.kept.size(); ++k) {
    const TKProgressGameModeModel& p = out.modes[config.Modes().size() + k];
    EXPECT_EQ(p.id, c.kept[k].id);
    EXPECT_EQ(p.lvl, c.kept[k].lvl);
    EXPECT_EQ(p.curLvlProgress, 1);
  }
  for (std::size_t i = 0; i < config.Modes().size(); ++i) {
    const TKGameModeModel& mode = config.Modes()[i];
    const TKProgressGameModeModel& p = out.modes[i];
    SCOPED_TRACE(mode.id);
    EXPECT_EQ(p.id, mode.id);  // the configured spelling
    EXPECT_EQ(p.lvl, c.expectedLvl[i]);
    const bool fresh = c.expectedLvl[i] == 0;
    EXPECT_EQ(p.curLvlProgress, fresh ? 0 : 1);
    EXPECT_EQ(p.maxLvlProgress, 5 * (p.lvl + 1));
    EXPECT_EQ(p.isUnlocked, mode.unlockFee == 0);
    EXPECT_EQ(p.levelUps.size(), mode.levelUps.size());
    EXPECT_EQ(p.accessories.size(), mode.accessories.size());
    // Position i is safe to pair and to read through.
    const TKGameModeBundleModel bundle(mode, out.modes[i]);
    EXPECT_EQ(bundle.CurLevelIdx(), c.expectedLvl[i]);
    EXPECT_EQ(bundle.Progress().GetExtraTime(bundle.Origin()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReconcileCuisines,
    ::testing::Values(
        CuisineCase{"Unchanged", {"american", "chinese"}, {{"american", 3}, {"chinese", 4}}, {3, 4}},
        CuisineCase{"CuisineAdded", {"american", "chinese", "mexican"}, {{"american", 3}, {"chinese", 4}}, {3, 4, 0}},
        CuisineCase{"CuisineAddedFirst", {"japanese", "american"}, {{"american", 3}}, {0, 3}},
        CuisineCase{"CuisineRemoved", {"chinese"}, {{"american", 3}, {"chinese", 4}}, {4}, {{"american", 3}}},
        CuisineCase{"RenamedKeepsBothUnknownOnesOncePerId",
                    {"chinese"},
                    {{"Korean", 2}, {"chinese", 4}, {"korean", 5}, {"", 6}, {"thai", 1}},
                    {4},
                    {{"Korean", 2}, {"thai", 1}}},
        CuisineCase{"Reordered", {"chinese", "mexican", "american"}, {{"american", 3}, {"mexican", 2}, {"chinese", 4}},
                    {4, 2, 3}},
        CuisineCase{"NothingSaved", {"american", "chinese"}, {}, {0, 0}},
        CuisineCase{"IdsMatchTrimmedAndCaseInsensitive", {"american"}, {{" American ", 3}}, {3}},
        CuisineCase{"DuplicateSavedTheFirstWins", {"american"}, {{"american", 3}, {"AMERICAN", 6}}, {3}},
        CuisineCase{"DuplicateConfiguredTakeOneEach", {"american", "american"}, {{"american", 3}}, {3, 0}}),
    [](const ::testing::TestParamInfo<CuisineCase>& p) { return std::string(p.param.name); });

// The configuration a saved record no longer matches: a track and an item added, one of each removed,
// the tracks reordered and "coins" shortened to two levels.
TKGameModeModel ChangedCuisine() {
  TKGameModeModel mode = Cuisine("american");
  mode.levelUps = {Track("time", {0, 10, 20}), Track("coins", {0, 1}), Track("speed", {0, 3})};
  // "scarf" is new, and the two known items have swapped places, so matching by position would
  // unlock the wrong one.
  mode.accessories = {Accessory("glasses"), Accessory("scarf"), Accessory("cap")};
  return mode;
}

// Progress made under the unchanged cuisine, with something in each list that ChangedCuisine
// moves, drops or shortens. The indexes below follow the track and item order of Cuisine.
TKProgressGameModeModel SavedRecord() {
  TKProgressGameModeModel saved(Cuisine("american"));  // tracks coins, perfect, time; items cap, glasses
  saved.lvl = 2;
  saved.curLvlProgress = 4;
  // 5 * (2 + 1), the amount that belongs to level 2, so reconciling has no reason to alter it.
  saved.maxLvlProgress = 15;
  saved.levelUps[0].curLevel = 2;  // coins, now past the shortened track
  saved.levelUps[1].curLevel = 1;  // perfect, no longer configured
  saved.levelUps[2].curLevel = 1;  // time
  saved.accessories[0].Unlock();   // cap
  saved.accessories.push_back(TKProgressAccessoriesModel{"bow", true});  // no longer configured
  // Covers another spelling, an id the cuisine does not have, and a duplicate that only shows once
  // case is ignored.
  saved.unlockedIngreds = {"Lettuce", "olive", "tomato", "lettuce"};
  return saved;
}

TEST(ReconcileTest, TracksAndItemsFollowTheConfigurationById) {
  const TKGameModeModel mode = ChangedCuisine();
  const TKProgressGameModeModel out = TKProgressGameModeModel::Reconcile(mode, SavedRecord());

  EXPECT_EQ(out.lvl, 2);
  EXPECT_EQ(out.curLvlProgress, 4);
  EXPECT_EQ(out.maxLvlProgress, 15);

  ASSERT_EQ(out.levelUps.size(), 3U);
  EXPECT_EQ(out.levelUps[0].id, "time");
  // Saved at position 2 and now at 0, with its level carried along.
  EXPECT_EQ(out.levelUps[0].curLevel, 1);
  EXPECT_EQ(out.levelUps[1].id, "coins");
  EXPECT_EQ(out.levelUps[1].curLevel, 1);  // clamped to the top of the shortened track
  EXPECT_EQ(out.levelUps[2].id, "speed");
  EXPECT_EQ(out.levelUps[2].curLevel, 0);  // added
  // "time" at level 1 reads the second value of {0, 10, 20}; "coins", clamped to level 1, reads
  // the second of {0, 1}.
  EXPECT_EQ(out.GetExtraTime(mode), 10);
  EXPECT_EQ(out.GetExtraCoins(mode), 1);

  ASSERT_EQ(out.accessories.size(), 3U);
  EXPECT_EQ(out.accessories[0].id, "glasses");
  // Configured and saved, but saved as locked, so it stays locked.
  EXPECT_FALSE(out.accessories[0].isUnlocked);
  EXPECT_EQ(out.accessories[1].id, "scarf");
  EXPECT_FALSE(out.accessories[1].isUnlocked);  // added
  EXPECT_EQ(out.accessories[2].id, "cap");
  EXPECT_TRUE(out.accessories[2].isUnlocked);

  // Unknown ids are dropped, the rest take the configured spelling once.
  EXPECT_EQ(out.unlockedIngreds, (std::vector<std::string>{"lettuce", "tomato"}));
}

// savedAccId is the worn item as the save has it, expected the id after fitting; an empty string
// means nothing is worn.
struct WornCase {
  const char* name;
  const char* savedAccId;
  const char* expected;
};

void PrintTo(const WornCase& c, std::ostream* os) { *os << c.name; }

class ReconcileWornItem : public ::testing::TestWithParam<WornCase> {};

// " CAP" becomes the configured "cap". "bow" is unlocked in the save but no longer configured, so
// the character ends up wearing nothing.
TEST_P(ReconcileWornItem, StaysOnlyWhileTheItemExists) {
  TKProgressGameModeModel saved = SavedRecord();
  saved.character.accId = GetParam().savedAccId;
  EXPECT_EQ(TKProgressGameModeModel::Reconcile(ChangedCuisine(), saved).character.accId, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReconcileWornItem,
                         ::testing::Values(WornCase{"Kept", "cap", "cap"}, WornCase{"Respelled", " CAP", "cap"},
                                           WornCase{"Removed", "bow", ""}, WornCase{"None", "", ""}),
                         [](const ::testing::TestParamInfo<WornCase>& p) { return std::string(p.param.name); });

// A rise of the fee from 30 to 50 neither locks a cuisine already unlocked nor opens a locked one;
// a fee of 0 opens it whatever the save says.
TEST(ReconcileTest, UnlockIsKeptAndAFreeCuisineIsUnlocked) {
  TKProgressGameModeModel saved(Cuisine("chinese", 30));
  saved.isUnlocked = true;
  EXPECT_TRUE(TKProgressGameModeModel::Reconcile(Cuisine("chinese", 50), saved).isUnlocked);
  saved.isUnlocked = false;
  EXPECT_FALSE(TKProgressGameModeModel::Reconcile(Cuisine("chinese", 50), saved).isUnlocked);
  EXPECT_TRUE(TKProgressGameModeModel::Reconcile(Cuisine("chinese", 0), saved).isUnlocked);
}

// Negative level, progress and track level all rise to 0, and the needed progress is worked out
// again from the repaired level: 5 * (0 + 1) = 5.
TEST(ReconcileTest, ImpossibleNumbersBecomeUsable) {
  TKProgressGameModeModel saved(Cuisine("american"));
  saved.lvl = -3;
  saved.curLvlProgress = -8;
  saved.maxLvlProgress = 0;  // would gain a level on every call, even for a round with nobody served
  saved.levelUps[0].curLevel = -1;
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel out = TKProgressGameModeModel::Reconcile(mode, saved);
  EXPECT_EQ(out.lvl, 0);
  EXPECT_EQ(out.curLvlProgress, 0);
  EXPECT_EQ(out.maxLvlProgress, 5);
  EXPECT_EQ(out.levelUps[0].curLevel, 0);
  // Zero progress against a need of 5 gains no level.
  EXPECT_FALSE(out.AddLevelProgress(0, mode));

  saved.lvl = 4;
  // The saved need is still 0, so it is derived from the level again: 5 * (4 + 1) = 25.
  EXPECT_EQ(TKProgressGameModeModel::Reconcile(mode, saved).maxLvlProgress, 25);
}

}  // namespace
}  // namespace tolu::kitchen
