#include "platform/storage/DataFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Services.h"
#include "platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFolder;

// Saves and restores the variables the folder is chosen by; each test has services of its own (no
// override, no claim).
class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      _saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (_saved[i]) setenv(kVariables[i], _saved[i]->c_str(), 1);
      else unsetenv(kVariables[i]);
    }
  }

  static constexpr const char* kVariables[] = {"LITTLE_KITCHEN_DATA", "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> _saved;
  lktest::TempFolder _tmp;
  platform::Services _services;
};

TEST_F(DataFolderTest, OverrideThenEnvironmentThenPlatformFolder) {
  const fs::path cli = _tmp / "from-command-line";
  const fs::path env = _tmp / "from-environment";
  const fs::path xdg = _tmp / "xdg";
  setenv("HOME", (_tmp / "home").c_str(), 1);
  EXPECT_EQ(DataFolder::Path(), _tmp / "home" / ".local" / "share" / "little-kitchen-studio" / "little-kitchen");
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  EXPECT_EQ(DataFolder::Path(), xdg / "little-kitchen-studio" / "little-kitchen");
  setenv("LITTLE_KITCHEN_DATA", env.c_str(), 1);
  EXPECT_EQ(DataFolder::Path(), env);
  DataFolder::SetOverride(cli);
  EXPECT_EQ(DataFolder::Path(), cli);
  DataFolder::SetOverride({});
  EXPECT_EQ(DataFolder::Path(), env);
  setenv("LITTLE_KITCHEN_DATA", "", 1);  // empty counts as unset
  EXPECT_EQ(DataFolder::Path(), xdg / "little-kitchen-studio" / "little-kitchen");
  setenv("XDG_DATA_HOME", "relative/xdg", 1);  // invalid by the XDG rules: ignored
  EXPECT_EQ(DataFolder::Path(), _tmp / "home" / ".local" / "share" / "little-kitchen-studio" / "little-kitchen");
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);

  // Asking never creates anything.
  EXPECT_EQ(std::distance(fs::directory_iterator(_tmp.Path()), fs::directory_iterator()), 0);

  // The platform folder is the one SDL names (SDL's call creates it, ours does not).
  char* sdl = SDL_GetPrefPath("little-kitchen-studio", "little-kitchen");
  ASSERT_NE(sdl, nullptr);
  EXPECT_EQ(fs::path(sdl).lexically_normal(), (DataFolder::Path() / "").lexically_normal());
  SDL_free(sdl);
}

TEST_F(DataFolderTest, RelativeChoicesBecomeAbsolute) {
  DataFolder::SetOverride("saves");
  EXPECT_TRUE(DataFolder::Path().is_absolute());
  EXPECT_EQ(DataFolder::Path(), fs::current_path() / "saves");
}

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST_F(DataFolderTest, PrepareCreatesTheFolderAndLeavesOnlyItsLock) {
  const fs::path folder = _tmp / "a" / "b" / "data";
  DataFolder::SetOverride(folder);
  std::string error = "stale";
  ASSERT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::Ready) << error;
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{".lock"});
  // Asking again in the same process is fine; probes that a killed start left are cleared.
  std::ofstream(folder / ".write-probe-99999") << "";
  ASSERT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::Ready) << error;
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{".lock"});
}

// Another process holding the folder (here a child, as a second copy of the game would be) makes
// Prepare answer InUse with one line and touch nothing; once that process is gone, even killed,
// the folder is free.
TEST_F(DataFolderTest, OneProcessOwnsAFolderAndAKilledOneNeverBlocks) {
  const fs::path folder = _tmp / "data";
  DataFolder::SetOverride(folder);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::string error;
    const bool held = DataFolder::Prepare(&error) == platform::DataFolderState::Ready;
    const char byte = held ? 1 : 0;
    (void)!::write(ready[1], &byte, 1);
    ::pause();  // until killed
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 1);
  std::ofstream(folder / "tkm.json") << R"({"c":514})";
  const auto before = fs::last_write_time(folder / ".lock");

  std::string error;
  EXPECT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::InUse);
  EXPECT_NE(error.find("already running"), std::string::npos) << error;
  EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  std::vector<std::string> names = FolderNames(folder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".lock", "tkm.json"}));
  EXPECT_EQ(fs::last_write_time(folder / ".lock"), before);

  ::kill(holder, SIGKILL);
  int status = 0;
  ::waitpid(holder, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::Ready) << error;
}

// A claim belongs to the services that made it: while they live, a second run's services are refused
// the folder; once they are dropped (a test's run ending), the folder is free again.
TEST_F(DataFolderTest, TheClaimEndsWithTheServicesThatMadeIt) {
  const fs::path folder = _tmp / "data";
  std::string error;
  {
    platform::Services first;
    DataFolder::SetOverride(folder);
    ASSERT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::Ready) << error;
    {
      platform::Services second;
      EXPECT_NE(DataFolder::Path(), folder);  // a run of its own chooses afresh
      DataFolder::SetOverride(folder);
      EXPECT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::InUse);
    }
    EXPECT_EQ(DataFolder::Path(), folder);  // the first run's choice is back
  }
  EXPECT_NE(DataFolder::Path(), folder);
  DataFolder::SetOverride(folder);
  EXPECT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::Ready) << error;
}

TEST_F(DataFolderTest, PrepareFailureNamesTheFolderAndTheReason) {
  std::ofstream(_tmp / "file") << "x";
  struct Case {
    std::optional<fs::path> folder;  // nullopt: no choice at all (no home either)
    std::string reason;
  };
  const std::vector<Case> cases = {
      {_tmp / "file" / "data", "not a folder"},  // a regular file where a parent folder should be
      {_tmp / "file", "is not a folder"},
      {std::nullopt, "No data folder"},
      {"/proc/1", "files cannot be made in it"},  // it exists, but nothing can be written there
  };
  for (const Case& c : cases) {
    DataFolder::SetOverride(c.folder.value_or(fs::path()));
    std::string error;
    EXPECT_EQ(DataFolder::Prepare(&error), platform::DataFolderState::Refused);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    if (c.folder) {
      EXPECT_NE(error.find(c.folder->string()), std::string::npos) << error;
    }
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
