#include "ads/NAdsProviderBase.h"

#include "ads/NAdSystem.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

void NAdsProviderBase::InitAdsProvider(NAdSystem& adSystem) {
  _adSystem = &adSystem;
  _ads = Owner().GetComponentsInChildren<IAd>(true);
  _disabledLink = adSystem.IsDisabled().Subscribe([this](const bool& disabled) {
    if (!disabled) return;
    for (IAd* ad : _ads) ad->OnDisabled();
  });
}

void NAdsProviderBase::InitAds() {
  if (_adSystem == nullptr) return;
  _adSystem->OnAdManagerInitialized.Invoke(Id());
  // One link per unit, however often the service becomes ready: a second set would report every
  // load twice.
  _unitLinks.clear();
  for (IAd* ad : _ads) {
    _unitLinks.emplace_back(ad->IsLoaded().Subscribe([this, ad](const bool& loaded) {
      if (loaded)
        _adSystem->OnAdLoaded.Invoke(*ad);
      else
        _adSystem->OnAdUnloaded.Invoke(*ad);
    }));
    ad->InitAd(*this);
  }
}

IAd* NAdsProviderBase::GetAdByType(AdType type) const {
  for (IAd* ad : _ads)
    if (ad->Type() == type) return ad;
  return nullptr;
}

}  // namespace nuvo
