// The builder configuration: the game's document, its reading and refusals, and its loading as a
// shared resource.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "characters/TChBuilderConfigLoader.h"
#include "characters/PartFixture.h"
#include "input_ui/ColorExt.h"
#include "platform/base/Log.h"
#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"

namespace {

using tolu::charbuilding::CharPartSelectionModel;
using tolu::charbuilding::TChBuilderConfig;
using tolu::charbuilding::TChBuilderConfigLoader;

// LK_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time. A file
// that cannot be opened leaves the result an empty string, so a wrong path shows only when the
// caller parses it.
std::string GameDocument() {
  std::ifstream in(LK_SOURCE_DIR "/assets/config/chars.json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Uses EXPECT because a function that returns a value cannot hold an ASSERT. A refused document
// therefore fails the running test here, with the parser's message, and the test goes on with a
// default configuration.
TChBuilderConfig GameConfig() {
  auto read = TChBuilderConfigLoader::Parse(GameDocument());
  EXPECT_TRUE(read) << read.Error();
  return read ? read.Value() : TChBuilderConfig{};
}

// The weights add up to 1, so white gives 1, black 0 and pure green 0.7152. Alpha does not count.
float Luma(platform::Color c) { return 0.2126F * c.r + 0.7152F * c.g + 0.0722F * c.b; }

TEST(BuilderConfigTest, GameConfigurationHasThePartsAndColoursThePresetsUse) {
  const TChBuilderConfig config = GameConfig();
  EXPECT_EQ(config.partResourcePath, "chars/parts");
  // An empty colour list still checks that the part exists and names at least one sprite.
  const std::map<std::string, std::vector<std::string>> needed = {
      {"head", {"lightyellow", "brown"}},
      {"mouth", {}},
      {"eyes", {}},
      {"eyebrows", {"yellow"}},
      {"nose", {"pink", "black"}},
      {"hair", {"gold", "black", "red", "yellow", "dark_yellow", "dark_red"}},
      {"cloth", {}},
      {"hat", {}},
  };
  for (const auto& [part, colors] : needed) {
    const CharPartSelectionModel* model = config.GetPartModel(part);
    // Ends the test on a missing part, because the lines below dereference the model.
    ASSERT_NE(model, nullptr) << part;
    EXPECT_FALSE(model->path.empty()) << part;
    for (const std::string& color : colors) EXPECT_NE(model->GetRangeData(color), nullptr) << part << " " << color;
  }
  // The builder offers more than the presets need.
  EXPECT_GE(config.GetPartModel("hair")->colors.size(), 10U);
  // The loop above has already found "head" and "hair", so their models are used here without
  // another null check.
  EXPECT_GE(config.GetPartModel("head")->colors.size(), 3U);
}

TEST(BuilderConfigTest, GameColourRangesRunOpaqueFromLightToDarkAndKeepTheOutlineReadable) {
  // The loop binds to a data member of the returned temporary, which keeps the whole configuration
  // alive until the loop ends.
  for (const CharPartSelectionModel& part : GameConfig().partModels) {
    // A fresh set for each part: an id may come back in another part, but not twice in the same
    // one.
    std::set<std::string> ids;
    for (const auto& range : part.colors) {
      const std::string what = part.id + "/" + range.id;
      EXPECT_TRUE(ids.insert(range.id).second) << what << " is listed twice";
      EXPECT_EQ(range.bottomLimit.a, 1.0F) << what;
      EXPECT_EQ(range.topLimit.a, 1.0F) << what;
      // The margin of 0.05 refuses ends that are nearly alike: with a light end of 0.60, the dark
      // end has to lie below 0.55.
      EXPECT_GT(Luma(range.bottomLimit), Luma(range.topLimit) + 0.05F) << what << ": value 1 should be the darker end";
      EXPECT_GT(Luma(range.topLimit), 0.2F) << what << ": too dark for the outline to show";
    }
  }
}

TEST(BuilderConfigTest, EverySpriteTheGameConfigurationNamesWasBuilt) {
  // The resource root is global state, so it is noted here and put back at the end. The checks in
  // between are EXPECTs, which do not return early and skip that step.
  const auto root = platform::Resources::Root();
  platform::RegisterImageLoaders();
  platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
  const TChBuilderConfig config = GameConfig();
  for (const CharPartSelectionModel& part : config.partModels) {
    for (const std::string& sprite : part.path) {
      const std::string name = config.partResourcePath + "/" + part.id + "_" + sprite;
      // The file names depend on the part. Sprite "a" of "eyes" is eyes_a; of "hair" it is
      // hair_a_front and hair_a_back with no plain hair_a; of "cloth" it is cloth_a and also
      // cloth_a_hand.
      std::vector<std::string> files = {name};
      if (part.id == "hair") files = {name + "_front", name + "_back"};
      if (part.id == "cloth") files.push_back(name + "_hand");
      for (const std::string& file : files)
        EXPECT_NE(platform::Resources::Load<platform::Sprite>(file), nullptr) << file;
    }
  }
  platform::Resources::SetRoot(root);
}

TEST(BuilderConfigTest, WrittenConfigurationReadsBackTheSame) {
  const TChBuilderConfig config = GameConfig();
  // Compares two parsed configurations rather than two texts, so the layout and key order of the
  // written text do not matter.
  auto again = TChBuilderConfigLoader::Parse(TChBuilderConfigLoader::Write(config));
  ASSERT_TRUE(again) << again.Error();
  // The counts must match before the loops index both sides by the same position.
  ASSERT_EQ(again.Value().partModels.size(), config.partModels.size());
  for (std::size_t i = 0; i < config.partModels.size(); ++i) {
    const auto& a = config.partModels[i];
    const auto& b = again.Value().partModels[i];
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.path, b.path);
    ASSERT_EQ(a.colors.size(), b.colors.size());
    for (std::size_t j = 0; j < a.colors.size(); ++j) {
      EXPECT_EQ(a.colors[j].id, b.colors[j].id);
      EXPECT_TRUE(lktest::SameColor(a.colors[j].bottomLimit, b.colors[j].bottomLimit));
      EXPECT_TRUE(lktest::SameColor(a.colors[j].topLimit, b.colors[j].topLimit));
    }
  }
}

// The first text has no hash sign and carries alpha 80 hex, which is 128 of 255; the second has
// the sign and six digits, so its alpha becomes 1.
TEST(BuilderConfigTest, ColoursAreHexTextsWithOptionalAlpha) {
  auto read = TChBuilderConfigLoader::Parse(
      R"({"partModels":[{"id":"hair","path":["a"],"colors":[{"id":"x","bottomLimit":"FF000080","topLimit":"#00FF00"}]}]})");
  ASSERT_TRUE(read) << read.Error();
  const auto& range = read.Value().partModels[0].colors[0];
  EXPECT_TRUE(lktest::SameColor(range.bottomLimit, {1, 0, 0, 128.0F / 255.0F}));
  EXPECT_TRUE(lktest::SameColor(range.topLimit, {0, 1, 0, 1}));
  EXPECT_EQ(read.Value().partResourcePath, "chars/parts") << "a missing key keeps its default";
}

// An error has to begin with the path of the field, with indexes counted from 0: in ["a",""] the
// empty text is path[1]. The case with the empty colour id also lacks a topLimit, and the error
// must still begin with the id.
TEST(BuilderConfigTest, MalformedDocumentsAreRefusedNamingTheField) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {R"({"partModels":[{"id":"hair","colors":[{"id":"x","bottomLimit":"#12","topLimit":"#000000"}]}]})",
       "partModels[0].colors[0].bottomLimit"},
      {R"({"partModels":[{"id":"hair","colors":[{"id":"x","bottomLimit":"#000000","topLimit":"red"}]}]})",
       "partModels[0].colors[0].topLimit"},
      {R"({"partModels":[{"id":"hair","colors":[{"id":"","bottomLimit":"#000000"}]}]})", "partModels[0].colors[0].id"},
      {R"({"partModels":[{"id":"","path":["a"]}]})", "partModels[0].id"},
      {R"({"partModels":[{"id":"eyes","path":["a",""]}]})", "partModels[0].path[1]"},
      {R"({"partModels":[{"id":"eyes","path":"a"}]})", "partModels[0].path"},
      {R"({"partModels":{}})", "partModels"},
  };
  for (const Case& c : cases) {
    auto read = TChBuilderConfigLoader::Parse(c.text);
    ASSERT_FALSE(read) << c.text;
    EXPECT_TRUE(read.Error().starts_with(c.where)) << read.Error();
  }
  // Text that is not complete JSON has no field to name, so only the refusal is checked.
  EXPECT_FALSE(TChBuilderConfigLoader::Parse("{"));
}

TEST(BuilderConfigTest, LoadSharesOneInstanceAndReportsWhatIsMissingOrRefused) {
  lktest::TempFolder folder;
  const auto root = platform::Resources::Root();
  std::filesystem::create_directories(folder / "config");
  std::ofstream(folder / "config/chars.json") << GameDocument();
  // Well-formed JSON that the parser refuses for its empty id, as opposed to the file that does
  // not exist.
  std::ofstream(folder / "config/bad.json") << R"({"partModels":[{"id":""}]})";
  platform::Resources::SetRoot(folder.Path());

  const auto config = TChBuilderConfigLoader::Load();
  ASSERT_NE(config, nullptr);
  // Pointer equality: the default path and "config/chars" lead to the same shared object, not to
  // two equal copies.
  EXPECT_EQ(TChBuilderConfigLoader::Load("config/chars"), config);
  EXPECT_NE(config->GetPartModel("hair"), nullptr);

  // Capturing starts after the good loads, so the messages found below come from the failing ones.
  platform::LogCapture log;
  EXPECT_EQ(TChBuilderConfigLoader::Load("config/none"), nullptr);
  EXPECT_TRUE(log.Contains("config/none is missing"));
  EXPECT_EQ(TChBuilderConfigLoader::Load("config/bad"), nullptr);
  EXPECT_TRUE(log.Contains("partModels[0].id"));
  platform::Resources::SetRoot(root);
}

}  // namespace
