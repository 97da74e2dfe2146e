#pragma once
// One banner: a strip across the screen's top or bottom, created by IAdService::CreateBanner. It is
// hidden until Show; notices come on the main thread from the service's per-frame Update.

#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"

namespace platform {

class IBannerView {
 public:
  virtual ~IBannerView() = default;

  // Raised when Load has found an ad for the banner.
  Event<> OnBannerAdLoaded;
  // Raised when Load failed; the banner stays empty until it is loaded again.
  Event<const AdError&> OnBannerAdLoadFailed;

  // Requests an ad for the banner; the result comes as one of the two notices.
  virtual void Load() = 0;
  // Shows the loaded banner; nothing happens before it has loaded.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Whether the strip is on the screen now.
  virtual bool IsVisible() const = 0;
  // Removes the banner for good; no notice of it is raised afterwards.
  virtual void Destroy() = 0;
};

}  // namespace platform
