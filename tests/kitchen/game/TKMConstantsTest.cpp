// The game's constants: the chefs exactly as designed, the random customers' distributions, and that
// every part, sprite and colour they name exists in the game's character configuration.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "characters/TChBuilderConfigLoader.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/device/Random.h"

namespace {

using tolu::charbuilding::CharacterModel;
using tolu::charbuilding::CharacterModelPtr;
using tolu::kitchen::mirel::TKMConstants;

// A negative marker lies outside the tone range [0, 1], so no fixed tone in a table can be
// mistaken for it. The constant is copied and never computed, which is why ExpectParts may test
// for it with an exact ==.
constexpr float kRandom = -1.0F;  // a tone drawn when the model is built

// One expected part: id, sprite id, colour id ("" for none) and value (kRandom: any in [0, 1]).
struct Part {
  const char* id;
  const char* sprite;
  const char* color;
  // Not read when color is "", because ExpectParts moves on to the next part first; the tables
  // write 0 there as filler.
  float value;
};

// Compares part by part in list order, so a model with the right parts in another sequence fails
// too. The size is asserted first because the loop indexes model.parts by the expected count. A
// failed ASSERT leaves only this helper: the calling test still goes on to its next chef.
void ExpectParts(const CharacterModel& model, const std::vector<Part>& expected) {
  ASSERT_EQ(model.parts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& part = *model.parts[i];
    const Part& want = expected[i];
    // Adds the part id to any failure message raised in this pass of the loop, since the checks
    // below don't mention the part themselves.
    SCOPED_TRACE(want.id);
    EXPECT_EQ(part.id, want.id);
    EXPECT_EQ(part.spriteId, want.sprite);
    if (std::string(want.color).empty()) {
      EXPECT_FALSE(part.color.has_value());
      continue;
    }
    // Has to stop here on a missing colour: the lines below read through the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(part.color.has_value());
    EXPECT_EQ(part.color->id, want.color);
    if (want.value == kRandom) {
      EXPECT_GE(part.color->value, 0.0F);
      EXPECT_LE(part.color->value, 1.0F);
    } else {
      EXPECT_FLOAT_EQ(part.color->value, want.value);
    }
  }
}

TEST(TKMConstantsTest, FixedValues) {
  EXPECT_EQ(TKMConstants::InitCoins, 10);
  // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(TKMConstants::SfxTap, "tap");
  EXPECT_STREQ(TKMConstants::SceneMenu, "Menu");
  EXPECT_STREQ(TKMConstants::SceneSelect, "Select");
  EXPECT_STREQ(TKMConstants::SceneGame, "Game");
  // The extra parentheses around the expected vector keep the preprocessor from splitting its
  // braces at the commas into more macro arguments.
  EXPECT_EQ(TKMConstants::RandomHairColors(),
            (std::vector<std::string>{"red", "yellow", "dark_yellow", "gold", "dark_red"}));
}

TEST(TKMConstantsTest, ChefsAreTheFourCuisinesInOrderAndSharedForTheRun) {
  const auto& chefs = TKMConstants::GameCharacters();
  ASSERT_EQ(chefs.size(), 4U);
  EXPECT_EQ(chefs[0].first, "american");
  EXPECT_EQ(chefs[1].first, "japanese");
  EXPECT_EQ(chefs[2].first, "chinese");
  EXPECT_EQ(chefs[3].first, "mexican");
  // Equal addresses show that a second call hands back the same list instead of building another,
  // so tones drawn at build time cannot change between two lookups.
  EXPECT_EQ(&TKMConstants::GameCharacters(), &chefs);
  EXPECT_EQ(TKMConstants::GetGameCharacter("american"), chefs[0].second);
  // Blanks around the id and its letter case are ignored, while an unknown or empty id gives null
  // and never falls back to some default chef.
  EXPECT_EQ(TKMConstants::GetGameCharacter(" Mexican "), chefs[3].second);
  EXPECT_EQ(TKMConstants::GetGameCharacter("italian"), nullptr);
  EXPECT_EQ(TKMConstants::GetGameCharacter(""), nullptr);
}

TEST(TKMConstantsTest, ChefModelsMatchTheirTables) {
  // Rows with kRandom accept whatever tone was drawn, so the tables hold for every seed; a fixed
  // tone such as the head's 0.1 has to match.
  ExpectParts(*TKMConstants::GetGameCharacter("american"),
              {{"head", "f", "lightyellow", 0.1F}, {"mouth", "f", "", 0}, {"eyes", "b", "", 0},
               {"eyebrows", "b", "yellow", kRandom}, {"nose", "e", "pink", kRandom}, {"hair", "a", "gold", kRandom},
               {"cloth", "k", "", 0}, {"hat", "k", "", 0}});
  ExpectParts(*TKMConstants::GetGameCharacter("chinese"),
              {{"head", "d", "lightyellow", 0.3F}, {"mouth", "e", "", 0}, {"eyes", "i", "", 0},
               {"eyebrows", "b", "", 0}, {"nose", "a", "black", kRandom}, {"hair", "g", "black", 0.5F},
               {"cloth", "n", "", 0}, {"hat", "n", "", 0}});
  // Seven parts where the other chefs have eight: this one wears no hat, and the size check in
  // ExpectParts would reject an added one.
  ExpectParts(*TKMConstants::GetGameCharacter("japanese"),
              {{"head", "d", "lightyellow", 0.2F}, {"mouth", "h", "", 0}, {"eyes", "g", "", 0},
               {"eyebrows", "c", "", 0}, {"nose", "a", "black", kRandom}, {"hair", "m", "black", 0.3F},
               {"cloth", "m", "", 0}});
  ExpectParts(*TKMConstants::GetGameCharacter("mexican"),
              {{"head", "a", "brown", 0.5F}, {"mouth", "f", "", 0}, {"eyes", "f", "", 0}, {"eyebrows", "g", "", 0},
               {"nose", "f", "black", kRandom}, {"hair", "l", "black", 0.8F}, {"cloth", "l", "", 0},
               {"hat", "l", "", 0}});
}

// Calls the builder directly, because the shared chefs are built once and could not show a second
// draw.
TEST(TKMConstantsTest, RandomChefTonesComeFromTheRandomSource) {
  platform::Random::Seed(1);
  const CharacterModelPtr a = TKMConstants::AmericanCharModel();
  const CharacterModelPtr b = TKMConstants::AmericanCharModel();
  EXPECT_NE(a->GetPart("hair")->color->value, b->GetPart("hair")->color->value) << "another run, another tone";
  EXPECT_NE(a->GetPart("nose")->color->value, b->GetPart("nose")->color->value);
  // Seeding again replays the sequence from its start, so the next model built has to repeat the
  // tones of a, the first one after the earlier Seed(1). Building anything in between would shift
  // the draws.
  platform::Random::Seed(1);
  EXPECT_EQ(TKMConstants::AmericanCharModel()->GetPart("eyebrows")->color->value,
            a->GetPart("eyebrows")->color->value)
      << "the same seed, the same tone";
  // Identity does not follow looks: two builds of the same chef still get different ids.
  EXPECT_NE(a->id, b->id);
}

// Together the two hair lists use each letter from a to p once, nine for girls and seven for boys.
// The half-and-half test below tells boys from girls by hair alone, so an id placed in both lists
// would spoil its count.
const std::vector<std::string> kGirlHair = {"f", "g", "h", "i", "j", "k", "l", "m", "n"};
const std::vector<std::string> kBoyHair = {"a", "b", "c", "d", "e", "o", "p"};

bool IsIn(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

TEST(TKMConstantsTest, RandomCustomersDrawEveryPartFromTheirLists) {
  platform::Random::Seed(42);
  const std::map<std::string, std::vector<std::string>> girl = {
      {"head", {"a", "b", "c"}}, {"mouth", {"e", "f", "h"}}, {"eyes", {"a", "g", "i"}}, {"eyebrows", {"a", "h", "i"}},
      {"nose", {"a", "d", "e"}}, {"hair", kGirlHair},       {"cloth", {"b", "g"}}};
  const std::map<std::string, std::vector<std::string>> boy = {{"head", {"a", "b", "c"}},
                                                               {"mouth", {"e", "f", "h"}},
                                                               {"eyes", {"a", "b", "f", "i"}},
                                                               {"eyebrows", {"a", "b", "c", "d", "e", "g", "h", "i"}},
                                                               {"nose", {"a", "b", "c", "d", "e", "f"}},
                                                               {"hair", kBoyHair},
                                                               {"cloth", {"a", "c", "d", "e"}}};
  const std::vector<std::string> order = {"head", "mouth", "eyes", "eyebrows", "nose", "hair", "cloth"};
  // Runs the same checks on both builders. The braced list needs elements of one type, so the two
  // functions must keep the same signature.
  for (const auto& [make, lists] : {std::pair{&TKMConstants::RandomGirlCharModel, girl},
                                    std::pair{&TKMConstants::RandomBoyCharModel, boy}}) {
    std::map<std::string, std::set<std::string>> seen;
    std::map<std::string, int> hairColors;
    // The extremes start at the wrong ends, so the first tone drawn replaces them both.
    float lowest = 1.0F;
    float highest = 0.0F;
    // With 1500 models even the longest list, nine hair ids, gets about 166 draws per id, so an id
    // that never comes up points at the builder and not at bad luck.
    for (int i = 0; i < 1500; ++i) {
      const CharacterModelPtr model = make();
      ASSERT_EQ(model->parts.size(), order.size());
      for (std::size_t p = 0; p < order.size(); ++p) {
        const auto& part = *model->parts[p];
        // Checked before the lookup below, since lists.at throws on a part id that is not in the
        // map.
        ASSERT_EQ(part.id, order[p]);
        ASSERT_TRUE(IsIn(lists.at(part.id), part.spriteId)) << part.id << " " << part.spriteId;
        seen[part.id].insert(part.spriteId);
      }
      EXPECT_EQ(model->GetPart("head")->color->id, "brown");
      EXPECT_EQ(model->GetPart("nose")->color->id, "black");
      EXPECT_FALSE(model->GetPart("eyes")->color);
      EXPECT_FALSE(model->GetPart("cloth")->color);
      EXPECT_EQ(model->GetPart("hat"), nullptr);
      ++hairColors[model->GetPart("hair")->color->id];
      for (const char* tinted : {"head", "nose", "hair"}) {
        const float v = model->GetPart(tinted)->color->value;
        ASSERT_GE(v, 0.0F);
        ASSERT_LE(v, 1.0F);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
      }
    }
    // Comparing sizes is enough: each id in seen was already found in its list, so equal counts
    // mean equal sets.
    for (const auto& [part, ids] : lists) EXPECT_EQ(seen[part].size(), ids.size()) << part << ": every id comes up";
    ASSERT_EQ(hairColors.size(), 5U);
    // Five colours over 1500 models give 300 each. The standard deviation is about 15, so a margin
    // of 70 leaves room for chance but not for a skewed draw.
    for (const auto& [color, n] : hairColors) EXPECT_NEAR(n, 300, 70) << color;
    EXPECT_LT(lowest, 0.01F);
    EXPECT_GT(highest, 0.99F);
  }
}

TEST(TKMConstantsTest, RandomCustomersAreBoysAboutHalfTheTimeEachWithAFreshId) {
  platform::Random::Seed(7);
  int boys = 0;
  std::set<std::string> ids;
  for (int i = 0; i < 2000; ++i) {
    const CharacterModelPtr model = TKMConstants::RandomCharModel();
    const std::string hair = model->GetPart("hair")->spriteId;
    ASSERT_TRUE(IsIn(kBoyHair, hair) || IsIn(kGirlHair, hair));
    boys += IsIn(kBoyHair, hair) ? 1 : 0;  // the two hair lists do not overlap
    ids.insert(model->id);
  }
  // Half of 2000 is 1000 with a standard deviation of about 22; the margin of 90 is roughly four
  // of them.
  EXPECT_NEAR(boys, 1000, 90);
  // The set drops duplicates, so a full 2000 means that no id was given twice.
  EXPECT_EQ(ids.size(), 2000U);
}

TEST(TKMConstantsTest, EveryPresetAndRandomPartExistsInTheGameConfiguration) {
  std::ifstream in(LK_SOURCE_DIR "/assets/config/chars.json");
  std::ostringstream text;
  text << in.rdbuf();
  auto config = tolu::charbuilding::TChBuilderConfigLoader::Parse(text.str());
  ASSERT_TRUE(config) << config.Error();
  std::vector<CharacterModelPtr> models;
  // The four chefs go in first, then 300 random customers: enough draws to bring up the part lists
  // widely, with the seed keeping the selection the same on each run.
  for (const auto& [id, model] : TKMConstants::GameCharacters()) models.push_back(model);
  platform::Random::Seed(2);
  for (int i = 0; i < 300; ++i) models.push_back(TKMConstants::RandomCharModel());
  for (const CharacterModelPtr& model : models) {
    for (const auto& part : model->parts) {
      // The configuration entry is found from the part itself, and it must exist before its sprite
      // list can be read.
      const auto* selection = config.Value().GetPartModel(*part);
      ASSERT_NE(selection, nullptr) << part->id;
      EXPECT_TRUE(IsIn(selection->path, part->spriteId)) << part->SpritePath();
      // Parts without a colour have no range to look up; for the others a null range means the
      // configuration does not offer that colour for the part.
      if (part->color) {
        EXPECT_NE(selection->GetRangeData(part->color->id), nullptr) << part->id << " " << part->color->id;
      }
    }
  }
}

TEST(TKMConstantsTest, IngredientPathsJoinThreeSegments) {
  struct Case {
    const char* mode;
    const char* ingred;
    const char* path;
  };
  const Case cases[] = {{"american", "bun_top", "ingreds/american/bun_top"},
                        {"japanese", "thumb_rice", "ingreds/japanese/thumb_rice"},
                        {"", "x", "ingreds//x"}};
  // The segments are joined as they are: an empty mode is not skipped and leaves a double slash.
  for (const Case& c : cases) EXPECT_EQ(TKMConstants::GetIngredPath(c.mode, c.ingred), c.path);
}

}  // namespace

// The round's customers: the player's own characters take at most half of the places, each once and
// as a copy (the round never changes what the player made); an empty character is left out; the rest
// are the game's random customers.
TEST(CustomerModelsTest, OwnCharactersTakeUpToHalfThePlacesAsCopies) {
  using tolu::kitchen::mirel::TKMGameController;
  platform::Random::Seed(7);
  auto own = [](int n) {
    std::vector<CharacterModelPtr> list;
    for (int i = 0; i < n; ++i) list.push_back(TKMConstants::RandomGirlCharModel());
    return list;
  };
  struct Case {
    int count;
    int own;
    int wantOwn;
  };
  for (const Case c : {Case{4, 0, 0}, Case{4, 1, 1}, Case{4, 2, 2}, Case{4, 5, 2}, Case{5, 5, 2}, Case{1, 3, 0}}) {
    SCOPED_TRACE(std::to_string(c.count) + " places, " + std::to_string(c.own) + " own");
    std::vector<CharacterModelPtr> mine = own(c.own);
    mine.push_back(std::make_shared<CharacterModel>());  // no parts: never a customer
    mine.push_back(nullptr);
    const std::vector<CharacterModelPtr> models = TKMGameController::CustomerModels(c.count, mine);
    ASSERT_EQ(static_cast<int>(models.size()), c.count);
    std::set<std::string> ownIds;
    for (const CharacterModelPtr& model : models) {
      ASSERT_NE(model, nullptr);
      EXPECT_FALSE(model->parts.empty());
      for (const CharacterModelPtr& m : mine) {
        if (m == nullptr || m->id != model->id) continue;
        EXPECT_NE(m, model) << "a copy, not the player's own object";
        EXPECT_EQ(m->ToJson(), model->ToJson());
        EXPECT_TRUE(ownIds.insert(model->id).second) << "each own character once";
      }
    }
    EXPECT_EQ(static_cast<int>(ownIds.size()), c.wantOwn);
  }
}
