#pragma once
// A rewarded ad unit: waits delayLoad seconds, loads one rewarded ad, shows it on request, runs the
// caller's onDone only when the viewer earned the reward, and starts over once the ad was closed.
// A failed load is logged and not retried (the unit starts again only when its provider restarts
// the units).

#include "ads/NAdMobFullScreenUnit.h"

namespace nuvo {

class NAdMobReward : public NAdMobFullScreenUnit {
 public:
  NAdMobReward()
      : NAdMobFullScreenUnit(
            {"Rewarded ad failed to load with error: ", "Rewarded ad failed to load.", "Rewarded ad loaded."}) {}

  AdType Type() const override { return AdType::Rewarded; }
  // Shows the loaded ad when the service says it can be shown; onDone runs when the reward is
  // earned, onError (once) when the ad fails to show. False, and nothing kept, otherwise.
  bool ShowAd(AdCallback onDone, AdCallback onError) override;

 protected:
  // Also forgets the kept onError: it belonged to the ad being replaced.
  void RequestWithDelay() override;
  // Sets IsLoaded to false first, then requests as every unit does.
  void Request() override;
  void Load(platform::IAdService& service, const std::string& unitId,
            platform::IAdService::LoadHandler onLoaded) override;
  void OnClosed() override { RequestWithDelay(); }
  void OnShowFailed() override;

 private:
  AdCallback _onError;
};

}  // namespace nuvo
