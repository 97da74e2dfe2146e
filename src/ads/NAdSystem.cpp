/*
 * Gathers loaded units into one pool per type and answers Show and IsAvailable from those pools.
 * Units arrive through OnAdLoaded, which the providers raise once StartSystem has started them.
 */
#include "ads/NAdSystem.h"

#include <utility>

#include "ads/NAdsProviderBase.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

NAdSystem::NAdSystem() {
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) _adPools.emplace(type, AdPool(type));
}

void NAdSystem::StartSystem(NEngine& /*engine*/) {
  // Connected before the providers start, so a unit that loads during InitAdsProvider is still
  // pooled.
  _poolOnLoad = OnAdLoaded.Add([this](IAd& ad) {
    if (auto pool = _adPools.find(ad.Type()); pool != _adPools.end()) pool->second.Add(&ad);
  });
  _adsProviders = Owner().GetComponentsInChildren<NAdsProviderBase>(true);
  for (NAdsProviderBase* provider : _adsProviders) provider->InitAdsProvider(*this);
}

bool NAdSystem::Show(AdType type, AdCallback onComplete, AdCallback onError) {
  // A refusal here, or for a type without a pool, runs neither callback; the caller learns of it
  // only from the result.
  if (_isDisabled.Value) return false;
  auto pool = _adPools.find(type);
  if (pool == _adPools.end()) return false;
  return pool->second.Show(std::move(onComplete), std::move(onError));
}

bool NAdSystem::IsAvailable(AdType type) const {
  const AdPool* pool = GetPool(type);
  return pool != nullptr && pool->GetAvailableAd() != nullptr;
}

const AdPool* NAdSystem::GetPool(AdType type) const {
  auto pool = _adPools.find(type);
  return pool == _adPools.end() ? nullptr : &pool->second;
}

}  // namespace nuvo
