#pragma once
// One full-screen house ad (interstitial or rewarded) loaded by HouseAdService: the promotion it will
// show, and whether it was shown or destroyed. Showing it opens a HouseAdView through the service.

#include <memory>

#include "platform/ads/HouseAdSettings.h"
#include "platform/ads/HouseAdView.h"
#include "platform/ads/IFullScreenAd.h"

namespace platform {

class HouseAdService;

class HouseFullScreenAd final : public IFullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  HouseFullScreenAd(std::weak_ptr<HouseAdService> service, HouseAdView::Kind kind, HouseAdPicture picture);

  bool CanShowAd() const override { return !_shown && !_destroyed; }
  void Show(RewardHandler onUserEarnedReward = {}) override;
  void Destroy() override;

  HouseAdView::Kind Kind() const { return _kind; }
  const HouseAdPicture& Picture() const { return _picture; }
  bool IsDestroyed() const { return _destroyed; }

 private:
  friend class HouseAdService;

  std::weak_ptr<HouseAdService> _service;
  HouseAdView::Kind _kind = HouseAdView::Kind::Interstitial;
  HouseAdPicture _picture;
  bool _shown = false;
  bool _destroyed = false;
};

}  // namespace platform
