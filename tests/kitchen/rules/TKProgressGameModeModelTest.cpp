/*
 * Checks the saved progress of a cuisine against its configuration. A record keeps ids, levels and
 * flags, while the amounts stay in TKGameModeModel, so AddLevelProgress and the value getters take
 * the mode as an argument and join the two by track id. The tests follow a record from its
 * creation through gaining levels to reading upgrade values and unlocking accessories. Two tables
 * drive the level arithmetic and the value lookup, where the edge cases are.
 */
#include "kitchen/rules/TKProgressGameModeModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kitchen/rules/KitchenFixtures.h"
#include "kitchen/rules/ProgressModel.h"
#include "kitchen/rules/SettingsModel.h"
#include "kitchen/rules/TKProgressGameModel.h"

namespace tolu::kitchen {
namespace {

using testing::Cuisine;
using testing::Track;

TEST(TKProgressGameModeModelTest, NewPlayerRecordMirrorsTheConfiguration) {
  // The second cuisine costs 30 and needs 7 for its first level, so the loop meets a locked record
  // as well as a free one, and two different values of maxLvlProgress.
  TKGameModeModel paid = Cuisine("chinese", 30);
  paid.initLevelUp = 7;
  const std::vector<TKGameModeModel> modes{Cuisine("american"), paid};
  const TKProgressGameModel progress(modes);
  ASSERT_EQ(progress.modes.size(), 2U);
  for (std::size_t m = 0; m < modes.size(); ++m) {
    const TKProgressGameModeModel& p = progress.modes[m];
    EXPECT_EQ(p.id, modes[m].id);
    EXPECT_EQ(p.isUnlocked, modes[m].unlockFee == 0);
    EXPECT_EQ(p.lvl, 0);
    EXPECT_EQ(p.curLvlProgress, 0);
    EXPECT_EQ(p.maxLvlProgress, modes[m].initLevelUp);
    EXPECT_TRUE(p.unlockedIngreds.empty());
    // ASSERT ends the test on a size mismatch, because the loop below indexes both vectors with
    // the same i.
    ASSERT_EQ(p.levelUps.size(), modes[m].levelUps.size());
    for (std::size_t i = 0; i < p.levelUps.size(); ++i) {
      EXPECT_EQ(p.levelUps[i].id, modes[m].levelUps[i].id);
      EXPECT_EQ(p.levelUps[i].curLevel, 0);
    }
    ASSERT_EQ(p.accessories.size(), modes[m].accessories.size());
    for (std::size_t i = 0; i < p.accessories.size(); ++i) {
      EXPECT_EQ(p.accessories[i].id, modes[m].accessories[i].id);
      EXPECT_FALSE(p.accessories[i].isUnlocked);
    }
    EXPECT_EQ(p.character.accId, "");
  }
}

TEST(TKProgressGameModeModelTest, SmallRecordsHaveNewPlayerDefaults) {
  EXPECT_EQ(ProgressModel(10).c, 10);
  const SettingsModel settings;
  EXPECT_TRUE(settings.isBgmOn);
  EXPECT_TRUE(settings.isSfxOn);
}

struct LevelCase {
  const char* name;
  int lvl, cur, max;   // before
  int delta;
  bool gained;
  int newLvl, newCur, newMax;  // after
};

// GoogleTest finds PrintTo by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class AddLevelProgress : public ::testing::TestWithParam<LevelCase> {};

// initLevelUp 5: level 0 needs 5, level 1 needs 10, level 2 needs 15.
TEST_P(AddLevelProgress, GainsAtMostOneLevelAndCarriesTheRemainder) {
  const LevelCase& c = GetParam();
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel p(mode);
  // The fields are set directly so that a row can start where a new record cannot, such as 12
  // points already held against a need of 10.
  p.lvl = c.lvl;
  p.curLvlProgress = c.cur;
  p.maxLvlProgress = c.max;
  // For "OneLevelPerCall", 0 + 12 reaches 5, so the level rises to 1, 12 - 5 = 7 is kept and the
  // next need becomes 10.
  EXPECT_EQ(p.AddLevelProgress(c.delta, mode), c.gained);
  EXPECT_EQ(p.lvl, c.newLvl);
  EXPECT_EQ(p.curLvlProgress, c.newCur);
  EXPECT_EQ(p.maxLvlProgress, c.newMax);
}

// The last argument turns the row's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddLevelProgress,
    ::testing::Values(LevelCase{"Below", 0, 0, 5, 4, false, 0, 4, 5},
                      LevelCase{"Exact", 0, 0, 5, 5, true, 1, 0, 10},
                      LevelCase{"Remainder", 0, 0, 5, 7, true, 1, 2, 10},
                      LevelCase{"OneLevelPerCall", 0, 0, 5, 12, true, 1, 7, 10},
                      LevelCase{"FarBeyond", 0, 0, 5, 40, true, 1, 35, 10},
                      LevelCase{"ZeroAtCarriedRemainder", 1, 12, 10, 0, true, 2, 2, 15},
                      LevelCase{"AddsToCurrent", 2, 10, 15, 4, false, 2, 14, 15}),
    [](const ::testing::TestParamInfo<LevelCase>& p) { return std::string(p.param.name); });

TEST(TKProgressGameModeModelTest, CarriedRemainderLevelsOnTheNextCalls) {
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel p(mode);
  EXPECT_TRUE(p.AddLevelProgress(30, mode));  // 25 carried
  EXPECT_TRUE(p.AddLevelProgress(0, mode));   // level 1 needs 10: 15 carried
  EXPECT_TRUE(p.AddLevelProgress(0, mode));   // level 2 needs 15: 0 carried
  // The 15 points were spent exactly on level 2, so nothing is left towards the 20 that level 3
  // needs.
  EXPECT_FALSE(p.AddLevelProgress(0, mode));
  EXPECT_EQ(p.lvl, 3);
  EXPECT_EQ(p.curLvlProgress, 0);
  EXPECT_EQ(p.maxLvlProgress, 20);
}

struct ValueCase {
  const char* name;
  const char* progressId;  // the saved track
  int curLevel;
  const char* askedId;
  int expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class LevelUpValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LevelUpValue, ReadsTheConfiguredValueAtTheSavedLevel) {
  const ValueCase& c = GetParam();
  TKGameModeModel origin;
  origin.levelUps = {Track("time", {0, 10, 20}), Track("coins", {1, 2})};
  TKProgressGameModeModel p;
  // One track is saved while two are configured, so a row can miss on either side.
  p.levelUps = {TKProgressLevelUpModel{c.progressId, c.curLevel}};
  EXPECT_EQ(p.GetLevelUpValue(c.askedId, origin), c.expected);
}

// A level outside the configured list, 3 or -1 for three values, gives 0 and not the nearest
// value. "Time" matches the saved track but not the configured "time", so it gives 0 too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpValue,
    ::testing::Values(ValueCase{"Level0", "time", 0, "time", 0}, ValueCase{"Level2", "time", 2, "time", 20},
                      ValueCase{"PastTheEnd", "time", 3, "time", 0}, ValueCase{"Negative", "time", -1, "time", 0},
                      ValueCase{"OtherTrack", "coins", 1, "coins", 2},
                      ValueCase{"NoSavedTrack", "time", 1, "coins", 0},
                      ValueCase{"NoConfiguredTrack", "perfect", 1, "perfect", 0},
                      ValueCase{"ComparisonIsExact", "Time", 1, "Time", 0}),
    [](const ::testing::TestParamInfo<ValueCase>& p) { return std::string(p.param.name); });

TEST(TKProgressGameModeModelTest, NamedUpgradeValuesReadTheirTracks) {
  const TKGameModeModel mode = Cuisine("american");
  TKProgressGameModeModel p(mode);
  p.levelUps[0].curLevel = 1;  // coins
  p.levelUps[1].curLevel = 2;  // perfect
  p.levelUps[2].curLevel = 9;  // time, past the end
  EXPECT_EQ(p.GetExtraCoins(mode), 1);
  EXPECT_EQ(p.GetPerfectBonus(mode), 10);
  EXPECT_EQ(p.GetExtraTime(mode), 0);
}

TEST(TKProgressGameModeModelTest, LookupsMatchTrimmedAndCaseInsensitive) {
  TKProgressGameModeModel p(Cuisine("american"));
  TKProgressLevelUpModel* time = p.GetLevelUpModel(" TIME");
  ASSERT_NE(time, nullptr);
  // The pointer leads into the record's own vector, so a change through it changes the record. It
  // holds until levelUps is resized.
  EXPECT_EQ(time, &p.levelUps[2]);
  EXPECT_EQ(p.GetLevelUpModel("speed"), nullptr);

  p.UnlockAccessory("Glasses ");
  EXPECT_FALSE(p.accessories[0].isUnlocked);
  EXPECT_TRUE(p.accessories[1].isUnlocked);
  // This is a full copy, so the comparison below shows whether the unknown id touched either item.
  const TKProgressGameModeModel before = p;
  p.UnlockAccessory("crown");  // no such item: nothing changes
  EXPECT_EQ(p.accessories[0].isUnlocked, before.accessories[0].isUnlocked);
  EXPECT_EQ(p.accessories[1].isUnlocked, before.accessories[1].isUnlocked);
}

}  // namespace
}  // namespace tolu::kitchen
