// A process that saves in a loop is killed at random moments, hundreds of times. After every kill
// the document must read back whole, holding the last counter the process reported saved or the
// one after it (saved but not yet reported), and no temporary file may be left over.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/PersistentSerializer.h"
#include "core/SaveRecords.h"
#include "platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A sanitized helper takes several times longer to start, so the sanitizer build kills it fewer
// times; the plain build makes the full count.
#if defined(__SANITIZE_ADDRESS__)
#define LK_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LK_SANITIZED_BUILD 1
#endif
#endif
#ifdef LK_SANITIZED_BUILD
constexpr int kRuns = 200;
#else
constexpr int kRuns = 300;
#endif

// The helper process with its standard output on a pipe; killed and reaped when dropped.
class SaveLoop {
 public:
  explicit SaveLoop(const fs::path& folder) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    // posix_spawn rather than fork: it does not copy this (large, sanitized) process first.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string program = LK_SAVE_LOOP_PATH;
    const std::string where = folder.string();
    char* const args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(where.c_str()), nullptr};
    if (::posix_spawn(&_pid, program.c_str(), &actions, nullptr, args, environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    _out = fds[0];
  }
  ~SaveLoop() {
    Kill();
    if (_out >= 0) ::close(_out);
  }
  SaveLoop(const SaveLoop&) = delete;
  SaveLoop& operator=(const SaveLoop&) = delete;

  bool Started() const { return _pid > 0 && _out >= 0; }

  // The next whole line of output; false at the end of the output.
  bool ReadLine(std::string* line) {
    for (;;) {
      if (const auto end = _buffer.find('\n'); end != std::string::npos) {
        *line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return true;
      }
      char chunk[4096];
      const ssize_t n = ::read(_out, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      _buffer.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // SIGKILL, then waits for the process to be gone; true when the kill is what ended it.
  bool Kill() {
    if (_pid <= 0) return false;
    ::kill(_pid, SIGKILL);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t _pid = -1;
  int _out = -1;
  std::string _buffer;
};

TEST(SaveCrashTest, KilledSavesLeaveTheOldOrTheNewDocument) {
  lktest::TempFolder dir;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayUs(0, 6000);
  long long expected = 0;  // the counter the document holds before each run
  int leftTemporaries = 0;

  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    SaveLoop loop(dir.Path());
    ASSERT_TRUE(loop.Started());
    std::string line;
    ASSERT_TRUE(loop.ReadLine(&line)) << "the helper ended before it was ready";
    ASSERT_EQ(line, "ready " + std::to_string(expected));

    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_TRUE(loop.Kill()) << "the helper ended on its own";
    long long reported = expected;
    while (loop.ReadLine(&line)) reported = std::stoll(line);

    for (const auto& entry : fs::directory_iterator(dir.Path()))
      if (entry.path().filename() != "counter.json") ++leftTemporaries;

    nuvo::PersistentSerializer serializer(dir.Path());
    const auto loaded = serializer.Load<savetest::CounterRecord>("counter.json");
    if (reported == 0 && loaded.status == nuvo::DataLoadStatus::Missing) continue;  // killed before the first save
    ASSERT_EQ(loaded.status, nuvo::DataLoadStatus::Loaded) << loaded.message;
    const long long counter = loaded.value->counter;
    EXPECT_TRUE(counter == reported || counter == reported + 1) << counter << " after " << reported;
    EXPECT_EQ(loaded.value->padding.size(), 20000U);
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.path().filename(), "counter.json");
    expected = counter;
  }
  // Some kills must have landed inside a save, or the test proved nothing.
  EXPECT_GT(leftTemporaries, 0);
  RecordProperty("kills_inside_a_save", leftTemporaries);
  RecordProperty("saves", static_cast<int>(expected));
}

}  // namespace
