#pragma once
// What the command line asked for, checked: every field holds a usable value.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct LaunchOptions {
  std::filesystem::path dataDir;         // empty: the default data folder
  std::filesystem::path assetsDir;       // the built asset folder, absolute and checked; empty: found beside the executable
  std::string scene;                     // empty: the scene at build index 0
  bool headless = false;                 // no window and no sound device
  std::optional<std::uint64_t> frames;   // stop after this many frames (at least 1); none: the default
  std::optional<std::uint64_t> seed;     // the random seed; none: seeded from the system
  bool fullscreen = false;               // desktop fullscreen instead of a window
  int width = 1280;                      // window or headless screen, pixels
  int height = 720;                      // window or headless screen, pixels
  bool verbose = false;                  // informational log lines and diagnostics on stderr
  std::filesystem::path screenshot;      // write the last frame here as PNG; empty: none (its folder exists)
  std::string lang;                      // a language code (2-3 lower-case letters); empty: the system's
  std::string cuisine;                   // the cuisine id a round is played in; empty: the saved choice
  bool autoplay = false;                 // a bot plays the rounds by tapping the buttons
  float mistakes = 0.1F;                 // the bot's share of wrong taps, 0..1
  bool shop = false;                     // the bot also spends its coins in the select scene
  std::optional<std::uint64_t> rounds;   // stop after this many rounds (at least 1); none: no limit
  std::optional<std::uint64_t> pauseAt;  // the round pauses at this frame (at least 1); none: never
  std::string promoUrl;                  // the promotion server, an absolute http(s) URL; empty: config/server's
};

}  // namespace app
