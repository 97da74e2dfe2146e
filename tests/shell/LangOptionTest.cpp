#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

// --lang takes a language code of 2 or 3 lower-case letters; anything else ends the run with
// status 2 and one line.
TEST(LangOptionTest, ALanguageCodeIsTakenAndAnythingElseRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"fr", true},  {"ast", true},    {"EN", false}, {"e", false}, {"engl", false},
      {"e1", false}, {"pt_BR", false}, {"", false},   {"../x", false},
  };
  for (const auto& [code, ok] : cases) {
    const std::vector<const char*> argv = {"little-kitchen", "--lang", code};
    LaunchOptions options;
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> exit = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, out, err);
    if (ok) {
      EXPECT_EQ(exit, std::nullopt) << code << ": " << err.str();
      EXPECT_EQ(options.lang, code);
    } else {
      EXPECT_EQ(exit, CommandLine::kExitBadInput) << code;
      EXPECT_EQ(err.str(), std::string("little-kitchen: --lang: '") + code +
                               "' is not a language code of 2 or 3 lower-case letters (e.g. en) (see --help)\n");
    }
  }
  LaunchOptions options;
  const char* argv[] = {"little-kitchen"};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(CommandLine::Parse(1, argv, options, out, err), std::nullopt);
  EXPECT_EQ(options.lang, "") << "no --lang: the system's language";
}

}  // namespace
}  // namespace app
