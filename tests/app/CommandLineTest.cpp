#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

TEST(CommandLineTest, SizeIsWxHWithBothSidesInRange) {
  // Both ends of the range, 64 and 16384, are accepted, and the values next to them, 63 and 16385,
  // are refused. The rest fixes the form: a small x, no sign, no space and nothing after the
  // second number. The very long number must be refused as too large, not wrapped into range.
  const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
      {"1280x720", std::pair{1280, 720}}, {"64x64", std::pair{64, 64}}, {"16384x16384", std::pair{16384, 16384}},
      {"63x720", std::nullopt},           {"1280x16385", std::nullopt}, {"0x100", std::nullopt},
      {"12x", std::nullopt},              {"x720", std::nullopt},       {"1280", std::nullopt},
      {"1280X720", std::nullopt},         {"1280x720x2", std::nullopt}, {" 1280x720", std::nullopt},
      {"+1280x720", std::nullopt},        {"-64x64", std::nullopt},     {"99999999999999999999x64", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(CommandLine::ParseSize(text), expected) << text;
}

TEST(CommandLineTest, SeedIsANonNegativeIntegerThatFitsSixtyFourBits) {
  // The largest accepted value is 2^64 - 1, and one more is refused instead of wrapping to zero.
  // Signs and leading spaces are listed because common library conversions would let them through.
  const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
      {"0", 0U},
      {"42", 42U},
      {"18446744073709551615", 18446744073709551615U},
      {"18446744073709551616", std::nullopt},
      {"-1", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"1e3", std::nullopt},
      {" 1", std::nullopt},
      {"+1", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(CommandLine::ParseSeed(text), expected) << text;
  EXPECT_EQ(CommandLine::ParseFrames("0"), std::nullopt) << "a run of no frames is refused";
  EXPECT_EQ(CommandLine::ParseFrames("120"), 120U);
}

TEST(CommandLineTest, TheBotsShareOfMistakesAndCuisineIdsAreChecked) {
  // A share lies from 0 to 1 inclusive, in plain decimal form. A point needs digits on both sides,
  // so ".5" and "5." are refused, and so are exponents and "nan", which a general float parser
  // would take.
  const std::pair<const char*, std::optional<float>> shares[] = {
      {"0", 0.0F}, {"1", 1.0F}, {"0.25", 0.25F}, {"1.0", 1.0F}, {"1.01", std::nullopt}, {"-0.1", std::nullopt},
      {".5", std::nullopt}, {"5.", std::nullopt}, {"1e-1", std::nullopt}, {"", std::nullopt}, {"0.1.2", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const auto& [text, expected] : shares) EXPECT_EQ(CommandLine::ParseShare(text), expected) << text;
  for (const char* id : {"american", "ice_cream", "k2"}) EXPECT_TRUE(CommandLine::IsCuisineId(id)) << id;
  // Covers capitals, path characters, spaces, dashes, the empty text and an overlong name. An id
  // is made of small letters, digits and underscores.
  for (const char* id : {"", "American", "../x", "a b", "a-b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
    EXPECT_FALSE(CommandLine::IsCuisineId(id)) << id;
}

TEST(CommandLineTest, ParsedValuesLandInTheOptions) {
  const std::vector<const char*> argv = {"little-kitchen", "--data-dir", "/tmp/x", "--scene", "Empty", "--headless",
                                         "--frames", "7", "--seed", "9", "--fullscreen", "--size", "800x600",
                                         "--verbose", "--cuisine", "mexican", "--autoplay", "--mistakes", "0.25",
                                         "--rounds", "3", "--pause-at", "40", "--promo-url", "http://127.0.0.1:8000"};
  LaunchOptions options;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, out, err), std::nullopt)
      << err.str();
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.scene, "Empty");
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 7U);
  EXPECT_EQ(options.seed, 9U);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(options.width, 800);
  EXPECT_EQ(options.height, 600);
  EXPECT_TRUE(options.verbose);
  EXPECT_EQ(options.cuisine, "mexican");
  EXPECT_TRUE(options.autoplay);
  EXPECT_FLOAT_EQ(options.mistakes, 0.25F);
  EXPECT_EQ(options.rounds, 3U);
  EXPECT_EQ(options.pauseAt, 40U);
  EXPECT_EQ(options.promoUrl, "http://127.0.0.1:8000");
  EXPECT_TRUE(out.str().empty());
  EXPECT_TRUE(err.str().empty());
}

TEST(CommandLineTest, ARefusedValueIsReportedOnOneLineEvenWithALineBreakInIt) {
  const std::vector<const char*> argv = {"little-kitchen", "--size", "12\nx34"};
  LaunchOptions options;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, out, err),
            CommandLine::kExitBadInput);
  const std::string text = err.str();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
  EXPECT_EQ(text.rfind("little-kitchen: --size: ", 0), 0U) << text;
}

TEST(CommandLineTest, ThePromotionServerMustBeAnAbsoluteHttpUrl) {
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:8000", true},  {"https://promo.example.org/v1", true}, {"", false},
      {"127.0.0.1:8000", false},        {"file:///etc/passwd", false},          {"ftp://example.org", false},
      {"http://user@example.org", false}, {"http://example.org/a b", false},
  };
  for (const auto& [url, ok] : cases) {
    SCOPED_TRACE(url);
    const std::vector<const char*> argv = {"little-kitchen", "--promo-url", url};
    LaunchOptions options;
    std::ostringstream out;
    std::ostringstream err;
    const auto exit = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, out, err);
    if (ok) {
      EXPECT_EQ(exit, std::nullopt) << err.str();
      EXPECT_EQ(options.promoUrl, url);
    } else {
      EXPECT_EQ(exit, CommandLine::kExitBadInput);
      EXPECT_EQ(err.str().rfind("little-kitchen: --promo-url: ", 0), 0U) << err.str();
      EXPECT_NE(err.str().find("absolute http or https URL"), std::string::npos) << err.str();
    }
  }
}

TEST(CommandLineTest, TheAssetFolderMustHoldBuiltAssetsAndIsMadeAbsolute) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("lk-cli-assets-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "good/config");
  fs::create_directories(root / "empty");
  std::ofstream(root / "good/config/game.json") << "{}";
  const std::pair<std::string, const char*> cases[] = {
      {(root / "good").string(), nullptr},
      {(root / "missing").string(), "no such folder"},
      {(root / "empty").string(), "not a built asset folder"},
      {(root / "good/config/game.json").string(), "not a folder"},
      {"", "no folder given"},
  };
  for (const auto& [dir, refusal] : cases) {
    SCOPED_TRACE(dir);
    const std::vector<const char*> argv = {"little-kitchen", "--assets", dir.c_str()};
    LaunchOptions options;
    std::ostringstream out;
    std::ostringstream err;
    const auto exit = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, out, err);
    if (refusal == nullptr) {
      EXPECT_EQ(exit, std::nullopt) << err.str();
      EXPECT_EQ(options.assetsDir, root / "good");
    } else {
      EXPECT_EQ(exit, CommandLine::kExitBadInput);
      EXPECT_EQ(err.str().rfind("little-kitchen: --assets: '" + dir + "': ", 0), 0U) << err.str();
      EXPECT_NE(err.str().find(refusal), std::string::npos) << err.str();
    }
  }

  // A relative folder is kept as the absolute one it names now, as the run does not depend on it.
  const fs::path before = fs::current_path();
  fs::current_path(root);
  const std::vector<const char*> argv = {"little-kitchen", "--assets", "./good"};
  LaunchOptions options;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, out, err), std::nullopt);
  fs::current_path(before);
  EXPECT_EQ(options.assetsDir, root / "good");
  fs::remove_all(root);
}

}  // namespace
}  // namespace app
