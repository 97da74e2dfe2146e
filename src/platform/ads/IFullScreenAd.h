#pragma once
// One loaded full-screen ad (an interstitial or a rewarded ad), handed out by IAdService's loads. An
// ad shows once: after it was shown, or destroyed, it cannot be shown again and the owner loads a new
// one. Every notice is raised on the main thread from the service's per-frame Update, never from
// inside a call on the ad, so a handler may show, destroy or load anything.

#include <functional>

#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"

namespace platform {

class IFullScreenAd {
 public:
  using RewardHandler = std::function<void(const AdReward&)>;

  virtual ~IFullScreenAd() = default;

  // Raised once the shown ad was closed by the viewer.
  Event<> OnAdFullScreenContentClosed;
  // Raised when Show could not open the ad (already shown, destroyed, or another ad is open).
  Event<const AdError&> OnAdFullScreenContentFailed;

  // True while the ad may be shown: loaded, not shown yet and not destroyed.
  virtual bool CanShowAd() const = 0;
  // Opens the ad over the game. For a rewarded ad, onUserEarnedReward runs once when the viewer has
  // watched it to the end (an interstitial never calls it); closing earlier grants nothing.
  virtual void Show(RewardHandler onUserEarnedReward = {}) = 0;
  // Releases the ad; an open one is closed without notices. No notice of it is raised afterwards.
  virtual void Destroy() = 0;
};

}  // namespace platform
