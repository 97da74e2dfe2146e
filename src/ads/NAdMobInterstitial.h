#pragma once
// An interstitial ad unit: waits delayLoad seconds, loads one interstitial, shows it on request, and
// once the viewer closed it runs the caller's onDone and starts over. A failed load is logged and
// not retried (the unit starts again only when its provider restarts the units).

#include "ads/NAdMobFullScreenUnit.h"

namespace nuvo {

class NAdMobInterstitial : public NAdMobFullScreenUnit {
 public:
  NAdMobInterstitial()
      : NAdMobFullScreenUnit({"Interstitial ad failed to load with error: ", "Interstitial ad failed to load."}) {}

  AdType Type() const override { return AdType::Interstitial; }
  // Shows the loaded interstitial and keeps onDone (replacing an earlier one) for when it closes;
  // false when none is loaded. onError is not used.
  bool ShowAd(AdCallback onDone, AdCallback onError) override;

 protected:
  void Load(platform::IAdService& service, const std::string& unitId,
            platform::IAdService::LoadHandler onLoaded) override;
  void OnClosed() override;

 private:
  AdCallback _onDone;
};

}  // namespace nuvo
