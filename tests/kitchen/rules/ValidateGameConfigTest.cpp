/*
 * Checks ValidateGameConfig, which answers with one text per fault and an empty list for a good
 * configuration, and GameConfigResources, which lists the art paths a configuration needs. Most
 * tests start from SoundConfig and SoundOptions, break one thing and look for the text that names
 * the entry. The last tests load the game.json of the source tree, run the same validation on it,
 * check its balance and shape, and compare its art paths with the list made by the build.
 */
#include "kitchen/rules/ValidateGameConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kitchen/rules/KitchenFixtures.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {
namespace {

using testing::Accessory;
using testing::Cuisine;
using testing::Ingred;
using testing::Track;

// The order matters, as the error for a cuisine without a chef prints the ids in this order.
const std::vector<std::string> kChefs = {"american", "japanese", "chinese", "mexican"};
// The accessory slots of the game's chef templates.
const std::vector<std::string> kChefSlots = {"glasses", "mustache", "neck", "hand"};

// Two sound cuisines: "american", free, and "chinese" for 50 coins; accessory pieces "hat_<id>".
TKGameConfig SoundConfig() {
  TKGameConfig config;
  config.gameModel.modes = {Cuisine("american"), Cuisine("chinese", 50)};
  return config;
}

// These options switch on all the checks yet let SoundConfig pass: "hat" covers the fixture's
// pieces, 14 buttons are enough for 12 ingredients, and each resource is said to exist. A row can
// then break one check without setting off another.
ValidateOptions SoundOptions() {
  ValidateOptions options;
  options.chefModeIds = kChefs;
  options.accessorySlots = {"hat", "hand"};
  options.ingredientButtons = 14;
  options.resourceExists = [](const std::string&) { return true; };
  return options;
}

// The id must belong to the mode, since the found element is returned by reference. The reference
// holds until ingreds gains or loses an entry, so the rows use it at once.
TKIngredModel& Find(TKGameModeModel& mode, const std::string& id) {
  return *std::find_if(mode.ingreds.begin(), mode.ingreds.end(), [&](const TKIngredModel& i) { return i.id == id; });
}

// Puts each error on a line of its own, so that a wrong count shows the texts that were really
// returned.
std::string Lines(const std::vector<std::string>& errors) {
  std::string out;
  for (const std::string& e : errors) out += "\n  " + e;
  return out;
}

TEST(ValidateGameConfigTest, SoundConfigurationHasNoError) {
  EXPECT_EQ(ValidateGameConfig(SoundConfig(), SoundOptions()), std::vector<std::string>{});
}

// breakIt gets the configuration and the options, because some faults lie outside the
// configuration, such as a missing sprite or too few buttons.
struct BrokenCase {
  const char* name;
  std::function<void(TKGameConfig&, ValidateOptions&)> breakIt;
  // One fragment per expected error, in order: each names the entry and says what is wrong.
  std::vector<std::string> errors;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenConfig : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenConfig, GivesItsErrorNamingTheEntry) {
  const BrokenCase& c = GetParam();
  // Both are built afresh for each row, so what one row breaks cannot reach the next.
  TKGameConfig config = SoundConfig();
  ValidateOptions options = SoundOptions();
  c.breakIt(config, options);
  const std::vector<std::string> errors = ValidateGameConfig(config, options);
  // The exact count makes a row fail on an additional error as well as on a missing one. It also
  // has to stop the test here, since the loop reads c.errors at the same index.
  ASSERT_EQ(errors.size(), c.errors.size()) << Lines(errors);
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_NE(errors[i].find(c.errors[i]), std::string::npos) << errors[i] << "\n  lacks: " << c.errors[i];
}

using Config = TKGameConfig;
using Options = ValidateOptions;

// Relies on SoundConfig putting "american" first. "chinese" is reached as modes[1] in the rows.
TKGameModeModel& American(Config& c) { return c.gameModel.modes[0]; }

// Entries in the messages count from 1: "cheese" is entry 4 and its copy, added after 12
// ingredients, is entry 13. An entry without an id is named by its place, as in "#6", while
// items[1] is an index from 0. "Coins" gives two errors, one for its capital letter and one
// because duplicates are found regardless of case. With 11 buttons both cuisines of 12 ingredients
// are reported, so that row also expects two.
INSTANTIATE_TEST_SUITE_P(
    ValidateGameConfigTest, BrokenConfig,
    ::testing::Values(
        // The faults the start-up must catch.
        BrokenCase{"ModeWithoutChef", [](Config& c, Options&) { c.gameModel.modes[1].id = "italian"; },
                   {"cuisine \"italian\": no chef preset has this id (chefs: american, japanese, chinese, mexican)"}},
        BrokenCase{"NoLevelZeroLiquid", [](Config& c, Options&) { Find(American(c), "liquid_cola").lvlToUnlock = 1; },
                   {"cuisine \"american\": no \"liquid\" drink is available from level 0"}},
        BrokenCase{"DuplicateCuisine", [](Config& c, Options&) { c.gameModel.modes[1].id = "american"; },
                   {"cuisine \"american\": the id is used twice (entries 1 and 2)"}},
        BrokenCase{"DuplicateIngredient",
                   [](Config& c, Options&) { American(c).ingreds.push_back(Ingred("cheese", TKOrderType::Food, 3)); },
                   {"cuisine \"american\", ingredient \"cheese\": the id is used twice (entries 4 and 13)"}},
        BrokenCase{"DuplicateUpgradeTrack",
                   [](Config& c, Options&) { c.gameModel.modes[1].levelUps.push_back(Track("Coins", {0, 4})); },
                   {"cuisine \"chinese\", upgrade track \"Coins\": the id must be lower-case",
                    "cuisine \"chinese\", upgrade track \"Coins\": the id is used twice (entries 1 and 4)"}},
        BrokenCase{"DuplicateAccessory", [](Config& c, Options&) { American(c).accessories.push_back(Accessory("cap")); },
                   {"cuisine \"american\", accessory \"cap\": the id is used twice (entries 1 and 3)"}},
        BrokenCase{"MissingSprite",
                   [](Config&, Options& o) { o.resourceExists = [](const std::string& p) { return p != "ingreds/american/tomato"; }; },
                   {"cuisine \"american\", ingredient \"tomato\": no sprite at \"ingreds/american/tomato\""}},
        BrokenCase{"MissingButtonPicture",
                   [](Config&, Options& o) {
                     // One path is refused and the others are accepted, so the sprite of "fries"
                     // still passes and the picture for its button is the single error.
                     o.resourceExists = [](const std::string& p) { return p != "ingreds/chinese/thumb_fries"; };
                   },
                   {"cuisine \"chinese\", ingredient \"fries\": no button picture at \"ingreds/chinese/thumb_fries\""}},
        BrokenCase{"MissingAccessorySprite",
                   [](Config&, Options& o) {
                     // The path is built from the cuisine and the piece, not from the accessory:
                     // "glasses" owns the piece "hat_glasses". The message must therefore name
                     // both.
                     o.resourceExists = [](const std::string& p) { return p != "accessories/american/hat_glasses"; };
                   },
                   {"cuisine \"american\", accessory \"glasses\": piece \"hat_glasses\" has no sprite at "
                    "\"accessories/american/hat_glasses\""}},
        BrokenCase{"MissingBun",
                   [](Config& c, Options&) {
                     // The bottom bun stays, so the row expects one error and not one for each
                     // bun.
                     std::erase_if(American(c).ingreds, [](const TKIngredModel& i) { return i.id == "bun_top"; });
                   },
                   {"cuisine \"american\": no \"bun_top\" ingredient"}},
        BrokenCase{"LockedBun", [](Config& c, Options&) { Find(American(c), "bun_bottom").lvlToUnlock = 1; },
                   {"cuisine \"american\", ingredient \"bun_bottom\": a bun must be available from level 0"}},
        BrokenCase{"BunOfAnotherType",
                   [](Config& c, Options&) { Find(American(c), "bun_top").orderType = TKOrderType::Side; },
                   {"cuisine \"american\", ingredient \"bun_top\": a bun must be Food"}},
        // Further faults that would leave a button, an item or a level without effect.
        BrokenCase{"NoCuisine", [](Config& c, Options&) { c.gameModel.modes.clear(); }, {"no cuisine is configured"}},
        BrokenCase{"NoFreeCuisine", [](Config& c, Options&) { American(c).unlockFee = 30; },
                   {"no cuisine is free from the start"}},
        BrokenCase{"DrinkOfNoKind",
                   [](Config& c, Options&) { American(c).ingreds.push_back(Ingred("lemonade", TKOrderType::Drink)); },
                   {"cuisine \"american\", ingredient \"lemonade\": a drink id must begin with \"bottom\", \"liquid\" or "
                    "\"top\""}},
        BrokenCase{"ToppingNeverOrdered",
                   [](Config& c, Options&) { American(c).ingreds.push_back(Ingred("top_cream", TKOrderType::Drink, 2)); },
                   {"cuisine \"american\", ingredient \"top_cream\": no order asks for it: orders take only the first "
                    "unlocked \"top\" drink, and \"top_ice\" comes before it"}},
        BrokenCase{"IdNotPlain", [](Config& c, Options&) { Find(American(c), "tomato").id = "Tomato "; },
                   {"cuisine \"american\", ingredient \"Tomato \": the id must be lower-case letters"}},
        BrokenCase{"IdEmpty", [](Config& c, Options&) { Find(c.gameModel.modes[1], "tomato").id = ""; },
                   {"cuisine \"chinese\", ingredient #6: has no id"}},
        BrokenCase{"LevelUpEveryRound", [](Config& c, Options&) { American(c).initLevelUp = 0; },
                   {"cuisine \"american\": initLevelUp must be at least 1"}},
        BrokenCase{"NoRoundTime", [](Config& c, Options&) { American(c).duration = 0; },
                   {"cuisine \"american\": duration must be at least 1 second"}},
        BrokenCase{"NegativeUnlockFee", [](Config& c, Options&) { c.gameModel.modes[1].unlockFee = -5; },
                   {"cuisine \"chinese\": unlockFee must not be negative"}},
        BrokenCase{"TrackWithoutLevels", [](Config& c, Options&) { American(c).levelUps[2].items.clear(); },
                   {"cuisine \"american\", upgrade track \"time\": has no levels"}},
        BrokenCase{"NegativeTrackFee", [](Config& c, Options&) { American(c).levelUps[0].items[1].fee = -10; },
                   {"cuisine \"american\", upgrade track \"coins\", items[1]: fee must not be negative"}},
        BrokenCase{"AccessoryWithoutPieces", [](Config& c, Options&) { American(c).accessories[0].accIds.clear(); },
                   {"cuisine \"american\", accessory \"cap\": has no pieces (accIds)"}},
        BrokenCase{"PieceFitsNoSlot", [](Config& c, Options&) { American(c).accessories[0].accIds = {"scarf_red"}; },
                   {"cuisine \"american\", accessory \"cap\": piece \"scarf_red\" begins with no accessory slot (hat, "
                    "hand)"}},
        BrokenCase{"TwoPiecesInOneSlot",
                   [](Config& c, Options&) { American(c).accessories[0].accIds = {"hat_a", "hand_b", "hat_c"}; },
                   {"cuisine \"american\", accessory \"cap\": pieces \"hat_a\" and \"hat_c\" both go to the slot \"hat\""}},
        BrokenCase{"MoreIngredientsThanButtons", [](Config&, Options& o) { o.ingredientButtons = 11; },
                   {"cuisine \"american\": 12 ingredients for 11 buttons; no button serves \"nuggets\"",
                    "cuisine \"chinese\": 12 ingredients for 11 buttons"}},
        BrokenCase{"SideListTypo", [](Config& c, Options&) { American(c).sides = {"fries", "frise"}; },
                   {"cuisine \"american\", sides: \"frise\" is no Side ingredient of the cuisine"}},
        BrokenCase{"ComboTypo",
                   [](Config& c, Options&) { American(c).food = {TKComboModel{"burger", {"bun_bottom", "paty", "bun_top"}}}; },
                   {"cuisine \"american\", food combination \"burger\": \"paty\" is no ingredient of the cuisine"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

TEST(ValidateGameConfigTest, ABaseOrToppingThatUnlocksBeforeTheFirstIsOrdered) {
  TKGameConfig config = SoundConfig();
  // top_ice unlocks at level 2; top_cream at level 1 is the first topping at level 1.
  American(config).ingreds.push_back(Ingred("top_cream", TKOrderType::Drink, 1));
  // The row "ToppingNeverOrdered" differs from this in the level alone. At level 2 "top_cream"
  // unlocks together with "top_ice", which stands earlier in the list and is always taken first;
  // at level 1 it has one level to itself, so no error is due.
  EXPECT_EQ(ValidateGameConfig(config, SoundOptions()), std::vector<std::string>{});
}

TEST(ValidateGameConfigTest, UncheckedOptionsCheckNothingOfTheirKind) {
  TKGameConfig config = SoundConfig();
  // With slots configured this piece would be an error, as in the row "PieceFitsNoSlot". Here it
  // shows that an empty slot list skips the check instead of rejecting every piece.
  American(config).accessories[0].accIds = {"scarf_red"};
  ValidateOptions options = SoundOptions();
  options.accessorySlots.clear();
  // Zero means that the number of buttons is not checked. Taken as a count it would reject both
  // cuisines, which have 12 ingredients each.
  options.ingredientButtons = 0;
  // An empty function must not be called, so this also covers the test for it before the sprite
  // checks.
  options.resourceExists = nullptr;
  EXPECT_EQ(ValidateGameConfig(config, options), std::vector<std::string>{});
}

TEST(ValidateGameConfigTest, SpriteCheckAsksForExactlyTheListedResources) {
  const TKGameConfig config = SoundConfig();
  ValidateOptions options = SoundOptions();
  std::vector<std::string> asked;
  // Records each question and answers yes, so that the validation runs through without an error
  // and no path is left out because of an earlier fault.
  options.resourceExists = [&](const std::string& path) {
    asked.push_back(path);
    return true;
  };
  ASSERT_EQ(ValidateGameConfig(config, options), std::vector<std::string>{});
  const std::vector<std::string> listed = GameConfigResources(config);
  // Sets are compared because order and repeated questions do not matter here. A path missing on
  // either side fails the test.
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()), std::set<std::string>(listed.begin(), listed.end()));
}

TEST(ValidateGameConfigTest, ResourcesAreEachSpriteAndPictureOnceInConfigurationOrder) {
  TKGameConfig config;
  TKGameModeModel mode;
  mode.id = "mexican";
  mode.ingreds = {Ingred("bun_bottom", TKOrderType::Food), Ingred("liquid_lemonade", TKOrderType::Drink, 2)};
  // Both accessories use "mustache_big", but its path is expected once, at the place of its first
  // use.
  mode.accessories = {TKGameModeAccessoriesModel{"mariachi", 90, {"mustache_big", "hand_guitar"}},
                      TKGameModeAccessoriesModel{"mustache", 60, {"mustache_big"}}};
  config.gameModel.modes = {mode};
  // The vectors are compared in order: the sprite of an ingredient is followed by its button
  // picture, and the accessory pieces come after all ingredients. Two ingredients give four paths
  // and the two distinct pieces give two more.
  EXPECT_EQ(GameConfigResources(config),
            (std::vector<std::string>{"ingreds/mexican/bun_bottom", "ingreds/mexican/thumb_bun_bottom",
                                      "ingreds/mexican/liquid_lemonade", "ingreds/mexican/thumb_liquid_lemonade",
                                      "accessories/mexican/mustache_big", "accessories/mexican/hand_guitar"}));
}

// --- the shipped configuration ---------------------------------------------------------------------

TKGameConfig LoadAsset() {
  // LK_SOURCE_DIR is a macro set by the build, so the test finds the file whatever folder it is
  // run from.
  std::ifstream file(std::filesystem::path(LK_SOURCE_DIR) / "assets/config/game.json");
  // The parentheses around the first argument are needed: without them the line would declare a
  // function named text instead of a string.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  platform::JsonResult<TKGameConfig> read = platform::FromJson<TKGameConfig>(text);
  // GoogleTest's ASSERT macros cannot be used in a function that returns a value, so a failed read
  // is recorded here and the function goes on to return an empty configuration. The calling test
  // then fails on its own checks as well.
  EXPECT_TRUE(read) << read.Error();
  return read.ValueOr(TKGameConfig{});
}

bool Begins(const std::string& id, const char* prefix) { return id.starts_with(prefix); }

TEST(GameConfigAssetTest, PassesTheStartUpChecks) {
  // The food and dress-up art is not drawn yet: the sprites are checked by the asset build from the
  // list that RequiredArtList writes.
  ValidateOptions options;
  options.chefModeIds = kChefs;
  // The slots of the real chef templates take the place of "hat" and "hand", which suit the
  // fixture's pieces alone.
  options.accessorySlots = kChefSlots;
  EXPECT_EQ(ValidateGameConfig(LoadAsset(), options), std::vector<std::string>{});
}

TEST(GameConfigAssetTest, HasFourCuisinesOfTheIntendedShape) {
  const TKGameConfig config = LoadAsset();
  std::vector<std::string> ids;
  for (const TKGameModeModel& m : config.Modes()) ids.push_back(m.id);
  // The order is part of the expectation, and the fee check below builds on it. ASSERT also stops
  // here if the file could not be read and the list is empty.
  ASSERT_EQ(ids, (std::vector<std::string>{"american", "chinese", "japanese", "mexican"}));
  // Starting at -1 lets a first fee of 0 pass the strict comparison. After that two equal fees
  // fail, as do falling ones.
  int previousFee = -1;
  for (const TKGameModeModel& mode : config.Modes()) {
    SCOPED_TRACE(mode.id);
    EXPECT_GT(mode.unlockFee, previousFee) << "cuisines cost more in list order, the first nothing";
    previousFee = mode.unlockFee;
    int fillings = 0, sides = 0, bases = 0, liquids = 0, toppings = 0;
    // The index is the level from 0 to 9. Ingredients open from the start are not counted, so slot
    // 0 stays at zero.
    std::vector<int> newAtLevel(10, 0);
    for (const TKIngredModel& i : mode.ingreds) {
      // The buns are Food as well, so without this they would add two to the number of fillings.
      const bool bun = i.id == "bun_bottom" || i.id == "bun_top";
      fillings += i.orderType == TKOrderType::Food && !bun ? 1 : 0;
      sides += i.orderType == TKOrderType::Side ? 1 : 0;
      bases += i.orderType == TKOrderType::Drink && Begins(i.id, "bottom") ? 1 : 0;
      liquids += i.orderType == TKOrderType::Drink && Begins(i.id, "liquid") ? 1 : 0;
      toppings += i.orderType == TKOrderType::Drink && Begins(i.id, "top") ? 1 : 0;
      // Both bounds are needed: a negative level would become a huge index after the cast, and a
      // level of 10 or more would lie past the end of the vector.
      if (i.lvlToUnlock > 0 && i.lvlToUnlock < 10) ++newAtLevel[static_cast<std::size_t>(i.lvlToUnlock)];
    }
    EXPECT_GE(fillings, 5);
    EXPECT_LE(fillings, 7);
    EXPECT_GE(sides, 2);
    EXPECT_LE(sides, 4);
    EXPECT_EQ(bases, 1) << "orders only ever ask for the first base";
    EXPECT_GE(liquids, 2);
    EXPECT_EQ(toppings, 1) << "orders only ever ask for the first topping";
    // Each of the first five levels must bring exactly one new ingredient. Later levels may bring
    // none or several.
    for (std::size_t level = 1; level <= 5; ++level) EXPECT_EQ(newAtLevel[level], 1) << "level " << level;

    std::vector<std::string> tracks;
    for (const TKGameLevelUpModel& track : mode.levelUps) {
      tracks.push_back(track.id);
      EXPECT_GE(track.items.size(), 4U) << track.id;
      EXPECT_LE(track.items.size(), 6U) << track.id;
      // Starts at 1 because each level is compared with the one before. Fee and value must both
      // rise strictly, so no paid level repeats the value of the last.
      for (std::size_t k = 1; k < track.items.size(); ++k) {
        EXPECT_GT(track.items[k].fee, track.items[k - 1].fee) << track.id << " level " << k;
        EXPECT_GT(track.items[k].value, track.items[k - 1].value) << track.id << " level " << k;
      }
    }
    EXPECT_EQ(tracks, (std::vector<std::string>{"coins", "perfect", "time"}));
    EXPECT_GE(mode.accessories.size(), 3U);
    EXPECT_LE(mode.accessories.size(), 5U);
  }
}

// The build's resource check reads the art list that CMake makes from the same file; it must name
// exactly what the game will load.
TEST(GameConfigAssetTest, BuildCheckListsTheArtTheGameLoads) {
  const TKGameConfig config = LoadAsset();
  const std::vector<std::string> paths = GameConfigResources(config);
  std::size_t expected = 0;
  for (const TKGameModeModel& mode : config.Modes()) {
    // An ingredient needs two pictures, the sprite and the one for its button.
    expected += 2 * mode.ingreds.size();
    // The set is made anew for each cuisine because the path contains the cuisine's id. A piece
    // shared by two items of one cuisine counts once, while the same piece in two cuisines counts
    // twice.
    std::set<std::string> pieces;
    for (const TKGameModeAccessoriesModel& item : mode.accessories) pieces.insert(item.accIds.begin(), item.accIds.end());
    expected += pieces.size();
  }
  // The size is checked on the vector, before the sets below would hide a path that is listed
  // twice.
  EXPECT_EQ(paths.size(), expected);

  std::ifstream in(LK_CONFIG_REQUIRED_LIST);
  // Without this a list that was never made would read as an empty one, and the failure would not
  // show the path.
  ASSERT_TRUE(in) << LK_CONFIG_REQUIRED_LIST;
  std::set<std::string> listed;
  // Blank lines and lines that begin with "#" are not paths and are left out.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') listed.insert(line);
  EXPECT_EQ(listed, std::set<std::string>(paths.begin(), paths.end()));
}

}  // namespace
}  // namespace tolu::kitchen
