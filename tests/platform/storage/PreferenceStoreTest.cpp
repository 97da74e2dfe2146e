#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/base/Services.h"
#include "platform/base/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::PreferenceStore;

using test_support::WriteFile;

// Opened as binary so that comparisons see the exact bytes. A missing file reads as "".
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Logged(const LogCapture& log, LogLevel level, const std::string& fragment) {
  for (const auto& e : log.Entries())
    if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

TEST(PreferenceStoreTest, ValuesSurviveSaveAndReload) {
  lktest::TempFolder dir;
  const fs::path file = dir / "prefs.json";
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(file));  // nothing changed, nothing written

    store.SetInt("coins", 125);
    store.SetFloat("volume", 0.1F);
    store.SetString("lang", "en");
    store.SetString("name", "caf\xC3\xA9");
    store.SetBool("relaxed", true);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("coins"), 125);
  EXPECT_EQ(store.GetFloat("volume"), 0.1F);
  EXPECT_EQ(store.GetString("lang"), "en");
  EXPECT_EQ(store.GetString("name"), "caf\xC3\xA9");
  EXPECT_TRUE(store.GetBool("relaxed"));
  EXPECT_FALSE(store.HasKey("gone"));

  // Absent keys and other kinds read as the fallback; an int reads as a float.
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetInt("lang", -1), -1);
  EXPECT_EQ(store.GetInt("volume", -1), -1);
  EXPECT_EQ(store.GetString("coins", "none"), "none");
  EXPECT_EQ(store.GetFloat("coins"), 125.0F);
  EXPECT_TRUE(store.GetBool("coins", true)) << "an int is no boolean";
  EXPECT_EQ(store.GetInt("relaxed", -1), -1);

  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(file), "{}");
}

TEST(PreferenceStoreTest, ReadsTheFileOnFirstUseOnly) {
  lktest::TempFolder dir;
  const fs::path file = dir / "prefs.json";
  PreferenceStore store(file);
  WriteFile(file, R"({"coins":10,"big":4294967296,"huge":1e300})");  // written after construction, before first use
  EXPECT_EQ(store.GetInt("coins"), 10);
  // 4294967296 is 2 to the power 32, beyond a 32-bit int. The fallback is returned instead of a
  // wrapped value, which would have been 0. Likewise, 1e300 is far above the float maximum of
  // about 3.4e38.
  EXPECT_EQ(store.GetInt("big", -1), -1);  // does not fit an int
  EXPECT_EQ(store.GetFloat("huge", -1.0F), -1.0F);  // does not fit a float
  WriteFile(file, R"({"coins":99})");
  // The second version of the file is ignored, because the values are already in memory.
  EXPECT_EQ(store.GetInt("coins"), 10);
}

TEST(PreferenceStoreTest, CorruptFileIsMovedAsideReportedAndReplaced) {
  // The last one is nested deep enough to exhaust the stack if it were kept and written back.
  // Then a repeated key (which value was meant?) and a valid document beyond the size cap of every
  // saved document.
  const std::vector<std::string> corrupt = {
      "{\"coins\":12", "[1,2,3]", "", "\"text\"", "{\"a\":\"\xFF\"}",
      "{\"x\":" + std::string(200000, '[') + std::string(200000, ']') + "}", R"({"coins":1,"coins":2})",
      "{\"x\":\"" + std::string(platform::AtomicFile::MaxDocumentBytes, 'x') + "\"}"};
  for (const std::string& bytes : corrupt) {
    lktest::TempFolder dir;
    const fs::path file = dir / "prefs.json";
    WriteFile(file, bytes);
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("coins")) << bytes.substr(0, 40);
    EXPECT_TRUE(Logged(log, LogLevel::Warning, "prefs.json.bad-")) << bytes.substr(0, 40);
    EXPECT_FALSE(fs::exists(file));

    std::vector<fs::path> asides;
    for (const auto& e : fs::directory_iterator(dir.Path())) asides.push_back(e.path());
    ASSERT_EQ(asides.size(), 1U);
    EXPECT_EQ(ReadFile(asides[0]), bytes);  // what the player had is kept byte for byte

    store.SetInt("coins", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 3);
  }
}

// A preference file that cannot be read at all is no proof of damage: it stays as it is and the
// store, empty, never saves over it; a pipe does not hold the start up, a device is not read.
TEST(PreferenceStoreTest, UnreadableFileIsLeftAloneAndNeverSavedOver) {
  struct Case {
    const char* label;
    void (*make)(const fs::path&);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    lktest::TempFolder dir;
    const fs::path file = dir / "prefs.json";
    c.make(file);
    const auto type = fs::symlink_status(file).type();
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("ads.consent"));
    EXPECT_TRUE(Logged(log, LogLevel::Error, file.string()));
    store.SetInt("ads.consent", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(fs::symlink_status(file).type(), type);
  }
}

TEST(PreferenceStoreTest, FailedSaveKeepsValuesAndRetries) {
  lktest::TempFolder dir;
  WriteFile(dir / "blocked", "a file where the folder should be");
  PreferenceStore store(dir / "blocked" / "prefs.json");
  store.SetInt("coins", 40);
  {
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Logged(log, LogLevel::Error, "blocked")) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  }
  EXPECT_EQ(store.GetInt("coins"), 40);

  // Only the blocking file is removed and no folder is made in its place, so the retry also shows
  // that `Save` creates the missing folder.
  fs::remove(dir / "blocked");
  ASSERT_TRUE(store.Save());  // still dirty, so the retry writes
  EXPECT_EQ(PreferenceStore(dir / "blocked" / "prefs.json").GetInt("coins"), 40);
}

TEST(PreferenceStoreTest, SharedStoreLivesInTheDataFolder) {
  const platform::Services services;
  lktest::TempFolder dir;
  platform::DataFolder::SetOverride(dir.Path());
  platform::Preferences::SetString("lang", "ja");
  EXPECT_TRUE(platform::Preferences::Save());
  EXPECT_EQ(platform::Preferences::Store().File(), dir / "prefs.json");
  EXPECT_EQ(ReadFile(dir / "prefs.json"), R"({"lang":"ja"})");

  platform::Preferences::Reset();
  EXPECT_EQ(platform::Preferences::GetString("lang"), "ja");
}

}  // namespace
