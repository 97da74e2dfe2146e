#pragma once
// The ad system's settings, read from "config/ads" or set in code: the provider's test and disabled
// flags, and per unit its ids, wait before loading and priority. The built-in values are those of
// the shipped assets/config/ads.json. The same document's "service" object configures the desktop
// service (platform::HouseAdSettings).

#include <string_view>

#include "ads/NAdMobBanner.h"
#include "ads/NAdmobUnitModel.h"
#include "platform/json/JsonRecord.h"

namespace nuvo {

// An interstitial or rewarded unit.
struct NAdUnitSettings {
  NAdmobUnitModel data;
  // Seconds to wait before each request.
  float delayLoad = 1.0F;
  int priority = 0;
};
LK_JSON_RECORD(NAdUnitSettings, data, delayLoad, priority)

struct NAdBannerSettings {
  NAdMobBanner::Model data;
  // Seconds to wait before the first request.
  float delayLoad = 1.0F;
  int priority = 0;
  float maxAspectRatio = 2.0F;
};
LK_JSON_RECORD(NAdBannerSettings, data, delayLoad, priority, maxAspectRatio)

// How often the game may show a full-screen ad: never at launch, none before the finished round
// firstAfterRounds of a run, at most one every secondsBetween seconds of play; and, when a grown-up
// has turned the ads off, how often the coin shop gives its reward without one.
struct NAdPacingSettings {
  int firstAfterRounds = 2;
  float secondsBetween = 180.0F;
  float freeRewardSeconds = 180.0F;
};
LK_JSON_RECORD(NAdPacingSettings, firstAfterRounds, secondsBetween, freeRewardSeconds)

struct NAdsSettings {
  // The units use their test ids.
  bool isTestMode = false;
  // The provider does not start the service: no ad ever loads.
  bool isDisabled = false;
  NAdUnitSettings interstitial{{"lk-interstitial-ios", "lk-interstitial", "lk-interstitial-ios-test",
                                "lk-interstitial-test"}};
  NAdUnitSettings rewarded{{"lk-rewarded-ios", "lk-rewarded", "lk-rewarded-ios-test", "lk-rewarded-test"}};
  NAdBannerSettings banner{{{"lk-banner-ios", "lk-banner", "lk-banner-ios-test", "lk-banner-test"}}};
  NAdPacingSettings pacing;

  static bool Validate(const NAdsSettings& s, std::string* why);

  // The settings in the JSON resource at path; the built-in ones when it is missing, or (with a
  // logged warning) when it does not fit.
  static NAdsSettings Load(std::string_view path = "config/ads");
};
LK_JSON_RECORD(NAdsSettings, isTestMode, isDisabled, interstitial, rewarded, banner, pacing)

}  // namespace nuvo
