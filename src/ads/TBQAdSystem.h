#pragma once
// The game's ad system: the framework's ad system with the three operations the game uses. It never
// shows an ad on its own (none at launch): an interstitial after each finished round and a rewarded
// ad in the coin shop, each only when one is loaded; the banner loads but is never shown.

#include "ads/NAdSystem.h"

namespace nuvo {

class TBQAdSystem : public NAdSystem {
 public:
  // Whether a rewarded ad is loaded.
  bool IsRewardedReady() const { return IsAvailable(AdType::Rewarded); }
  // Shows an interstitial when one is loaded; whether one was.
  bool ShowInterstitial() { return Show(AdType::Interstitial, nullptr, nullptr); }
  // Shows a rewarded ad when one is loaded; onDone runs only when the viewer earns the reward.
  // Returns whether one was loaded (Show is not called otherwise).
  bool WatchAd(AdCallback onDone);
};

}  // namespace nuvo
