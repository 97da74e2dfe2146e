/*
 * Checks how the game finds its asset folder and how it explains a folder it cannot use. Each test
 * builds a small tree on disk, describes it through AssetPlaces and compares what AssetFolder
 * answers. The search depends on which folders exist and hold the marker file, so the helpers
 * create real files, and the table test empties the tree between cases.
 */
#include "app/AssetFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// A temporary tree of folders; "holds assets" means it has the game configuration file.
struct AssetFolderTest : ::testing::Test {
  fs::path root;

  void SetUp() override {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one process.
    root = fs::temp_directory_path() / ("lk-asset-folder-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids are reused, so a tree left behind by an interrupted run may have this very name.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // Creates the folder as well as naming it, parents included.
  fs::path Folder(const std::string& rel) const {
    fs::create_directories(root / rel);
    return root / rel;
  }
  fs::path Assets(const std::string& rel) const {
    const fs::path folder = Folder(rel);
    // Opening a file for writing does not create its parent folder, so this must come first or the
    // marker would silently be missing.
    fs::create_directories(folder / "config");
    std::ofstream(folder / fs::path(AssetFolder::kMarker)) << "{}";
    return folder;
  }
};

TEST_F(AssetFolderTest, TheFirstPlaceHoldingAssetsWinsAndTheBuildTreeOnlyForItsOwnExecutable) {
  struct Case {
    const char* name;
    std::vector<const char*> assets;  // folders under root that hold assets
    const char* exe;                  // the running executable's folder
    const char* buildExe;             // where the build tree puts its executable
    std::optional<const char*> found;
  };
  const Case cases[] = {
      {"installed", {"usr/share/little-kitchen"}, "usr/bin", "build/src/app", "usr/share/little-kitchen"},
      {"unpacked copy first", {"game/assets", "share/little-kitchen"}, "game", "build/src/app", "game/assets"},
      {"build tree", {"build/assets"}, "build/src/app", "build/src/app", "build/assets"},
      {"a prefix beats the build tree", {"build/src/share/little-kitchen", "build/assets"}, "build/src/app",
       "build/src/app", "build/src/share/little-kitchen"},
      {"an installed copy never reads the build tree", {"build/assets"}, "usr/bin", "build/src/app", std::nullopt},
      {"a folder without the configuration is no asset folder", {}, "usr/bin", "build/src/app", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers from the previous case could otherwise be found first and hide a wrong order.
    fs::remove_all(root);
    for (const char* rel : c.assets) Assets(rel);
    Folder("usr/share/little-kitchen/config");  // exists in every case, but empty unless listed
    AssetPlaces places;
    places.executableFolder = Folder(c.exe);
    // The build tree's assets count just when this equals the executable's folder. With "usr/bin"
    // against "build/src/app" they are passed over even though they exist.
    places.buildExecutableFolder = Folder(c.buildExe);
    places.buildAssets = root / "build/assets";
    const auto found = AssetFolder::Find(places);
    // Has to stop the test on a mismatch, as the comparison below reads the found path.
    ASSERT_EQ(found.has_value(), c.found.has_value()) << (found ? found->string() : "none");
    if (c.found) {
      EXPECT_EQ(*found, root / *c.found);
    }
  }
}

TEST_F(AssetFolderTest, TheExecutablesFolderMayEndInASeparatorAsTheSystemGivesIt) {
  const fs::path assets = Assets("prefix/share/little-kitchen");
  AssetPlaces places;
  // For a path ending in a separator, parent_path gives the same folder without it. Taken naively,
  // the prefix would be "prefix/bin", and the search would look in "prefix/bin/share".
  places.executableFolder = Folder("prefix/bin").string() + "/";
  EXPECT_EQ(AssetFolder::Find(places), assets);
  // With no build folders given, two candidates remain, in order of preference: beside the
  // executable, then under its prefix.
  EXPECT_EQ(AssetFolder::Candidates(places),
            (std::vector<fs::path>{root / "prefix/bin/assets", root / "prefix/share/little-kitchen"}));
}

TEST_F(AssetFolderTest, AFolderThatCannotServeSaysWhy) {
  std::ofstream(root / "file") << "x";
  const fs::path empty = Folder("empty");
  const fs::path good = Assets("good");
  // Each kind of failure has its own wording, which the command line tests look for in the error
  // output. A usable folder gives no text at all.
  EXPECT_EQ(AssetFolder::Refusal(root / "missing"), "no such folder");
  EXPECT_EQ(AssetFolder::Refusal(root / "file"), "not a folder");
  EXPECT_EQ(AssetFolder::Refusal(empty), "not a built asset folder (it has no config/game.json)");
  EXPECT_EQ(AssetFolder::Refusal(""), "no folder given");
  EXPECT_EQ(AssetFolder::Refusal(good), std::nullopt);
}

}  // namespace
}  // namespace app
