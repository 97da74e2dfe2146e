// Runs the real game executable with a table of command lines, each with its own data folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What one run of the executable left behind. The status stays -1 when there is no normal exit
// code to report, so it cannot be mistaken for success or for a refusal.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as empty text, so a missing document shows up as a failed
// comparison in the caller.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Wraps text in single quotes so that the shell takes it literally. A quote inside closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct ExecutableTest : ::testing::Test {
  fs::path folder;  // a fresh temporary folder per test, removed afterwards

  void SetUp() override {
    // Shared by all tests in the process, and joined with the process id so that parallel test
    // processes get different folders.
    static int counter = 0;
    folder = fs::temp_directory_path() /
             ("lk-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs `prefix little-kitchen args` in a shell; prefix sets the environment.
  Outcome Run(const std::string& args, const std::string& prefix = "") const {
    // Each run overwrites these two files, so both are read back into the Outcome before
    // returning.
    const fs::path out = folder / "stdout.txt";
    const fs::path err = folder / "stderr.txt";
    // The prefix and args go in unquoted so that the shell can split them, which leaves callers to
    // quote any path they put there. Input comes from /dev/null, so the game cannot wait for a
    // terminal.
    const std::string command = prefix + Quote(LK_EXECUTABLE) + " " + args + " >" + Quote(out.string()) + " 2>" +
                                Quote(err.string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    Outcome o;
    // std::system gives a wait status, not the exit code itself, so the code has to be extracted,
    // and that is valid just for a normal exit.
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    o.out = ReadAll(out);
    o.err = ReadAll(err);
    return o;
  }
};

TEST_F(ExecutableTest, GoodCommandLinesRunAndReport) {
  struct Case {
    const char* args;
    const char* prefix;
    const char* out;  // stdout contains this
    const char* err;  // stderr is exactly this
  };
  // Kept in a variable because the table stores a pointer into it, which must stay valid through
  // the loop.
  const std::string version = std::string("little-kitchen ") + LK_VERSION + "\n";
  // Without a frame count a headless run does 300 frames, enough to go from Splash to Menu, while
  // 120 frames still end in Splash. The env prefix removes both display variables, which forces
  // the fallback to headless and its notice.
  const Case cases[] = {
      {"--headless --frames 120", "", "ran 120 frames in scene Splash\n", ""},
      {"--headless", "", "ran 300 frames in scene Menu\n", ""},
      {"--headless --scene Empty --frames 3 --seed 42 --size 640x480", "", "ran 3 frames in scene Empty\n", ""},
      {"--frames 2", "env -u DISPLAY -u WAYLAND_DISPLAY ", "ran 2 frames in scene Splash\n",
       "no display found: running headless\n"},
      {"--version", "", version.c_str(), ""},
      {"--help", "", "--data-dir DIR", ""},
  };
  for (const Case& c : cases) {
    const fs::path data = folder / "data";
    const Outcome o = Run(std::string(c.args) + " --data-dir " + Quote(data.string()), c.prefix);
    EXPECT_EQ(o.status, 0) << c.args << "\n" << o.err;
    EXPECT_NE(o.out.find(c.out), std::string::npos) << c.args << ": " << o.out;
    // Compared as a whole, so an unexpected warning fails the case even when the status is 0.
    EXPECT_EQ(o.err, c.err) << c.args;
    // The next case then starts as a new player again.
    fs::remove_all(data);
  }
}

TEST_F(ExecutableTest, BadInputEndsWithOneLineAndStatusTwoAndWritesNothing) {
  struct Case {
    const char* args;
    const char* says;  // the one line on stderr contains this
  };
  const Case cases[] = {
      {"--bogus", "--help"},
      {"--scene Nope", "unknown scene 'Nope' (known: Splash, Menu, Select, Game, Sandbox, Empty, CharList, CharBuilder)"},
      {"--size 12x", "--size: '12x' is not WxH"},
      {"--size 0x100", "--size: '0x100' is not WxH"},
      {"--seed -1", "--seed: '-1' is not a whole number"},
      {"--seed abc", "--seed: 'abc' is not a whole number"},
      {"--frames 0", "--frames: '0' is not a whole number from 1 up"},
      {"--windowed --fullscreen", "excludes"},
      {"--headless extra", "extra"},
      {"--screenshot /no-such-lk-folder/shot.png", "--screenshot: '/no-such-lk-folder/shot.png': no folder /no-such-lk-folder"},
      {"--screenshot /tmp", "--screenshot: '/tmp': it is a folder"},
      {"--mistakes 0.5", "--mistakes requires --autoplay"},
      {"--shop", "--shop requires --autoplay"},
      {"--autoplay --mistakes 2", "--mistakes: '2' is not a share from 0 to 1"},
      {"--autoplay --mistakes nan", "--mistakes: 'nan' is not a share"},
      {"--seed 18446744073709551616", "--seed: '18446744073709551616' is not a whole number"},
      {"--rounds 0", "--rounds: '0' is not a whole number from 1 up"},
      {"--cuisine Martian", "--cuisine: 'Martian' is not a cuisine id"},
      {"--scene Game --cuisine martian", "unknown cuisine 'martian' (known: american, chinese, japanese, mexican)"},
  };
  for (const Case& c : cases) {
    const fs::path data = folder / "data";
    const Outcome o = Run(std::string(c.args) + " --headless --data-dir " + Quote(data.string()));
    EXPECT_EQ(o.status, 2) << c.args;
    EXPECT_EQ(o.err.rfind("little-kitchen: ", 0), 0U) << c.args << ": " << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << ": " << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << c.args << ": not one line: " << o.err;
    EXPECT_TRUE(o.out.empty()) << c.args << ": " << o.out;
    EXPECT_FALSE(fs::exists(data)) << c.args << ": the data folder was made";
  }
}

TEST_F(ExecutableTest, AHeadlessScreenshotIsAPngOfTheScreenSize) {
  const fs::path shot = folder / "shot.png";
  const Outcome o = Run("--headless --frames 2 --size 320x200 --screenshot " + Quote(shot.string()) +
                        " --data-dir " + Quote((folder / "data").string()));
  ASSERT_EQ(o.status, 0) << o.err;
  const std::string png = ReadAll(shot);
  // The width and height end at byte 24: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
  // then 4 for each number. Stopping here keeps the reads below inside the string.
  ASSERT_GE(png.size(), 24U);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // Reads four bytes with the highest first, as PNG stores its numbers. The bytes 0, 0, 1, 64 give
  // 1 * 256 + 64 = 320. The cast keeps bytes above 127 from turning negative and spoiling the
  // higher bits.
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
    return v;
  };
  EXPECT_EQ(be32(16), 320U);  // the header chunk's width and height
  EXPECT_EQ(be32(20), 200U);
}

TEST_F(ExecutableTest, AFirstStartWritesANewPlayersDocumentsAndALaterOneKeepsThem) {
  const fs::path data = folder / "data";
  ASSERT_EQ(Run("--headless --frames 2 --data-dir " + Quote(data.string())).status, 0);
  // The whole text is compared, so key order and spacing are part of what is checked.
  EXPECT_EQ(ReadAll(data / "tkm.json"), R"({"c":10})");
  EXPECT_EQ(ReadAll(data / "sts.json"), R"({"isBgmOn":true,"isSfxOn":true})");
  // Kept for the comparison after the second start. Here it is searched just for an entry per
  // cuisine.
  const std::string progress = ReadAll(data / "gp.json");
  for (const char* cuisine : {"american", "chinese", "japanese", "mexican"})
    EXPECT_NE(progress.find(std::string(R"({"id":")") + cuisine + "\""), std::string::npos) << cuisine;

  // Both edits differ from a new player's values, so a second start that wrote the defaults again
  // would be noticed.
  std::ofstream(data / "tkm.json", std::ios::trunc) << R"({"c":321})";
  std::ofstream(data / "sts.json", std::ios::trunc) << R"({"isBgmOn":false,"isSfxOn":true})";
  ASSERT_EQ(Run("--headless --frames 2 --data-dir " + Quote(data.string())).status, 0);
  EXPECT_EQ(ReadAll(data / "tkm.json"), R"({"c":321})");
  EXPECT_EQ(ReadAll(data / "sts.json"), R"({"isBgmOn":false,"isSfxOn":true})");
  // A short second run must leave the progress document unchanged, byte for byte.
  EXPECT_EQ(ReadAll(data / "gp.json"), progress);
}

// A first start asks the child nothing, so the bot plays through from an empty data folder, the whole
// game or one kitchen, and what the rounds earned is saved.
TEST_F(ExecutableTest, AFirstStartAutoplayedPlaysItsRoundsAndSavesThem) {
  const char* cases[] = {"--headless --autoplay --rounds 2", "--headless --scene Game --cuisine mexican --autoplay --rounds 1"};
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    const fs::path data = folder / "data";
    fs::remove_all(data);
    const Outcome o = Run(std::string(args) + " --seed 5 --data-dir " + Quote(data.string()));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("in scene Game"), std::string::npos) << o.out;
    const std::string coins = ReadAll(data / "tkm.json");
    EXPECT_NE(coins, R"({"c":10})") << "the rounds' takings were banked";
    EXPECT_NE(ReadAll(data / "gp.json").find(R"("curLvlProgress")"), std::string::npos);
  }
}

// A second copy of the game on the same data folder says so in one line, exits with status 3 and
// touches nothing; once the first is killed, its lock is gone and the next start plays.
TEST_F(ExecutableTest, ASecondGameOnTheSameFolderIsRefusedAndAKilledOneNeverBlocks) {
  const fs::path data = folder / "data";
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    // Idle after its start, so whatever the folder holds afterwards is what it left.
    ::freopen("/dev/null", "w", stdout);
    ::execl(LK_EXECUTABLE, LK_EXECUTABLE, "--headless", "--scene", "Menu", "--frames", "4000000000", "--data-dir",
            data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  for (int i = 0; i < 1000 && !fs::exists(data / "gp.json"); ++i) ::usleep(10'000);
  ASSERT_TRUE(fs::exists(data / "gp.json"));
  const auto stamp = [&] {
    std::string all;
    for (const auto& e : fs::directory_iterator(data))
      all += e.path().filename().string() + "=" + ReadAll(e.path()) + "@" +
             std::to_string(fs::last_write_time(e.path()).time_since_epoch().count()) + ";";
    return all;
  };
  // Its start is over once the folder holds still for half a second (a loaded or sanitizer build
  // may still be writing its first documents well after gp.json appears).
  std::string before = stamp();
  for (int i = 0; i < 40; ++i) {
    ::usleep(500'000);
    const std::string now = stamp();
    if (now == before) break;
    before = now;
  }
  const Outcome second = Run("--headless --frames 2 --data-dir " + Quote(data.string()));
  EXPECT_EQ(second.status, 3);
  EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
  EXPECT_NE(second.err.find(data.string()), std::string::npos) << second.err;
  EXPECT_EQ(second.err.find('\n'), second.err.size() - 1) << second.err;
  EXPECT_TRUE(second.out.empty()) << second.out;
  EXPECT_EQ(stamp(), before);

  ::kill(first, SIGKILL);
  int raw = 0;
  ::waitpid(first, &raw, 0);
  EXPECT_EQ(Run("--headless --frames 2 --data-dir " + Quote(data.string())).status, 0);
}

TEST_F(ExecutableTest, ADataFolderThatCannotBeMadeIsRefused) {
  // A regular file stands where the parent folder should be, so creating the data folder below it
  // fails whatever rights the user has.
  const fs::path file = folder / "file";
  std::ofstream(file) << "a regular file";
  const Outcome o = Run("--headless --frames 1 --data-dir " + Quote((file / "data").string()));
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err.rfind("little-kitchen: ", 0), 0U) << o.err;
  // The message names the folder that was asked for, so the user can see which path to correct.
  EXPECT_NE(o.err.find((file / "data").string()), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
  EXPECT_TRUE(o.out.empty()) << o.out;
  // The file in the way must not be replaced or emptied in an attempt to make room for the folder.
  EXPECT_EQ(ReadAll(file), "a regular file");
}

}  // namespace
