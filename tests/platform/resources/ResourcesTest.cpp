#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Resources;

using test_support::WriteFile;

// A root of assets built for one test; the cache starts and ends empty.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(_root / "config/game.json", R"({"modes":["american","chinese"]})");
    WriteFile(_root / "texts/hello.txt", "hello");
    WriteFile(_root / "config/bad.json", R"({"modes": [1, 2,)");
    Resources::SetRoot(_root.Path());
  }
  void TearDown() override { Resources::ClearCache(); }

  lktest::TempFolder _root;
};

TEST_F(ResourcesTest, LoadsAreCachedUntilReleasedUnused) {
  auto text = Resources::LoadText("texts/hello");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "hello");
  EXPECT_EQ(text->path, "texts/hello");
  EXPECT_EQ(Resources::LoadText("texts/hello"), text);  // the same object, not a second read

  auto json = Resources::LoadJson("config/game");
  ASSERT_NE(json, nullptr);
  EXPECT_EQ(json->at("modes").size(), 2U);
  Resources::LoadText("config/game");  // same path, other type: its own entry, held by no one
  EXPECT_EQ(Resources::CachedCount(), 3U);

  // A changed file is not seen while cached; once released, the next load reads it afresh.
  WriteFile(_root / "texts/hello.txt", "changed");
  EXPECT_EQ(Resources::ReleaseUnused(), 1U);  // only the unheld text of config/game
  EXPECT_EQ(Resources::CachedCount(), 2U);
  EXPECT_EQ(Resources::LoadText("texts/hello")->text, "hello");
  text.reset();
  json.reset();
  EXPECT_EQ(Resources::ReleaseUnused(), 2U);
  EXPECT_EQ(Resources::CachedCount(), 0U);
  EXPECT_EQ(Resources::LoadText("texts/hello")->text, "changed");
}

TEST_F(ResourcesTest, ResourcesHandedOutOutliveTheCache) {
  auto text = Resources::LoadText("texts/hello");
  Resources::SetRoot(_root / "elsewhere");  // a new root empties the cache
  EXPECT_EQ(Resources::CachedCount(), 0U);
  EXPECT_EQ(text->text, "hello");
  EXPECT_EQ(Resources::LoadText("texts/hello"), nullptr);
}

TEST_F(ResourcesTest, JsonParseErrorIsReportedWithTheFileAndYieldsNothing) {
  LogCapture log;
  EXPECT_EQ(Resources::LoadJson("config/bad"), nullptr);
  ASSERT_EQ(log.Entries().size(), 1U);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_NE(log.Entries()[0].text.find((_root / "config/bad.json").string()), std::string::npos);
  EXPECT_NE(log.Entries()[0].text.find("parse error"), std::string::npos) << log.Entries()[0].text;
  EXPECT_EQ(Resources::CachedCount(), 0U);
  EXPECT_NE(Resources::LoadText("config/bad"), nullptr);  // the text itself is fine
}

TEST_F(ResourcesTest, MissingAndInvalidPathsYieldNothing) {
  WriteFile(_root.Path().parent_path() / "outside.txt", "secret");
  {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("texts/nothing"), nullptr);
    fs::create_directories(_root / "folder.txt");
    EXPECT_EQ(Resources::LoadText("folder"), nullptr);  // a folder is no resource
    EXPECT_EQ(Resources::LoadTemplate("game/Ending"), nullptr);
    EXPECT_TRUE(log.Entries().empty());  // absence is the caller's to report
  }
  for (const char* path : {"", "../outside", "/etc/passwd", "texts//hello", "texts/./hello", "texts/hello/",
                           "texts\\hello"})
    EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
  fs::remove(_root.Path().parent_path() / "outside.txt");
  EXPECT_EQ(Resources::CachedCount(), 0U);
}

TEST_F(ResourcesTest, AnOverlayFileStandsInForTheRootsAndEveryOtherResourceStillComesFromTheRoot) {
  lktest::TempFolder overlay;
  WriteFile(overlay / "config/game.json", R"({"modes":["mexican"]})");
  WriteFile(overlay / "config/links.txt", "only here");
  WriteFile(_root.Path().parent_path() / "beside.txt", "outside");
  ASSERT_NE(Resources::LoadJson("config/game"), nullptr);
  Resources::SetOverlay(overlay.Path());
  EXPECT_EQ(Resources::CachedCount(), 0U) << "what the root gave before is not handed out again";
  EXPECT_EQ((*Resources::LoadJson("config/game"))["modes"][0], "mexican");
  EXPECT_EQ(Resources::Find<platform::TextAsset>("config/game"), overlay / "config/game.json");
  EXPECT_EQ(Resources::LoadText("texts/hello")->text, "hello");
  EXPECT_EQ(Resources::LoadText("config/links")->text, "only here");
  EXPECT_EQ(Resources::LoadText("../beside"), nullptr) << "the overlay keeps paths inside too";

  Resources::SetOverlay({});
  EXPECT_EQ((*Resources::LoadJson("config/game"))["modes"][0], "american");
  EXPECT_EQ(Resources::LoadText("config/links"), nullptr);
  fs::remove(_root.Path().parent_path() / "beside.txt");
}

struct Clip {
  std::string file;
  int loads = 0;
};

TEST_F(ResourcesTest, RegisteredLoadersShareTheCache) {
  WriteFile(_root / "audio/tap.ogg", "ogg");
  WriteFile(_root / "audio/bomb.wav", "wav");
  int calls = 0;
  Resources::RegisterLoader<Clip>({".ogg", ".wav"}, [&calls](const fs::path& file, const std::string&) {
    ++calls;
    return std::make_shared<const Clip>(Clip{file.filename().string(), calls});
  });
  EXPECT_EQ(Resources::Load<Clip>("audio/tap")->file, "tap.ogg");
  EXPECT_EQ(Resources::Load<Clip>("audio/bomb")->file, "bomb.wav");
  EXPECT_EQ(Resources::Load<Clip>("audio/tap")->loads, 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Resources::Find<Clip>("audio/bomb"), _root / "audio/bomb.wav");

  // A loader that refuses its file yields nothing and caches nothing; one that throws is contained.
  Resources::RegisterLoader<Clip>({".ogg"}, [](const fs::path&, const std::string&) -> std::shared_ptr<const Clip> {
    throw std::runtime_error("truncated stream");
  });
  Resources::ClearCache();
  LogCapture log;
  EXPECT_EQ(Resources::Load<Clip>("audio/tap"), nullptr);
  EXPECT_TRUE(log.Contains("truncated stream"));
  EXPECT_EQ(Resources::CachedCount(), 0U);

  struct Unknown {};
  EXPECT_EQ(Resources::Load<Unknown>("audio/tap"), nullptr);  // no loader: logged, not thrown
}

TEST_F(ResourcesTest, TemplatesByResourcePath) {
  auto ending = platform::Template::Create("Ending", [](platform::SceneObject&) {});
  Resources::RegisterTemplate("game/Ending", ending);
  EXPECT_EQ(Resources::LoadTemplate("game/Ending"), ending);
  EXPECT_EQ(Resources::Load<platform::Template>("game/Ending"), ending);
  EXPECT_EQ(Resources::LoadTemplate("game/ending"), nullptr);  // paths are exact
  Resources::UnregisterTemplate("game/Ending");
  EXPECT_EQ(Resources::LoadTemplate("game/Ending"), nullptr);
}

}  // namespace
