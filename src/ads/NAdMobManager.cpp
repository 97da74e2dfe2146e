#include "ads/NAdMobManager.h"

#include <optional>

#include "ads/NAdSystem.h"
#include "platform/ads/HouseAdService.h"
#include "platform/ads/IAdService.h"

namespace nuvo {

void NAdMobManager::InitAdsProvider(NAdSystem& adSystem) {
  NAdsProviderBase::InitAdsProvider(adSystem);
  if (adSystem.IsDisabled().Value || isDisabled) return;
  if (!service) service = platform::HouseAdService::CreateDefault();

  // Does not wait for the consent answer, so an error there ends only the consent steps, not this
  // first start.
  Initialize();
  service->RequestConsentInfoUpdate([this, alive = _life.Watch()](const std::optional<platform::AdError>& error) {
    if (alive.expired() || error) return;
    service->LoadAndShowConsentFormIfRequired(
        [this, alive](const std::optional<platform::AdError>& /*formError*/) {
          if (alive.expired()) return;
          if (service->CanRequestAds()) Initialize();
        });
  });
}

void NAdMobManager::ConsentChanged() {
  if (service && service->CanRequestAds()) Initialize();
}

void NAdMobManager::Initialize() {
  service->SetAppPauseWhileShowing(true);
  service->Initialize([this, alive = _life.Watch()] {
    if (alive.expired()) return;
    service->RunOnMainThread([this, alive] {
      // Checked again because the provider may have gone between the ready notice and this queued
      // call.
      if (!alive.expired()) InitAds();
    });
  });
}

void NAdMobManager::Update(float dt) {
  if (service) service->Update(dt);
}

}  // namespace nuvo
