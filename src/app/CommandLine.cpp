#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <functional>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/AssetFolder.h"
#include "platform/base/FloatText.h"
#include "platform/os/Locale.h"
#include "shell/ToluServerSettings.h"

namespace app {
namespace {

// Shared by sizes, seeds, frames and rounds. Leading zeros are accepted, so "007" gives 7.
std::optional<std::uint64_t> ParseDigits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;  // no sign, no spaces, no "0x"
  std::uint64_t value = 0;
  // The characters are known to be digits by now, so only overflow can fail here:
  // 18446744073709551615 passes and 18446744073709551616 does not.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too large
  return value;
}

std::optional<int> ParseSide(std::string_view text) {
  const auto v = ParseDigits(text);
  constexpr auto kMin = static_cast<std::uint64_t>(CommandLine::kMinSide);
  constexpr auto kMax = static_cast<std::uint64_t>(CommandLine::kMaxSide);
  // The range is tested while the value is still 64 bits wide. Narrowing first could let
  // 4294967360 (2^32 + 64) wrap to 64 and pass as a valid side.
  if (!v || *v < kMin || *v > kMax) return std::nullopt;
  return static_cast<int>(*v);
}

// Why a screenshot cannot be written at path (": <reason>"), checked before anything runs; nullopt when it can.
std::optional<std::string> ScreenshotRefusal(const std::string& path) {
  if (path.empty()) return " is no file";
  std::error_code ec;
  const std::filesystem::path file(path);
  if (std::filesystem::is_directory(file, ec)) return ": it is a folder";
  const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  if (!std::filesystem::is_directory(folder, ec)) return ": no folder " + folder.string();
  return std::nullopt;
}

// One line, even when a refused value from the command line holds a line break.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

std::string_view CommandLine::Version() { return LK_VERSION; }

void CommandLine::Refuse(std::ostream& err, std::string_view text) {
  err << kProgram << ": " << OneLine(std::string(text)) << '\n';
}

std::optional<std::pair<int, int>> CommandLine::ParseSize(std::string_view text) {
  // Splits at the first "x": "1280x720" gives 1280 and 720. In "1x2x3" the second part is "2x3",
  // which ParseSide refuses, as it does the empty side of "800x".
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = ParseSide(text.substr(0, x));
  const auto h = ParseSide(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

std::optional<std::uint64_t> CommandLine::ParseSeed(std::string_view text) { return ParseDigits(text); }

std::optional<std::uint64_t> CommandLine::ParseFrames(std::string_view text) {
  const auto v = ParseDigits(text);
  // Zero is refused because the run loop's limit and the launch's round count both use 0 to mean
  // no limit.
  if (!v || *v == 0) return std::nullopt;
  return v;
}

std::optional<float> CommandLine::ParseShare(std::string_view text) {
  if (text.empty() || text.size() > 16) return std::nullopt;
  int dots = 0;
  for (char c : text) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  if (dots > 1 || text.front() == '.' || text.back() == '.') return std::nullopt;
  const std::optional<float> value = platform::ParseFloatText<float>(text);
  if (!value || *value < 0.0F || *value > 1.0F) return std::nullopt;
  return value;
}

// Checks the spelling only. Whether the cuisine exists is asked through HasCuisine, once the
// configuration has been loaded.
bool CommandLine::IsCuisineId(std::string_view text) {
  if (text.empty() || text.size() > 32) return false;
  for (char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool CommandLine::IsPromoUrl(std::string_view text) { return tolu::ToluServerSettings::IsServerUrl(text); }

namespace {

// A CLI11 check of a value's text (run before CLI11 converts it): func returns why the text is refused,
// or nothing. CLI11 reports a refusal as "--option: why". The check adds nothing to --help, whose value
// names the manual page repeats.
CLI::Validator Check(std::function<std::optional<std::string>(const std::string&)> func) {
  return CLI::Validator(
      [func = std::move(func)](std::string& text) -> std::string {
        const std::optional<std::string> why = func(text);
        return why ? "'" + text + "'" + *why : std::string();
      },
      std::string());
}

std::optional<std::string> Unless(bool ok, std::string why) { return ok ? std::nullopt : std::optional(std::move(why)); }

}  // namespace

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, LaunchOptions& options, std::ostream& out,
                                      std::ostream& err) {
  // CLI11's own number parsing takes "-1" for the largest unsigned number and "nan" for a share, so every
  // number is first checked as text (digits only, in range) and only then converted by CLI11.
  const CLI::Validator seedText = Check([](const std::string& t) {
    return Unless(ParseSeed(t).has_value(), " is not a whole number from 0 to 18446744073709551615");
  });
  const CLI::Validator countText = Check([](const std::string& t) {
    return Unless(ParseFrames(t).has_value(), " is not a whole number from 1 up");
  });
  const CLI::Validator shareText = Check([](const std::string& t) {
    return Unless(ParseShare(t).has_value(), " is not a share from 0 to 1 (e.g. 0.2)");
  });
  const CLI::Validator sizeText = Check([](const std::string& t) {
    return Unless(ParseSize(t).has_value(),
                  fmt::format(" is not WxH with each side from {} to {} (e.g. 1280x720)", kMinSide, kMaxSide));
  });
  const CLI::Validator cuisineText = Check([](const std::string& t) {
    return Unless(IsCuisineId(t), " is not a cuisine id such as american");
  });
  const CLI::Validator urlText = Check([](const std::string& t) {
    return Unless(IsPromoUrl(t), " is not an absolute http or https URL (e.g. http://127.0.0.1:8000)");
  });
  const CLI::Validator langText = Check([](const std::string& t) {
    return Unless(platform::Locale::IsLanguageCode(t), " is not a language code of 2 or 3 lower-case letters (e.g. en)");
  });
  const CLI::Validator folderText = Check([](const std::string& t) { return Unless(!t.empty(), " is no folder"); });
  const CLI::Validator assetsText = Check([](const std::string& t) -> std::optional<std::string> {
    if (auto why = AssetFolder::Refusal(t)) return ": " + *why;
    return std::nullopt;
  });
  const CLI::Validator screenshotText = Check([](const std::string& t) { return ScreenshotRefusal(t); });

  CLI::App cli{"Little Kitchen: a cooking game for young children.", std::string(kProgram)};
  bool version = false;
  bool windowed = false;
  std::string size;
  std::string assetsDir;
  cli.add_flag("--version", version, "Print the version and exit");
  cli.add_option("--data-dir", options.dataDir, "Keep saves and preferences in DIR")->type_name("DIR")->check(folderText);
  auto* assetsOpt =
      cli.add_option("--assets", assetsDir, "Load the game's built assets from DIR (default: found from the executable)")
          ->type_name("DIR")
          ->check(assetsText);
  cli.add_option("--scene", options.scene, "Start in the scene NAME (default: the first scene)")->type_name("NAME");
  cli.add_flag("--headless", options.headless, "Run without a window or sound device");
  cli.add_option("--frames", options.frames, "Stop after N frames (headless default: 300)")
      ->type_name("N")
      ->check(countText);
  cli.add_option("--seed", options.seed, "Seed the random source with N, so a run repeats")
      ->type_name("N")
      ->check(seedText);
  auto* windowedOpt = cli.add_flag("--windowed", windowed, "Run in a window (the default)");
  auto* fullscreenOpt = cli.add_flag("--fullscreen", options.fullscreen, "Cover the desktop");
  windowedOpt->excludes(fullscreenOpt);
  auto* sizeOpt = cli.add_option("--size", size, "Window or headless screen size in pixels (default: 1280x720)")
                      ->type_name("WxH")
                      ->check(sizeText);
  cli.add_flag("--verbose", options.verbose, "Log informational lines and diagnostics to stderr");
  cli.add_option("--screenshot", options.screenshot, "Write the last frame to FILE as PNG (its folder must exist)")
      ->type_name("FILE")
      ->check(screenshotText);
  cli.add_option("--lang", options.lang, "Show texts in the language CODE (default: the system's)")
      ->type_name("CODE")
      ->check(langText);
  cli.add_option("--cuisine", options.cuisine, "Play rounds in the cuisine ID (with --scene Game)")
      ->type_name("ID")
      ->check(cuisineText);
  auto* autoplayOpt = cli.add_flag("--autoplay", options.autoplay, "A bot plays the rounds, tapping like a player");
  cli.add_option("--mistakes", options.mistakes, "The bot's share of wrong taps, 0 to 1 (default: 0.1)")
      ->type_name("P")
      ->check(shareText)
      ->needs(autoplayOpt);
  cli.add_flag("--shop", options.shop, "With --autoplay: the bot also buys whatever it can afford")->needs(autoplayOpt);
  cli.add_option("--rounds", options.rounds, "Stop after N rounds (with --scene Game)")->type_name("N")->check(countText);
  cli.add_option("--pause-at", options.pauseAt, "Pause the round at frame N, as its pause button does (with --scene Game)")
      ->type_name("N")
      ->check(countText);
  cli.add_option("--promo-url", options.promoUrl, "Fetch the promotion document from the server URL")
      ->type_name("URL")
      ->check(urlText);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    Refuse(err, fmt::format("{} (see --help)", e.what()));
    return kExitBadInput;
  }

  if (version) {
    out << kProgram << ' ' << Version() << '\n';
    return kExitOk;
  }
  if (assetsOpt->count() > 0) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(assetsDir, ec);
    options.assetsDir = ec ? std::filesystem::path(assetsDir) : absolute.lexically_normal();
  }
  if (sizeOpt->count() > 0) {
    const std::pair<int, int> wh = *ParseSize(size);  // checked by sizeText
    options.width = wh.first;
    options.height = wh.second;
  }
  return std::nullopt;
}

}  // namespace app
