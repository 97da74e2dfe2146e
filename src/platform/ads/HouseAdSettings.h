#pragma once
// How the desktop advertising service behaves: load times and failures (for tests), the close and
// reward countdowns of its full-screen view, the consent form, and the pictures it promotes (the
// game's own cuisines and the promoted games, by resource path). Read from the "service" object of
// "config/ads" or set in code.

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace platform {

// One promotion: a sprite by resource path and the line shown under it.
struct HouseAdPicture {
  std::string sprite;
  std::string caption;
};
LK_JSON_RECORD(HouseAdPicture, sprite, caption)

struct HouseAdSettings {
  // The longest wait before the close button works, seconds.
  static constexpr float kMaxCloseDelay = 5.0F;

  // Seconds from a load request to its result.
  float loadDelay = 1.0F;
  // Every load fails with failMessage (for tests and for trying the game without ads).
  bool failLoads = false;
  std::string failMessage = "No house ad is available.";
  // Seconds until a full-screen ad's close button works; 0 to kMaxCloseDelay.
  float closeDelay = kMaxCloseDelay;
  // Seconds a rewarded ad must stay open for its reward to be granted.
  float rewardedDuration = 10.0F;
  // A grown-up's no (SetConsent) stops every load; without it ads may always be requested.
  bool consentRequired = true;
  // The consent information update fails (for tests).
  bool failConsentUpdate = false;
  // The preference key under which the consent answer is remembered.
  std::string consentKey = "ads.consent";
  // The full-screen view's canvas order, above every game canvas.
  int sortingOrder = 1000;
  // The banner strip's height, canvas units.
  float bannerHeight = 100.0F;
  // What the ads show, taken in turn.
  std::vector<HouseAdPicture> pictures = {
      {"promo/house/american", "Cook in the American kitchen!"},
      {"promo/house/chinese", "Cook in the Chinese kitchen!"},
      {"promo/house/japanese", "Cook in the Japanese kitchen!"},
      {"promo/house/mexican", "Cook in the Mexican kitchen!"},
      {"promo/house/more_games", "More games to play!"},
  };

  static bool Validate(const HouseAdSettings& s, std::string* why);

  // The "service" object of the JSON resource at path; the built-in values when the resource or the
  // object is missing, or (with a logged warning) when it does not fit.
  static HouseAdSettings Load(std::string_view path = "config/ads");
};
LK_JSON_RECORD(HouseAdSettings, loadDelay, failLoads, failMessage, closeDelay, rewardedDuration, consentRequired,
               failConsentUpdate, consentKey, sortingOrder, bannerHeight, pictures)

}  // namespace platform
