#pragma once
// The base of ad providers: a component on the ad system's object (or below it) that starts an
// advertising service and then the ad units on its own object and below it.

#include <string>
#include <vector>

#include "ads/AdType.h"
#include "ads/IAd.h"
#include "ads/IAdsProvider.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace nuvo {

class NAdSystem;

class NAdsProviderBase : public platform::Component, public IAdsProvider {
 public:
  // Editor-set: the provider does not start its service, so no unit ever loads.
  bool isDisabled = false;
  // Editor-set: the units use their test unit ids.
  bool isTestMode = false;

  bool IsTestMode() const override { return isTestMode; }
  // Keeps the ad system, collects the units (inactive ones included, in hierarchy order) and hides
  // them whenever the ad system becomes disabled.
  void InitAdsProvider(NAdSystem& adSystem) override;
  // Reports the provider's id to the ad system, then links every unit's IsLoaded to the ad system's
  // OnAdLoaded / OnAdUnloaded and starts it. Runs again whenever the service is ready again; each run
  // restarts the units.
  void InitAds();
  // The first unit of type; nullptr when none.
  IAd* GetAdByType(AdType type) const;
  const std::vector<IAd*>& Ads() const { return _ads; }
  NAdSystem* AdSystem() const { return _adSystem; }

  // The provider's id ("admob").
  virtual std::string Id() const = 0;

 protected:
  NAdSystem* _adSystem = nullptr;
  std::vector<IAd*> _ads;

 private:
  platform::ScopedConnection _disabledLink;
  std::vector<platform::ScopedConnection> _unitLinks;
};

}  // namespace nuvo
