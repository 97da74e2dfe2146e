#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kitchen/rules/KitchenFixtures.h"
#include "kitchen/rules/ProgressModel.h"
#include "kitchen/rules/SettingsModel.h"
#include "kitchen/rules/TKGameConfig.h"
#include "kitchen/rules/TKProgressGameModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {
namespace {

using testing::Accessory;
using testing::Track;

TEST(RecordJsonTest, NewPlayerDocumentsHaveTheirStoredForm) {
  EXPECT_EQ(platform::ToJson(ProgressModel(10)), R"({"c":10})");
  EXPECT_EQ(platform::ToJson(SettingsModel{}), R"({"isBgmOn":true,"isSfxOn":true})");

  TKGameModeModel mode;
  mode.id = "american";
  mode.initLevelUp = 5;
  mode.levelUps = {Track("coins", {0, 1})};
  mode.accessories = {Accessory("cap")};
  EXPECT_EQ(platform::ToJson(TKProgressGameModel({mode})),
            R"({"modes":[{"id":"american","isUnlocked":true,"lvl":0,"curLvlProgress":0,"maxLvlProgress":5,)"
            R"("unlockedIngreds":[],"levelUps":[{"id":"coins","curLevel":0}],)"
            R"("accessories":[{"id":"cap","isUnlocked":false}],"character":{"accId":""}}],"taught":0})");
}

TEST(RecordJsonTest, ConfigurationReadsWithOrderTypesAsNumbers) {
  // The three ingredients use each order type once, and only the second states lvlToUnlock, so the
  // text also covers a left-out field.
  const std::string text = R"({"gameModel":{"modes":[{"id":"mexican","unlockFee":40,"duration":90,)"
                           R"("ingreds":[{"id":"tortilla","orderType":0},{"id":"liquid_horchata","orderType":1,)"
                           R"("lvlToUnlock":2},{"id":"chips","orderType":2}],"initLevelUp":6,)"
                           R"("levelUps":[{"id":"time","items":[{"fee":0,"value":0},{"fee":20,"value":15}]}],)"
                           R"("accessories":[{"id":"sombrero","fee":30,"accIds":["hat_a","hat_b"]}]}]}})";
  const platform::JsonResult<TKGameConfig> read = platform::FromJson<TKGameConfig>(text);
  // Fatal, with the parser's message in the output, because the value taken next exists only after
  // a successful read.
  ASSERT_TRUE(read) << read.Error();
  const TKGameConfig& config = read.Value();
  ASSERT_EQ(config.Modes().size(), 1U);
  const TKGameModeModel& mode = config.Modes()[0];
  EXPECT_EQ(mode.unlockFee, 40);
  EXPECT_EQ(mode.duration, 90);
  EXPECT_EQ(mode.initLevelUp, 6);
  ASSERT_EQ(mode.ingreds.size(), 3U);
  EXPECT_EQ(mode.ingreds[1].orderType, TKOrderType::Drink);
  EXPECT_EQ(mode.ingreds[1].lvlToUnlock, 2);
  EXPECT_EQ(mode.ingreds[2].orderType, TKOrderType::Side);
  EXPECT_TRUE(mode.food.empty());  // missing lists stay empty
  // The lookup gives null for an unknown track, so this has to hold before the next line
  // dereferences it.
  ASSERT_NE(mode.GetLevelUpItems("time"), nullptr);
  EXPECT_EQ((*mode.GetLevelUpItems("time"))[1].value, 15);
  EXPECT_EQ(mode.accessories[0].accIds, (std::vector<std::string>{"hat_a", "hat_b"}));

  // Writing and reading again gives the same document.
  EXPECT_EQ(platform::ToJson(platform::FromJson<TKGameConfig>(platform::ToJson(config)).Value()),
            platform::ToJson(config));
}

// error is the complete expected message: the path from the document's root with positions counted
// from 0, then the reason.
struct BadCase {
  const char* name;
  const char* text;
  const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class RefusedProgress : public ::testing::TestWithParam<BadCase> {};

TEST_P(RefusedProgress, NamesTheField) {
  const auto read = platform::FromJson<TKProgressGameModel>(GetParam().text);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Error(), GetParam().error);
}

// Values are not converted to fit: the text "2" is no integer, 1.5 is not rounded and 3 does not
// become a string. In Level the first cuisine is fine and the second is wrong, so the path must
// say modes[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedProgress,
    ::testing::Values(BadCase{"Level", R"({"modes":[{"id":"a"},{"id":"b","lvl":"2"}]})", "modes[1].lvl: expected integer"},
                      BadCase{"Track", R"({"modes":[{"levelUps":[{"id":"time","curLevel":1.5}]}]})",
                              "modes[0].levelUps[0].curLevel: expected integer"},
                      BadCase{"Worn", R"({"modes":[{"character":{"accId":3}}]})",
                              "modes[0].character.accId: expected string"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

// 3 is a proper integer but lies one past Side, which is 2, so the range check has to refuse it.
TEST(RecordJsonTest, UnknownOrderTypeIsRefused) {
  const auto read = platform::FromJson<TKGameModeModel>(R"({"ingreds":[{"id":"x","orderType":3}]})");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Error(), "ingreds[0].orderType: 3 is outside 0..2");
}

// An older "gp.json" with one cuisine and an older track list, read and fitted to today's game.
TEST(RecordJsonTest, AnOlderSaveIsReconciledAfterReading) {
  const std::string saved = R"({"modes":[{"id":"chinese","isUnlocked":true,"lvl":3,"curLvlProgress":2,)"
                            R"("maxLvlProgress":20,"unlockedIngreds":["lettuce"],"levelUps":[{"id":"time",)"
                            R"("curLevel":2}],"accessories":[],"character":{"accId":""}}]})";
  // Not const, because the parsed value is moved out into Reconcile below.
  auto read = platform::FromJson<TKProgressGameModel>(saved);
  ASSERT_TRUE(read) << read.Error();
  TKGameConfig config;
  // "american" now stands before the only saved cuisine, so pairing by position would give it the
  // wrong record. "chinese" costs 30 here, yet its saved unlock must survive.
  config.gameModel.modes = {testing::Cuisine("american"), testing::Cuisine("chinese", 30)};
  const TKProgressGameModel out = TKProgressGameModel::Reconcile(config, std::move(read).Value());
  ASSERT_EQ(out.modes.size(), 2U);
  EXPECT_EQ(out.modes[0].lvl, 0);
  EXPECT_TRUE(out.modes[0].isUnlocked);
  EXPECT_EQ(out.modes[1].lvl, 3);
  EXPECT_TRUE(out.modes[1].isUnlocked);
  // The saved "time" level 2 reads the third value of {0, 10, 20}.
  EXPECT_EQ(out.modes[1].GetExtraTime(config.Modes()[1]), 20);
  // "coins" and "perfect" were not in the save and are added beside "time"; both accessories are
  // added in the same way.
  EXPECT_EQ(out.modes[1].levelUps.size(), 3U);
  EXPECT_EQ(out.modes[1].accessories.size(), 2U);
}

}  // namespace
}  // namespace tolu::kitchen
