#pragma once
// The framework's ad system: one pool of units per ad type (banner, interstitial, rewarded), filled
// as units load, and the providers found on the system's object that start the advertising service
// and the units. A component on the system's template; its providers and units sit on the same
// object or below it and live as long as it does.

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "ads/AdPool.h"
#include "ads/IAdSystem.h"
#include "core/Expect.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace nuvo {

class NAdsProviderBase;

class NAdSystem : public platform::Component, public IAdSystem {
 public:
  NAdSystem();

  // Raised with the provider's id each time its service reports that it is ready.
  platform::Event<const std::string&> OnAdManagerInitialized;
  // Raised when a unit's IsLoaded becomes true / false.
  platform::Event<IAd&> OnAdLoaded;
  platform::Event<IAd&> OnAdUnloaded;

  void InitSystem() override {}
  // Pools every unit that loads, then starts each provider on this object and below (inactive
  // ones included), in hierarchy order.
  void StartSystem(NEngine& engine) override;
  void UpdateSystem(float /*dt*/) override {}

  NObservable<bool>& IsDisabled() override { return _isDisabled; }
  // False when disabled or the type has no pool; otherwise the pool's Show.
  bool Show(AdType type, AdCallback onComplete, AdCallback onError) override;
  // The type's pool has a loaded unit; false for a type without a pool (OpenAd).
  bool IsAvailable(AdType type) const override;

  // The first provider that is a T; nullptr when none. assertIfNull states that one is expected: a miss
  // is then reported (ReportBrokenExpectation).
  template <class T>
  T* GetProvider(bool assertIfNull = true) const {
    for (NAdsProviderBase* p : _adsProviders)
      if (auto* t = dynamic_cast<T*>(p)) return t;
    if (assertIfNull) ReportBrokenExpectation("the ad system has no provider " + TypeName(typeid(T)));
    return nullptr;
  }
  const std::vector<NAdsProviderBase*>& Providers() const { return _adsProviders; }
  // The pool of type; nullptr for a type without one.
  const AdPool* GetPool(AdType type) const;

 private:
  NObservable<bool> _isDisabled{false};
  std::vector<NAdsProviderBase*> _adsProviders;
  std::map<AdType, AdPool> _adPools;
  platform::ScopedConnection _poolOnLoad;
};

}  // namespace nuvo
