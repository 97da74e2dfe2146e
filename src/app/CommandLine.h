#pragma once
// The command line of little-kitchen. Every value from outside is checked here, before anything is
// written or opened; a refused value ends the run with one line on stderr and exit status 2.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <utility>

#include "app/LaunchOptions.h"

namespace app {

class CommandLine {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitFailure = 1;   // the run could not start or went wrong
  static constexpr int kExitBadInput = 2;  // something on the command line was refused
  static constexpr int kExitInUse = 3;     // another running game holds the data folder
  static constexpr int kMinSide = 64;      // pixels
  static constexpr int kMaxSide = 16384;   // pixels
  static constexpr std::uint64_t kHeadlessFrames = 300;  // a headless run without --frames

  // Reads argv into options. Returns nullopt when the game should run; otherwise the exit status,
  // after the help or version on out, or the one-line refusal on err.
  static std::optional<int> Parse(int argc, const char* const* argv, LaunchOptions& options, std::ostream& out,
                                  std::ostream& err);

  // "WxH" with both sides whole numbers from kMinSide to kMaxSide.
  static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
  // A whole number from 0 to 2^64 - 1, digits only.
  static std::optional<std::uint64_t> ParseSeed(std::string_view text);
  // A whole number of frames from 1 to 2^64 - 1, digits only (also the count of --rounds).
  static std::optional<std::uint64_t> ParseFrames(std::string_view text);
  // A share from 0 to 1 written as a decimal number ("0", "0.25", "1"), no sign or exponent.
  static std::optional<float> ParseShare(std::string_view text);
  // A cuisine id as the configuration spells them: 1 to 32 lower-case letters, digits and "_".
  static bool IsCuisineId(std::string_view text);

  // An absolute http or https URL for --promo-url (tolu::ToluServerSettings::IsServerUrl).
  static bool IsPromoUrl(std::string_view text);

  // Writes "little-kitchen: <text>" as one line on err.
  static void Refuse(std::ostream& err, std::string_view text);

  static constexpr std::string_view kProgram = "little-kitchen";
  static std::string_view Version();
};

}  // namespace app
