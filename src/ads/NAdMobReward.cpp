#include "ads/NAdMobReward.h"

#include <utility>

namespace nuvo {

void NAdMobReward::RequestWithDelay() {
  _onError = nullptr;
  NAdMobFullScreenUnit::RequestWithDelay();
}

void NAdMobReward::Request() {
  IsLoaded().Next(false);
  NAdMobFullScreenUnit::Request();
}

void NAdMobReward::Load(platform::IAdService& service, const std::string& unitId,
                        platform::IAdService::LoadHandler onLoaded) {
  service.LoadRewarded(unitId, std::move(onLoaded));
}

bool NAdMobReward::ShowAd(AdCallback onDone, AdCallback onError) {
  if (!IsLoaded().Value || Ad() == nullptr || !Ad()->CanShowAd()) return false;
  _onError = std::move(onError);
  Ad()->Show([onDone = std::move(onDone)](const platform::AdReward&) {
    if (onDone) onDone();
  });
  return true;
}

void NAdMobReward::OnShowFailed() {
  AdCallback error = std::exchange(_onError, nullptr);
  // An ad that can no longer be shown would leave the unit loaded but useless for the rest of the
  // run: load a fresh one instead. One that can still be shown (another ad was open) stays.
  if (Ad() != nullptr && !Ad()->CanShowAd()) RequestWithDelay();
  if (error) error();
}

}  // namespace nuvo
