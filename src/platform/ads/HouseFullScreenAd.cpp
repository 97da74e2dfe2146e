/*
 * Forwards Show and Destroy to the service while it still exists; the ad holds it weakly and so
 * does not keep it alive.
 */
#include "platform/ads/HouseFullScreenAd.h"

#include <utility>

#include "platform/ads/HouseAdService.h"

namespace platform {

HouseFullScreenAd::HouseFullScreenAd(std::weak_ptr<HouseAdService> service, HouseAdView::Kind kind,
                                     HouseAdPicture picture)
    : _service(std::move(service)), _kind(kind), _picture(std::move(picture)) {}

void HouseFullScreenAd::Show(RewardHandler onUserEarnedReward) {
  if (_destroyed) return;
  if (auto service = _service.lock()) service->ShowFullScreen(shared_from_this(), std::move(onUserEarnedReward));
}

void HouseFullScreenAd::Destroy() {
  if (_destroyed) return;
  // Marked before the service is called, so CanShowAd is already false during the dismissal.
  _destroyed = true;
  if (auto service = _service.lock()) service->DismissFullScreen(*this);
}

}  // namespace platform
