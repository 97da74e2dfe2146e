#pragma once
// The small values the advertising service hands around: load and show errors, the reward a viewer
// earned, and a banner's size and place on the screen.

#include <string>

namespace platform {

// Why a load, a show or a consent step failed; `message` is a one-line text for the log.
struct AdError {
  std::string message;
};

// What a rewarded ad grants once it was watched to the end; the game decides what it is worth.
struct AdReward {
  std::string type = "reward";
  double amount = 1.0;
};

// The service's standard banner size (320 × 50 density-independent pixels on phones).
enum class BannerSize { Banner = 0 };

// Where a banner stands on the screen, across its whole width.
enum class BannerPosition { Top = 0, Bottom = 1 };

// The answer a player gave on the consent form; None until the form was answered.
enum class ConsentAnswer { None = 0, Accepted = 1, Declined = 2 };

}  // namespace platform
