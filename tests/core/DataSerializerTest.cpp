#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CrossPlatformSerializer.h"
#include "core/JsonSerializer.h"
#include "core/PersistentSerializer.h"
#include "core/PrefsSerializer.h"
#include "core/SaveRecords.h"
#include "platform/base/Log.h"
#include "platform/device/PlatformInfo.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nuvo::DataLoadStatus;
using savetest::CoinsRecord;
using savetest::GameRecord;
using savetest::SwitchesRecord;

// Binary mode keeps the bytes exact, and the temporary stream closes at the end of the statement,
// so the content can be read back as soon as this returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Whatever the reason for a failed read, the result is "<missing>" and the error text is dropped,
// so a comparison fails with a readable value.
std::string ReadFile(const fs::path& path) {
  std::string error;
  return platform::AtomicFile::Read(path, &error).value_or("<missing>");
}

// Sorted because directory iteration has no fixed order. Names starting with a dot are listed too,
// which is how leftover temporaries show up; subfolders are not entered.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Relies on LogLevel values rising with severity. An empty fragment matches every text, so passing
// "" asks whether anything at all was logged at that level or above.
bool LoggedAtLeast(const platform::LogCapture& log, platform::LogLevel level, std::string_view fragment) {
  return std::any_of(log.Entries().begin(), log.Entries().end(), [&](const auto& e) {
    return e.level >= level && e.text.find(fragment) != std::string::npos;
  });
}

// The two stores the game can run on, behind one interface for the tests that hold for both: files
// in the data folder and keys of the preference store.
enum class Where { DataFolder, Preferences };

// Put, Get and Forget reach the storage beneath the serializer, so tests can compare exact bytes
// instead of relying on a Save and Load that might share the same mistake.
class SerializerTest : public testing::TestWithParam<Where> {
 protected:
  SerializerTest() {
    if (GetParam() == Where::DataFolder) {
      // A subfolder rather than _dir itself, so that merely creating the save folder would already
      // be seen by NothingWritten.
      _serializer = std::make_unique<nuvo::PersistentSerializer>(_dir / "saves");
    } else {
      // The serializer works on the same store object that Put and Get use, so both sides see each
      // other's values at once.
      _serializer = std::make_unique<nuvo::PrefsSerializer>(&_prefs);
    }
  }

  nuvo::IDataSerializer& Serializer() { return *_serializer; }
  // Stores bytes under name as if an earlier run (or something else) had left them there.
  void Put(const std::string& name, const std::string& bytes) {
    if (GetParam() == Where::DataFolder) {
      fs::create_directories(_dir / "saves");
      WriteFile(_dir / "saves" / name, bytes);
    } else {
      _prefs.SetString(name, bytes);
      ASSERT_TRUE(_prefs.Save());
    }
  }
  // The raw bytes under a name or a moved-aside location.
  std::string Get(const std::string& where) {
    // A moved-aside document is named by its full path in the folder store and by a key in the
    // preference store; a plain name is looked up under "saves".
    if (GetParam() == Where::DataFolder)
      return ReadFile(where.starts_with("/") ? fs::path(where) : _dir / "saves" / where);
    return _prefs.HasKey(where) ? _prefs.GetString(where) : "<missing>";
  }
  // Expects the location reported by Load. In the folder store it goes to fs::remove as it is, so
  // a plain document name would be resolved against the working directory.
  void Forget(const std::string& where) {
    if (GetParam() == Where::DataFolder) {
      fs::remove(where);
    } else {
      _prefs.DeleteKey(where);
    }
  }
  // Nothing at all was written: no folder, no preference file.
  bool NothingWritten() { return Names(_dir.Path()).empty(); }

  // Declaration order matters: _prefs builds its path from _dir, and _serializer may point at
  // _prefs, so it comes last and is destroyed first.
  lktest::TempFolder _dir;
  platform::PreferenceStore _prefs{_dir / "prefs.json"};
  std::unique_ptr<nuvo::IDataSerializer> _serializer;
};

INSTANTIATE_TEST_SUITE_P(Stores, SerializerTest, testing::Values(Where::DataFolder, Where::Preferences),
                         [](const auto& param) {
                           // gtest passes a TestParamInfo, whose own param member holds the Where
                           // value. The returned text becomes part of the test name, so it must
                           // stay alphanumeric.
                           return param.param == Where::DataFolder ? "DataFolder" : "Preferences";
                         });

TEST_P(SerializerTest, NeverSavedNameIsMissingQuietlyAndCreatesNothing) {
  platform::LogCapture log;
  const auto loaded = Serializer().Load<CoinsRecord>("tkm.json");
  EXPECT_EQ(loaded.status, DataLoadStatus::Missing);
  EXPECT_FALSE(loaded.value.has_value());
  EXPECT_TRUE(loaded.message.empty());
  EXPECT_EQ(loaded.ValueOr(CoinsRecord{10}).c, 10);
  EXPECT_FALSE(Serializer().Exists("tkm.json"));
  // Deleting a name that was never stored must be as quiet as loading it, which the empty-fragment
  // log check below covers for both.
  Serializer().Delete("tkm.json");
  EXPECT_FALSE(LoggedAtLeast(log, platform::LogLevel::Warning, ""));
  EXPECT_TRUE(NothingWritten());
}

TEST_P(SerializerTest, SaveReplacesTheWholeCompactDocumentAndLoadReadsItBack) {
  const GameRecord game = savetest::SampleGame();
  ASSERT_TRUE(Serializer().Save(game, "gp.json", false));
  // Compares the stored text itself, so a save that appended or added whitespace would fail even
  // if it still loaded.
  EXPECT_EQ(Get("gp.json"), platform::ToJson(game));
  const auto loaded = Serializer().Load<GameRecord>("gp.json");
  ASSERT_EQ(loaded.status, DataLoadStatus::Loaded) << loaded.message;
  EXPECT_EQ(*loaded.value, game);

  ASSERT_TRUE(Serializer().Save(SwitchesRecord{}, "sts.json", false));
  EXPECT_EQ(Get("sts.json"), R"({"isBgmOn":true,"isSfxOn":true})");
  ASSERT_TRUE(Serializer().Save(SwitchesRecord{false, true}, "sts.json", false));
  EXPECT_EQ(Get("sts.json"), R"({"isBgmOn":false,"isSfxOn":true})");

  // Files may be pretty for people; the preference store always keeps one line.
  ASSERT_TRUE(Serializer().Save(CoinsRecord{12}, "tkm.json", true));
  // One check for both stores: a line break must be present for the data folder and absent for the
  // preferences.
  EXPECT_EQ(Get("tkm.json").find('\n') != std::string::npos, GetParam() == Where::DataFolder);
  EXPECT_EQ(Serializer().Load<CoinsRecord>("tkm.json").ValueOr({}).c, 12);

  Serializer().Delete("tkm.json");
  EXPECT_FALSE(Serializer().Exists("tkm.json"));
  EXPECT_EQ(Serializer().Load<CoinsRecord>("tkm.json").status, DataLoadStatus::Missing);
  EXPECT_TRUE(Serializer().Exists("gp.json"));
}

TEST_P(SerializerTest, MissingFieldsTakeTheDefaultsGiven) {
  Put("tkm.json", "{}");
  // An empty object is a usable document, so Load succeeds and fills c from the record passed in;
  // ValueOr's fallback would apply if there were no value.
  EXPECT_EQ(Serializer().Load<CoinsRecord>("tkm.json", CoinsRecord{10}).ValueOr({}).c, 10);
  Put("gp.json", R"({"modes":[{"id":"american"}]})");
  const auto game = Serializer().Load<GameRecord>("gp.json");
  ASSERT_TRUE(game.Loaded()) << game.message;
  // No defaults are passed here, so the 5 comes from the mode record's own initial value, even for
  // an element nested in a list.
  EXPECT_EQ(game.value->modes.at(0).maxLvlProgress, 5);
}

// Every document whose bytes are unusable as a whole is kept byte for byte under a new name,
// reported, and the name is free for the defaults; nothing crashes on the way.
TEST_P(SerializerTest, UnusableDocumentsAreKeptAsideAndDefaultsUsed) {
  // saveAfter: also save the defaults under the name and read them back (skipped for the long run
  // of cuts, where each save would only cost another flush to the device).
  auto check = [&](const auto& defaults, const std::string& bytes, const std::string& label, bool saveAfter) {
    using Record = std::decay_t<decltype(defaults)>;
    SCOPED_TRACE(label);
    Put("doc.json", bytes);
    platform::LogCapture log;
    const auto loaded = Serializer().Load<Record>("doc.json");
    EXPECT_EQ(loaded.status, DataLoadStatus::Bad);
    EXPECT_FALSE(loaded.value.has_value());
    EXPECT_FALSE(loaded.message.empty());
    ASSERT_FALSE(loaded.movedTo.empty()) << loaded.message;
    EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Warning, loaded.movedTo));
    EXPECT_EQ(Get(loaded.movedTo), bytes);
    EXPECT_FALSE(Serializer().Exists("doc.json"));
    if (saveAfter) {
      EXPECT_TRUE(Serializer().Save(defaults, "doc.json", false));
      EXPECT_EQ(Get(loaded.movedTo), bytes);
      EXPECT_EQ(Serializer().Load<Record>("doc.json").value, defaults);
    }
    Forget(loaded.movedTo);
  };

  const CoinsRecord coins{10};
  const std::vector<std::pair<std::string, std::string>> coinCases = {
      {"empty", ""},
      {"blank", " \n\t"},
      {"garbage", "coins: lots"},
      {"binary", std::string("\x00\xFF\x7F{\"c\"", 7)},
      {"null", "null"},
      {"array", "[10]"},
      {"beyond double", R"({"c":1e400})"},
      {"trailing", R"({"c":10}x)"},
      {"repeated key", R"({"c":10,"c":9999})"},
      {"deep arrays", std::string(100000, '[')},
      {"deep inside", R"({"c":10,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
  };
  for (const auto& [label, bytes] : coinCases) check(coins, bytes, label, true);

  const std::string good = platform::ToJson(savetest::SampleGame());
  for (std::size_t n = 0; n < good.size(); ++n)
    check(GameRecord{}, good.substr(0, n), "cut at " + std::to_string(n), false);
}

// A document with some unfit fields keeps every good one: only the bad ones take their defaults
// (an unfit list element is left out, a record its check refuses goes back to its defaults). The
// original is still kept aside byte for byte and reported, and the repaired record saves cleanly.
TEST_P(SerializerTest, ABadFieldAmongGoodOnesDefaultsOnlyThatField) {
  auto check = [&](const auto& expected, const std::string& bytes, const std::string& label, const char* problem) {
    using Record = std::decay_t<decltype(expected)>;
    SCOPED_TRACE(label);
    Put("doc.json", bytes);
    platform::LogCapture log;
    const auto loaded = Serializer().Load<Record>("doc.json");
    EXPECT_EQ(loaded.status, DataLoadStatus::Repaired);
    ASSERT_TRUE(loaded.Loaded());
    EXPECT_EQ(*loaded.value, expected);
    EXPECT_NE(loaded.message.find(problem), std::string::npos) << loaded.message;
    ASSERT_FALSE(loaded.movedTo.empty()) << loaded.message;
    EXPECT_EQ(Get(loaded.movedTo), bytes);
    EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Warning, loaded.movedTo));
    EXPECT_TRUE(Serializer().Save(*loaded.value, "doc.json", false));
    EXPECT_EQ(Serializer().Load<Record>("doc.json").status, DataLoadStatus::Loaded);
    Forget(loaded.movedTo);
  };
  check(CoinsRecord{10}, R"({"c":"10"})", "text coins", "c: expected integer");
  check(CoinsRecord{10}, R"({"c":true})", "flag coins", "c: expected integer");
  check(CoinsRecord{10}, R"({"c":-5})", "negative coins", "c: -5 is outside");
  check(CoinsRecord{10}, R"({"c":99999999999999999999})", "beyond int", "c: number is out of range");
  check(CoinsRecord{10}, R"({"c":10.5})", "fraction", "c: expected integer");
  check(SwitchesRecord{true, false}, R"({"isBgmOn":1,"isSfxOn":false})", "number for a flag", "isBgmOn");

  // One cuisine's bad level among good records: the rest of that cuisine and every other one stay.
  GameRecord game = savetest::SampleGame();
  std::string bytes = platform::ToJson(game);
  const std::string level = R"("lvl":2,)";
  bytes.replace(bytes.find(level), level.size(), R"("lvl":"2",)");
  GameRecord expected = game;
  expected.modes[0].lvl = 0;
  check(expected, bytes, "text level", "modes[0].lvl: expected integer");

  bytes = platform::ToJson(game);
  bytes.replace(bytes.find(R"("curLevel":2)"), 12, R"("curLevel":1.25)");
  expected = game;
  expected.modes[0].levelUps[1].curLevel = 0;
  check(expected, bytes, "fraction level", "modes[0].levelUps[1].curLevel");

  bytes = platform::ToJson(game);
  bytes.replace(bytes.find(R"("bacon")"), 7, "7");
  expected = game;
  expected.modes[0].unlockedIngreds = {"cheese"};
  check(expected, bytes, "a number among ingredient ids", "modes[0].unlockedIngreds[1]");

  check(GameRecord{{savetest::CuisineRecord{}, game.modes[1]}},
        R"({"modes":[{"id":"american","curLvlProgress":-1},)" + platform::ToJson(game.modes[1]) + "]}",
        "a cuisine its check refuses", "modes[0].curLvlProgress: -1 is outside");
}

// A preference holding a value of a kind the store cannot copy to another key stays where it is,
// and the serializer refuses to save over it.
TEST(DataSerializerTest, PreferenceThatCannotBeMovedAsideIsNeverOverwritten) {
  lktest::TempFolder dir;
  WriteFile(dir / "prefs.json", R"({"tkm.json":[1,2,3]})");
  platform::PreferenceStore prefs(dir / "prefs.json");
  nuvo::PrefsSerializer serializer(&prefs);
  platform::LogCapture log;
  const auto loaded = serializer.Load<CoinsRecord>("tkm.json");
  EXPECT_EQ(loaded.status, DataLoadStatus::Bad);
  EXPECT_TRUE(loaded.movedTo.empty());
  EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Error, "will not be overwritten"));
  EXPECT_FALSE(serializer.Save(CoinsRecord{10}, "tkm.json", false));
  // Reads the file rather than the store, showing that the refused save did not reach the disk
  // either.
  EXPECT_EQ(ReadFile(dir / "prefs.json"), R"({"tkm.json":[1,2,3]})");
}

// A store whose move aside can be made to fail, to pin the rule that an unusable document that
// cannot be kept elsewhere blocks saves under its name until it can.
class MemorySerializer : public nuvo::IDataSerializer {
 public:
  // The transparent comparator lets find and contains take a string_view directly. Indexing still
  // needs a std::string, and erase goes through an iterator from find.
  std::map<std::string, std::string, std::less<>> docs;
  bool moveFails = true;

 protected:
  bool WriteText(std::string_view path, std::string_view text, std::string*) override {
    docs[std::string(path)] = std::string(text);
    return true;
  }
  nuvo::StoredText ReadText(std::string_view path) override {
    const auto it = docs.find(path);
    if (it == docs.end()) return {};
    return {DataLoadStatus::Loaded, it->second, {}};
  }
  bool HasText(std::string_view path) override { return docs.contains(path); }
  bool RemoveText(std::string_view path, std::string*) override {
    if (const auto it = docs.find(path); it != docs.end()) docs.erase(it);
    return true;
  }
  // Copies before erasing, so the text exists under one of the two names throughout. Indexing by
  // path creates a missing entry, so the find that follows cannot return end.
  std::optional<std::string> MoveAside(std::string_view path, std::string* error) override {
    if (moveFails) {
      *error = "the storage is read-only";
      return std::nullopt;
    }
    const std::string aside = std::string(path) + ".bad";
    docs[aside] = docs[std::string(path)];
    docs.erase(docs.find(path));
    return aside;
  }
  std::string Describe(std::string_view path) override { return std::string(path); }
};

TEST(DataSerializerTest, SavesWaitUntilAnUnusableDocumentIsKeptElsewhere) {
  MemorySerializer store;
  store.docs["tkm.json"] = R"({"c":lots})";
  platform::LogCapture log;
  const auto loaded = store.Load<CoinsRecord>("tkm.json");
  EXPECT_EQ(loaded.status, DataLoadStatus::Bad);
  EXPECT_TRUE(loaded.movedTo.empty());
  EXPECT_TRUE(log.Contains("syntax error"));
  EXPECT_TRUE(log.Contains("the storage is read-only"));

  EXPECT_FALSE(store.Save(CoinsRecord{10}, "tkm.json"));
  EXPECT_EQ(store.docs["tkm.json"], R"({"c":lots})");
  EXPECT_TRUE(store.Save(CoinsRecord{10}, "sts.json"));  // other names are not held up

  store.moveFails = false;
  EXPECT_TRUE(store.Save(CoinsRecord{11}, "tkm.json"));
  EXPECT_EQ(store.docs["tkm.json.bad"], R"({"c":lots})");
  EXPECT_EQ(store.docs["tkm.json"], R"({"c":11})");
}

// An oversized file is damage and is kept aside. Anything else that cannot be read (a folder, a
// device, a pipe, a file without read permission) is no proof of damage: it is left exactly as it
// is, reported with its path, and never saved over in this run; a pipe never holds the start up
// and a device is never read without end.
TEST(DataSerializerTest, OversizedFilesAreKeptAsideAndUnreadableOnesLeftAlone) {
  lktest::TempFolder dir;
  nuvo::PersistentSerializer serializer(dir.Path());
  platform::LogCapture log;

  const std::string huge = "{\"c\":10,\"x\":\"" + std::string(nuvo::JsonSerializer::MaxDocumentBytes, 'x') + "\"}";
  WriteFile(dir / "tkm.json", huge);
  const auto big = serializer.Load<CoinsRecord>("tkm.json");
  EXPECT_EQ(big.status, DataLoadStatus::Bad);
  ASSERT_FALSE(big.movedTo.empty());
  EXPECT_EQ(fs::file_size(big.movedTo), huge.size());

  struct Case {
    const char* label;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }, "it is a folder"},
      {"an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "device, pipe or socket"},
      {"a pipe nobody writes", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "device, pipe"},
      {"no read permission",
       [](const fs::path& p) {
         WriteFile(p, R"({"c":514})");
         fs::permissions(p, fs::perms::none);
       },
       "permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path file = dir / "doc.json";
    c.make(file);
    if (std::string(c.label) == "no read permission" && ::access(file.c_str(), R_OK) == 0) {
      fs::remove(file);
      continue;  // running as root: every file can be read
    }
    const auto status = fs::symlink_status(file);
    const auto loaded = serializer.Load<CoinsRecord>("doc.json");
    EXPECT_EQ(loaded.status, DataLoadStatus::ReadError);
    EXPECT_NE(loaded.message.find(file.string()), std::string::npos) << loaded.message;
    EXPECT_NE(loaded.message.find(c.reason), std::string::npos) << loaded.message;
    EXPECT_TRUE(loaded.movedTo.empty());
    EXPECT_FALSE(serializer.Save(CoinsRecord{10}, "doc.json"));
    EXPECT_EQ(fs::symlink_status(file).type(), status.type()) << "left exactly as it was";
    EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Error, "doc.json"));
    if (!fs::is_symlink(file)) fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(file);
    // A new serializer (the next start) may save once the name is free again.
    nuvo::PersistentSerializer next(dir.Path());
    EXPECT_TRUE(next.Save(CoinsRecord{10}, "doc.json"));
    fs::remove(file);
  }
}

// A save that cannot be written says so, keeps the old document, leaves no temporary behind, and
// the same record saves once the cause is gone.
TEST(DataSerializerTest, FailedWritesAreReportedAndKeepTheOldDocument) {
  lktest::TempFolder dir;
  GameRecord game = savetest::SampleGame();
  // 500 entries of 30 characters make at least 15000 bytes, well past the 4096-byte cap set below,
  // so the write is sure to be cut short.
  game.modes[0].unlockedIngreds.assign(500, "an ingredient with a long name");
  const GameRecord before = game;

  // The data folder's place is taken by a regular file.
  WriteFile(dir / "plain", "not a folder");
  {
    nuvo::PersistentSerializer serializer(dir / "plain");
    platform::LogCapture log;
    EXPECT_FALSE(serializer.Save(game, "gp.json", false));
    EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Error, (dir / "plain").string()));
    EXPECT_EQ(ReadFile(dir / "plain"), "not a folder");
    EXPECT_EQ(game, before);
  }

  // The disk fills up halfway through the new document.
  nuvo::PersistentSerializer serializer(dir.Path());
  ASSERT_TRUE(serializer.Save(savetest::SampleGame(), "gp.json", false));
  const std::string old = ReadFile(dir / "gp.json");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Lowers the soft limit alone, which an ordinary process may raise again up to the untouched
  // hard limit.
  small.rlim_cur = 4096;
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with an error that the serializer can report.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  bool ok = true;
  {
    platform::LogCapture log;  // nothing reaches stderr while files are capped
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ok = serializer.Save(game, "gp.json", false);
    // The limit covers the whole process, so it is lifted before the checks, whose own output
    // might go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Error, "gp.json"));
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadFile(dir / "gp.json"), old);
  // "plain" remains from the first half of the test; any further name would be a temporary left by
  // the failed save.
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"gp.json", "plain"}));
  EXPECT_EQ(game, before);

  ASSERT_TRUE(serializer.Save(game, "gp.json", false));
  EXPECT_EQ(serializer.Load<GameRecord>("gp.json").value, before);
}

TEST(DataSerializerTest, PreferenceSaveThatCannotBeWrittenKeepsTheValueInMemory) {
  lktest::TempFolder dir;
  WriteFile(dir / "plain", "not a folder");
  // The parent of prefs.json is a regular file, so the preferences can never be written there.
  platform::PreferenceStore prefs(dir / "plain" / "prefs.json");
  nuvo::PrefsSerializer serializer(&prefs);
  platform::LogCapture log;
  EXPECT_FALSE(serializer.Save(CoinsRecord{40}, "tkm.json"));
  EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Error, "tkm.json"));
  // The failed save still updated the store in memory, so the running game keeps the 40 coins even
  // though Save returned false.
  EXPECT_EQ(serializer.Load<CoinsRecord>("tkm.json").ValueOr({}).c, 40);
  EXPECT_EQ(ReadFile(dir / "plain"), "not a folder");
}

TEST(DataSerializerTest, DataFolderNamesMustStayInsideIt) {
  lktest::TempFolder dir;
  nuvo::PersistentSerializer serializer(dir / "saves");
  for (const char* name : {"", ".", "..", "../tkm.json", "sub/tkm.json", "/tmp/tkm.json"}) {
    SCOPED_TRACE(name);
    platform::LogCapture log;
    EXPECT_FALSE(serializer.Save(CoinsRecord{}, name));
    const auto loaded = serializer.Load<CoinsRecord>(name);
    // A refused name reports ReadError, not Missing, so a caller can tell it from a document that
    // was never saved.
    EXPECT_EQ(loaded.status, DataLoadStatus::ReadError);
    EXPECT_TRUE(loaded.movedTo.empty());
    EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Error, "not a plain file name"));
  }
  // Not even "saves" was created. Looking at its parent also catches "../tkm.json", which would
  // have landed right here.
  EXPECT_TRUE(Names(dir.Path()).empty());
}

// Temporaries of interrupted saves are cleared when the document is next loaded, unless a live
// process may still be writing one.
TEST(DataSerializerTest, LoadClearsTemporariesOfInterruptedSaves) {
  lktest::TempFolder dir;
  nuvo::PersistentSerializer serializer(dir.Path());
  ASSERT_TRUE(serializer.Save(CoinsRecord{3}, "tkm.json"));
  // Obtains the id of a process that has certainly ended. The child leaves through _exit, which
  // skips the exit handlers and buffered output inherited from the test, and waitpid reaps it, as
  // an unreaped child would still hold its id.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  // Both must go: one names the dead child, the other this very process, which has no save under
  // way.
  const std::vector<std::string> stale = {".tkm.json.tmp-" + std::to_string(gone) + "-1",
                                          ".tkm.json.tmp-" + std::to_string(getpid()) + "-7"};
  // Each must stay for its own reason: process 1 is running, the second belongs to another
  // document, "x" is no process id, and the last is a kept-aside document rather than a temporary.
  const std::vector<std::string> kept = {".tkm.json.tmp-1-1", ".gp.json.tmp-" + std::to_string(gone) + "-1",
                                         ".tkm.json.tmp-x-1", "tkm.json.bad-20260101-000000"};
  for (const auto& name : stale) WriteFile(dir / name, "{\"c\":");
  for (const auto& name : kept) WriteFile(dir / name, "{\"c\":");

  // The cut-off temporaries do not disturb the result: the saved 3 is returned, and the folder is
  // left with the four kept names plus tkm.json.
  EXPECT_EQ(serializer.Load<CoinsRecord>("tkm.json").ValueOr({}).c, 3);
  std::vector<std::string> expected = kept;
  expected.push_back("tkm.json");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.Path()), expected);
}

TEST(DataSerializerTest, CrossPlatformSerializerPicksTheStoreOfThePlatform) {
  platform::LogCapture log;
  // Overrides the platform for the whole process, so the test has to reset it at the end or later
  // tests would see WebGL.
  platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::LinuxPlayer);
  const auto desktop = nuvo::CrossPlatformSerializer::Create();
  // dynamic_cast gives null for any other serializer type, so this checks which store was chosen
  // without using it.
  EXPECT_NE(dynamic_cast<nuvo::PersistentSerializer*>(desktop.get()), nullptr);
  EXPECT_TRUE(LoggedAtLeast(log, platform::LogLevel::Info, "LinuxPlayer"));
  for (const auto phone : {platform::RuntimePlatform::Android, platform::RuntimePlatform::IPhonePlayer}) {
    platform::PlatformInfo::SetCurrent(phone);
    const auto serializer = nuvo::CrossPlatformSerializer::Create();
    EXPECT_NE(dynamic_cast<nuvo::PersistentSerializer*>(serializer.get()), nullptr);
  }
  platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::WebGL);
  const auto web = nuvo::CrossPlatformSerializer::Create();
  EXPECT_NE(dynamic_cast<nuvo::PrefsSerializer*>(web.get()), nullptr);
  platform::PlatformInfo::ResetCurrent();
}

}  // namespace
