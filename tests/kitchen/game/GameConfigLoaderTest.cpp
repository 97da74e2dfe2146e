/*
 * Loads game configurations from a temporary resource folder and checks that the loader returns
 * either a configuration or error lines. The fixture points the global resource root at that
 * folder and puts the old root back afterwards. A test writes its files with Put, calls
 * LoadGameConfig and reads the result.
 */
#include "kitchen/game/GameConfigLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"

namespace tolu::kitchen::mirel {
namespace {

namespace fs = std::filesystem;

// A resource folder of its own holding config/game.json and the sprites a test puts there.
class GameConfigLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id gives test processes running side by side separate folders, and remove_all
    // clears whatever an earlier process with the same id left behind.
    _root = fs::temp_directory_path() / ("lk-config-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    fs::create_directories(_root / "config");
    platform::RegisterImageLoaders();
    // The root is global state, so it must be saved before SetRoot replaces it; TearDown restores
    // it for the tests that follow.
    _oldRoot = platform::Resources::Root();
    platform::Resources::SetRoot(_root);
  }
  void TearDown() override {
    platform::Resources::SetRoot(_oldRoot);
    fs::remove_all(_root);
  }
  void Put(const fs::path& file, const std::string& text) {
    // Opening a file for writing does not create its folders. The stream is a temporary, so it is
    // closed, and the text written out, by the end of the next statement.
    fs::create_directories((_root / file).parent_path());
    std::ofstream(_root / file) << text;
  }

  fs::path _root;
  fs::path _oldRoot;
};

// One free cuisine whose chef exists, with a bun, a liquid and one dress-up piece.
constexpr const char* kConfig = R"({"gameModel":{"modes":[{"id":"american","duration":60,"initLevelUp":5,
  "ingreds":[{"id":"bun_bottom","orderType":0,"lvlToUnlock":0},{"id":"bun_top","orderType":0,"lvlToUnlock":0},
             {"id":"liquid_cola","orderType":1,"lvlToUnlock":0}],
  "accessories":[{"id":"shades","fee":5,"accIds":["glasses_shades"]}]}]}})";

TEST_F(GameConfigLoaderTest, ASoundConfigurationLoadsOnlyWithAllItsArt) {
  Put("config/game.json", kConfig);
  GameConfigLoad load = LoadGameConfig("config/game", {"glasses"});
  EXPECT_EQ(load.config, nullptr);
  ASSERT_FALSE(load.errors.empty());
  bool named = false;
  // The search covers all lines, since other missing sprites are reported too and the order does
  // not matter here.
  for (const std::string& line : load.errors) named = named || line.find("liquid_cola") != std::string::npos;
  EXPECT_TRUE(named) << "an error names the ingredient without its sprite";

  // A sprite file for every sprite the configuration names.
  for (const char* sprite : {"bun_bottom", "bun_top", "liquid_cola"}) {
    Put(std::string("ingreds/american/") + sprite + ".png", "");
    Put(std::string("ingreds/american/thumb_") + sprite + ".png", "");
  }
  Put("accessories/american/glasses_shades.png", "");
  load = LoadGameConfig("config/game", {"glasses"});
  EXPECT_EQ(load.errors, std::vector<std::string>{});
  ASSERT_NE(load.config, nullptr);
  EXPECT_EQ(load.config->Modes().at(0).id, "american");
}

TEST_F(GameConfigLoaderTest, AMissingOrUnreadableConfigurationIsOneClearLine) {
  // A null text means no file is written, and says is a piece of text that the first error line
  // must contain.
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* says;
  };
  const Case cases[] = {
      {"missing", nullptr, "is missing"},
      {"not json", "{\"gameModel\":", "cannot be read"},
      {"wrong type", R"({"gameModel":{"modes":[{"id":7}]}})", "modes[0].id"},
      {"no chef", R"({"gameModel":{"modes":[{"id":"martian"}]}})", "martian"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's file, so that a case without text really finds none.
    fs::remove(_root / "config/game.json");
    if (c.text != nullptr) Put("config/game.json", c.text);
    // The asset has the same name in each case, so a cached copy could otherwise answer for the
    // file just written.
    platform::Resources::ClearCache();
    const GameConfigLoad load = LoadGameConfig("config/game", {"glasses"});
    EXPECT_EQ(load.config, nullptr);
    ASSERT_FALSE(load.errors.empty());
    EXPECT_NE(load.errors[0].find(c.says), std::string::npos) << load.errors[0];
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(load.errors[0].rfind("config/game", 0), 0U) << "each line starts with the asset's name";
  }
}

}  // namespace
}  // namespace tolu::kitchen::mirel
