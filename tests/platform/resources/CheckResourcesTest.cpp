// The build's check that every resource a required list names exists (tools/check_resources.py), run
// on a small built folder made here.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/storage/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

using test_support::WriteFile;

struct CheckRun {
  int exitCode = -1;
  std::string output;
};

// Runs the check on root with the given lists; its exit code and everything it printed.
CheckRun Check(const fs::path& root, const std::vector<fs::path>& lists, const fs::path& stamp) {
  std::string command = std::string("'") + LK_PYTHON + "' '" + LK_CHECK_RESOURCES + "' --root '" + root.string() +
                        "' --stamp '" + stamp.string() + "'";
  for (const fs::path& list : lists) command += " '" + list.string() + "'";
  command += " 2>&1";
  CheckRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class CheckResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"sandbox/bun_top.png", "sandbox/star_1.png", "sandbox/star_2.png", "sandbox/star_4.png",
                             "config/game.json", "fonts/ComicNeue-Bold.otf", "audio/tap.wav"})
      WriteFile(_built / file, "x");
  }

  lktest::TempFolder _built;
  lktest::TempFolder _lists;
};

TEST_F(CheckResourcesTest, PassesWhenEveryNamedResourceExists) {
  WriteFile(_lists / "sandbox.txt",
            "# what the Sandbox loads\n"
            "sandbox/bun_top\n"
            "\n"
            "sandbox/star_{1..2}   # two frames\n"
            "fonts/ComicNeue-Bold.otf\n");
  WriteFile(_lists / "generated.json", R"({"resources": ["config/game", "audio/tap"]})");
  const fs::path stamp = _lists / "checked";
  const CheckRun run = Check(_built.Path(), {_lists / "sandbox.txt", _lists / "generated.json"}, stamp);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;
  EXPECT_TRUE(fs::exists(stamp));
}

TEST_F(CheckResourcesTest, FailsNamingEachMissingResourceAndWhereItWasNamed) {
  struct Case {
    const char* file;
    const char* text;
    std::vector<std::string> expected;  // each must appear in the output
  };
  const std::vector<Case> cases = {
      {"a.txt", "sandbox/bun_top\nsandbox/tomato\n", {"a.txt:2: missing resource \"sandbox/tomato\""}},
      // A range names every frame; only the absent one is reported.
      {"b.txt", "sandbox/star_{1..4}\n", {"b.txt:1: missing resource \"sandbox/star_3\""}},
      // With an extension the file must be that one: a font is no PNG.
      {"c.txt", "fonts/ComicNeue-Bold.ttf\nsandbox/bun_top.png\n", {"c.txt:1: missing resource \"fonts/ComicNeue-Bold.ttf\""}},
      {"d.json", R"(["config/game", "config/missing"])", {"d.json: missing resource \"config/missing\""}},
      {"e.txt", "../outside\n/abs/path\n", {"e.txt:1: \"../outside\"", "e.txt:2: \"/abs/path\"", "a resource path is relative"}},
      {"f.json", R"({"resources": "sandbox/bun_top"})", {"f.json: expected an array of resource paths"}},
      {"g.json", R"(["sandbox/bun_top",)", {"g.json: not JSON"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(_lists / c.file, c.text);
    const fs::path stamp = _lists / (std::string(c.file) + ".checked");
    const CheckRun run = Check(_built.Path(), {_lists / c.file}, stamp);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const std::string& fragment : c.expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(stamp));  // the build runs the check again next time
  }
  // A missing star_3 is the only problem in b.txt: present frames are not reported.
  const CheckRun run = Check(_built.Path(), {_lists / "b.txt"}, _lists / "b.checked");
  EXPECT_NE(run.output.find("1 problem(s)"), std::string::npos) << run.output;
}

TEST_F(CheckResourcesTest, FailsWithoutABuiltFolderOrWithAnUnreadableList) {
  const CheckRun noRoot = Check(_built / "nothing", {}, _lists / "checked");
  EXPECT_EQ(noRoot.exitCode, 1);
  EXPECT_NE(noRoot.output.find("no built asset folder"), std::string::npos) << noRoot.output;

  const CheckRun noList = Check(_built.Path(), {_lists / "absent.txt"}, _lists / "checked");
  EXPECT_EQ(noList.exitCode, 1);
  EXPECT_NE(noList.output.find("absent.txt: cannot read"), std::string::npos) << noList.output;
}

}  // namespace
