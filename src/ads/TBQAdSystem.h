#pragma once
// The game's ad system: the framework's ad system with the game's ad rules. It never shows an ad on
// its own. After a finished round it may show an interstitial, only when the rules allow: the ads
// are on and not refused by a grown-up, the run has finished pacing.firstAfterRounds rounds, and
// pacing.secondsBetween seconds of play have passed since the last one; the kitchen just played is
// not promoted. A rewarded ad is watched only when the player asks for it in the coin shop. The
// banner loads but is never shown.
//
// The grown-ups' choices (made in the parents' corner, behind the parental gate) are the house-ads
// switch, kept in the preference store under HouseAdsKey (on unless switched off), and the consent
// answer, kept by the advertising service. Time is the play time this system counts from the
// frames' dt, so a test steps it like a clock.

#include <string>

#include "ads/NAdSystem.h"
#include "ads/NAdsSettings.h"
#include "platform/ads/AdTypes.h"

namespace platform {
class PreferenceStore;
}

namespace nuvo {

class TBQAdSystem : public NAdSystem {
 public:
  // The preference key of the house-ads switch (a boolean; missing means on).
  static constexpr const char* HouseAdsKey = "ads.house";

  // The rules' numbers (scene data, from "config/ads").
  NAdPacingSettings pacing;
  // Where the house-ads switch is kept; nullptr: the game's preference store (tests set their own).
  platform::PreferenceStore* prefs = nullptr;

  // Counts the play time.
  void UpdateSystem(float dt) override { _playSeconds += dt; }

  // Whether a rewarded ad is loaded.
  bool IsRewardedReady() const { return IsAvailable(AdType::Rewarded); }
  // Shows an interstitial when one is loaded, whatever the rules; whether one was.
  bool ShowInterstitial() { return Show(AdType::Interstitial, nullptr, nullptr); }
  // A round has just been left; finishedRounds counts the rounds finished in this run, playedId is
  // the kitchen just played. Shows an interstitial when the rules allow and one is loaded; whether
  // one was shown.
  bool ShowInterstitialAfterRound(int finishedRounds, const std::string& playedId);
  // Shows a rewarded ad when one is loaded; onDone runs only when the viewer earns the reward.
  // Returns whether one was loaded (Show is not called otherwise).
  bool WatchAd(AdCallback onDone);

  // Whether ads may be shown at all: the house ads are on and the consent is not a no.
  bool AdsAllowed() const;
  // The house-ads switch; setting it saves the preference store.
  bool HouseAdsOn() const;
  void SetHouseAdsOn(bool on);
  // The grown-up's consent answer, kept by the advertising service (None when there is none).
  platform::ConsentAnswer Consent() const;
  // Gives the answer to the service; when ads may now be requested, the units load again.
  void SetConsent(platform::ConsentAnswer answer);

  // With the ads off: whether the coin shop may give its reward without an ad now (at most once every
  // pacing.freeRewardSeconds of play); true takes it, and the wait starts again.
  bool TakeFreeReward();

  // Seconds of play counted so far.
  double PlaySeconds() const { return _playSeconds; }

 private:
  platform::PreferenceStore& Prefs() const;

  double _playSeconds = 0.0;
  // When the last interstitial or free reward was given; none yet.
  double _lastInterstitial = -1.0;
  double _lastFreeReward = -1.0;
};

}  // namespace nuvo
