#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Services.h"
#include "platform/device/Clock.h"
#include "platform/storage/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFile;

using test_support::WriteFile;

// Directory iteration has no defined order, so the names are sorted to make comparison with a
// fixed list possible.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A failed read and an empty document both come back as "". Tests that must tell them apart call
// `AtomicFile::Read` directly.
std::string ReadOrEmpty(const fs::path& p) {
  std::string error;
  return AtomicFile::Read(p, &error).value_or("");
}

TEST(AtomicFileTest, WriteReplacesTheWholeDocumentAndLeavesNoTemporary) {
  lktest::TempFolder dir;
  const fs::path doc = dir / "gp.json";
  // Starts non-empty so that the check after the write proves success clears the message.
  std::string error = "stale";
  ASSERT_TRUE(AtomicFile::Write(doc, R"({"long":"first version"})", &error)) << error;
  EXPECT_TRUE(error.empty());
  ASSERT_TRUE(AtomicFile::Write(doc, "{}", &error)) << error;
  EXPECT_EQ(ReadOrEmpty(doc), "{}");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"gp.json"});

  ASSERT_TRUE(AtomicFile::Write(doc, "", &error)) << error;  // an empty document is still a document
  auto text = AtomicFile::Read(doc, &error);
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->empty());
}

TEST(AtomicFileTest, FailedWritesKeepWhatWasThereAndSayWhy) {
  lktest::TempFolder dir;
  WriteFile(dir / "plain-file", "not a folder");
  fs::create_directories(dir / "busy" / "inner");
  WriteFile(dir / "busy" / "inner" / "keep.txt", "kept");

  struct Case {
    fs::path target;
    std::string reason;  // words the message must contain
  };
  // Each target fails at a different stage: the parent is a regular file, the parent is absent, or
  // the target itself is a folder that holds something.
  const std::vector<Case> cases = {
      {dir / "plain-file" / "gp.json", "not a folder"},
      {dir / "missing-folder" / "gp.json", "does not exist"},
      {dir / "busy", "replacing the old file failed"},  // a folder in the way: the rename fails
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(c.target, "new", &error)) << c.target;
    // The message has to name the full target path as well as the reason.
    EXPECT_NE(error.find(c.target.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_EQ(ReadOrEmpty(dir / "busy" / "inner" / "keep.txt"), "kept");
  EXPECT_EQ(ReadOrEmpty(dir / "plain-file"), "not a folder");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"busy", "plain-file"}));  // no temporary left
}

// The storage refuses the bytes halfway (as a full disk does): the error says so, the old document
// is untouched and the partial temporary is gone.
TEST(AtomicFileTest, WriteRefusedHalfwayKeepsTheOldDocument) {
  lktest::TempFolder dir;
  const fs::path doc = dir / "tkm.json";
  const std::string old = R"({"coins":125})";
  WriteFile(doc, old);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, which is what lets an unprivileged
  // process raise the soft one again afterwards.
  small.rlim_cur = 4096;
  // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write call fails with an error instead, and that is the path under test.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // 100000 bytes against a limit of 4096 means the write starts well and is refused partway.
  const bool ok = AtomicFile::Write(doc, std::string(100000, 'x'), &error);
  // Limit and signal handler are restored before the expectations, so a failing check cannot leave
  // later tests running under the small limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(ok);
  EXPECT_NE(error.find("writing failed"), std::string::npos) << error;
  EXPECT_NE(error.find("larger than allowed"), std::string::npos) << error;
  EXPECT_EQ(ReadOrEmpty(doc), old);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"tkm.json"});
}

// The process dies in the middle of a save (killed by the file-size signal while writing): the
// old document is what a restart reads, and the next save succeeds over the leftovers.
TEST(AtomicFileTest, SaveInterruptedByTheProcessDyingKeepsTheOldDocument) {
  lktest::TempFolder dir;
  const fs::path doc = dir / "gp.json";
  const std::string old = R"([{"isUnlocked":true,"curLvlProgress":3}])";
  WriteFile(doc, old);

  // The statement runs in a child process, so the limit and the signal setting never reach the
  // test process. The default action is set explicitly to make the oversized write fatal. Reaching
  // `std::exit(0)` would mean the write survived, and the expected death by signal would then fail
  // the test.
  EXPECT_EXIT(
      {
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        signal(SIGXFSZ, SIG_DFL);
        std::string error;
        AtomicFile::Write(doc, std::string(100000, 'y'), &error);
        std::exit(0);
      },
      testing::KilledBySignal(SIGXFSZ), "");

  // The listing is not compared here, since a killed process gets no chance to remove its
  // temporary.
  EXPECT_EQ(ReadOrEmpty(doc), old);
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(doc, "[]", &error)) << error;
  EXPECT_EQ(ReadOrEmpty(doc), "[]");
}

TEST(AtomicFileTest, ReadTellsMissingFromUnreadable) {
  lktest::TempFolder dir;
  std::string error = "stale";
  // A missing document gives no value and an empty error, while an unreadable one gives no value
  // and a message. Callers can use that to tell a first run from a real failure.
  EXPECT_FALSE(AtomicFile::Read(dir / "never-saved.json", &error).has_value());
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(Names(dir.Path()).empty());  // reading creates nothing

  EXPECT_FALSE(AtomicFile::Read(dir.Path(), &error).has_value());  // a folder is no document
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST(AtomicFileTest, MoveAsideKeepsTheBadDocumentUnderAFreeName) {
  const platform::Services services;  // the pinned clock ends with the test
  lktest::TempFolder dir;
  const fs::path doc = dir / "gp.json";
  // 2026-12-23 06:15:02 local time.
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 23;
  when.tm_hour = 6;
  when.tm_min = 15;
  when.tm_sec = 2;
  when.tm_isdst = -1;
  const auto pinned = std::chrono::system_clock::from_time_t(std::mktime(&when));
  platform::Clock::SetSource([pinned] { return pinned; });

  std::vector<fs::path> asides;
  for (const char* text : {"{broken", "[also broken", "third"}) {
    WriteFile(doc, text);
    std::string error;
    const auto aside = AtomicFile::MoveAside(doc, &error);
    ASSERT_TRUE(aside.has_value()) << error;
    asides.push_back(*aside);
    EXPECT_EQ(ReadOrEmpty(*aside), text);
    EXPECT_FALSE(fs::exists(doc));
  }

  EXPECT_EQ(asides[0], dir / "gp.json.bad-20261223-061502");
  EXPECT_EQ(asides[1], dir / "gp.json.bad-20261223-061502-1");
  EXPECT_EQ(asides[2], dir / "gp.json.bad-20261223-061502-2");

  std::string error;
  EXPECT_FALSE(AtomicFile::MoveAside(doc, &error).has_value());
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

}  // namespace
