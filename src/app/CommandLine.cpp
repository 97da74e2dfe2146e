#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/AssetFolder.h"
#include "platform/base/FloatText.h"
#include "platform/os/Locale.h"
#include "shell/ToluServerSettings.h"

namespace app {
namespace {

std::optional<std::uint64_t> ParseDigits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;  // no sign, no spaces, no "0x"
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too large
  return value;
}

std::optional<int> ParseSide(std::string_view text) {
  const auto v = ParseDigits(text);
  constexpr auto kMin = static_cast<std::uint64_t>(CommandLine::kMinSide);
  constexpr auto kMax = static_cast<std::uint64_t>(CommandLine::kMaxSide);
  if (!v || *v < kMin || *v > kMax) return std::nullopt;
  return static_cast<int>(*v);
}

// Why a screenshot cannot be written at path, checked before anything runs; nullopt when it can.
std::optional<std::string> ScreenshotRefusal(const std::string& path) {
  if (path.empty()) return "--screenshot needs a file";
  std::error_code ec;
  const std::filesystem::path file(path);
  if (std::filesystem::is_directory(file, ec)) return "bad --screenshot '" + path + "': it is a folder";
  const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  if (!std::filesystem::is_directory(folder, ec))
    return "bad --screenshot '" + path + "': no folder " + folder.string();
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

bool CommandLine::IsCuisineId(std::string_view text) {
  if (text.empty() || text.size() > 32) return false;
  for (char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool CommandLine::IsPromoUrl(std::string_view text) { return tolu::ToluServerSettings::IsServerUrl(text); }

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, LaunchOptions& options, std::ostream& out,
                                      std::ostream& err) {
  CLI::App cli{"Little Kitchen: a cooking game for young children.", std::string(kProgram)};
  bool version = false;
  std::string dataDir;
  std::string frames;
  std::string seed;
  std::string size;
  bool windowed = false;
  cli.add_flag("--version", version, "Print the version and exit");
  auto* dataDirOpt = cli.add_option("--data-dir", dataDir, "Keep saves and preferences in DIR")->type_name("DIR");
  std::string assetsDir;
  auto* assetsOpt =
      cli.add_option("--assets", assetsDir, "Load the game's built assets from DIR (default: found from the executable)")
          ->type_name("DIR");
  cli.add_option("--scene", options.scene, "Start in the scene NAME (default: the first scene)")->type_name("NAME");
  cli.add_flag("--headless", options.headless, "Run without a window or sound device");
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames (headless default: 300)")->type_name("N");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed the random source with N, so a run repeats")->type_name("N");
  auto* windowedOpt = cli.add_flag("--windowed", windowed, "Run in a window (the default)");
  auto* fullscreenOpt = cli.add_flag("--fullscreen", options.fullscreen, "Cover the desktop");
  windowedOpt->excludes(fullscreenOpt);
  auto* sizeOpt = cli.add_option("--size", size, "Window or headless screen size in pixels (default: 1280x720)")
                      ->type_name("WxH");
  cli.add_flag("--verbose", options.verbose, "Log informational lines and diagnostics to stderr");
  std::string screenshot;
  auto* screenshotOpt =
      cli.add_option("--screenshot", screenshot, "Write the last frame to FILE as PNG (its folder must exist)")
          ->type_name("FILE");
  auto* langOpt = cli.add_option("--lang", options.lang, "Show texts in the language CODE (default: the system's)")
                      ->type_name("CODE");
  auto* cuisineOpt =
      cli.add_option("--cuisine", options.cuisine, "Play rounds in the cuisine ID (with --scene Game)")->type_name("ID");
  auto* autoplayOpt = cli.add_flag("--autoplay", options.autoplay, "A bot plays the rounds, tapping like a player");
  std::string mistakes;
  auto* mistakesOpt = cli.add_option("--mistakes", mistakes, "The bot's share of wrong taps, 0 to 1 (default: 0.1)")
                          ->type_name("P");
  auto* shopOpt = cli.add_flag("--shop", options.shop, "With --autoplay: the bot also buys whatever it can afford");
  std::string rounds;
  auto* roundsOpt = cli.add_option("--rounds", rounds, "Stop after N rounds (with --scene Game)")->type_name("N");
  auto* promoUrlOpt =
      cli.add_option("--promo-url", options.promoUrl, "Fetch the promotion document from the server URL")
          ->type_name("URL");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    Refuse(err, std::string(e.what()) + " (see --help)");
    return kExitBadInput;
  }

  if (version) {
    out << kProgram << ' ' << Version() << '\n';
    return kExitOk;
  }
  if (dataDirOpt->count() > 0) {
    if (dataDir.empty()) {
      Refuse(err, "--data-dir needs a folder");
      return kExitBadInput;
    }
    options.dataDir = dataDir;
  }
  if (assetsOpt->count() > 0) {
    if (const auto refusal = AssetFolder::Refusal(assetsDir)) {
      Refuse(err, "bad --assets '" + assetsDir + "': " + *refusal);
      return kExitBadInput;
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(assetsDir, ec);
    options.assetsDir = ec ? std::filesystem::path(assetsDir) : absolute.lexically_normal();
  }
  if (sizeOpt->count() > 0) {
    const auto wh = ParseSize(size);
    if (!wh) {
      Refuse(err, "bad --size '" + size + "': expected WxH with each side from " + std::to_string(kMinSide) +
                      " to " + std::to_string(kMaxSide) + " (e.g. 1280x720)");
      return kExitBadInput;
    }
    options.width = wh->first;
    options.height = wh->second;
  }
  if (seedOpt->count() > 0) {
    options.seed = ParseSeed(seed);
    if (!options.seed) {
      Refuse(err, "bad --seed '" + seed + "': expected a whole number from 0 to 18446744073709551615");
      return kExitBadInput;
    }
  }
  if (screenshotOpt->count() > 0) {
    if (const auto refusal = ScreenshotRefusal(screenshot)) {
      Refuse(err, *refusal);
      return kExitBadInput;
    }
    options.screenshot = screenshot;
  }
  if (framesOpt->count() > 0) {
    options.frames = ParseFrames(frames);
    if (!options.frames) {
      Refuse(err, "bad --frames '" + frames + "': expected a whole number of frames from 1 up");
      return kExitBadInput;
    }
  }
  if (cuisineOpt->count() > 0 && !IsCuisineId(options.cuisine)) {
    Refuse(err, "bad --cuisine '" + options.cuisine + "': expected a cuisine id such as american");
    return kExitBadInput;
  }
  if (mistakesOpt->count() > 0) {
    if (autoplayOpt->count() == 0) {
      Refuse(err, "--mistakes needs --autoplay");
      return kExitBadInput;
    }
    const auto share = ParseShare(mistakes);
    if (!share) {
      Refuse(err, "bad --mistakes '" + mistakes + "': expected a share from 0 to 1 (e.g. 0.2)");
      return kExitBadInput;
    }
    options.mistakes = *share;
  }
  if (shopOpt->count() > 0 && autoplayOpt->count() == 0) {
    Refuse(err, "--shop needs --autoplay");
    return kExitBadInput;
  }
  if (roundsOpt->count() > 0) {
    options.rounds = ParseFrames(rounds);
    if (!options.rounds) {
      Refuse(err, "bad --rounds '" + rounds + "': expected a whole number of rounds from 1 up");
      return kExitBadInput;
    }
  }
  if (promoUrlOpt->count() > 0 && !IsPromoUrl(options.promoUrl)) {
    Refuse(err, "bad --promo-url '" + options.promoUrl +
                    "': expected an absolute http or https URL (e.g. http://127.0.0.1:8000)");
    return kExitBadInput;
  }
  if (langOpt->count() > 0 && !platform::Locale::IsLanguageCode(options.lang)) {
    Refuse(err, "bad --lang '" + options.lang + "': expected a language code of 2 or 3 lower-case letters (e.g. en)");
    return kExitBadInput;
  }
  return std::nullopt;
}

}  // namespace app
