#pragma once
// The provider over the platform's advertising service (platform::IAdService): it starts the
// service and asks for the player's consent, and each time the service reports that it is ready it
// starts the units on the next update. It also pumps the service once a frame, from its own update,
// so every service notice reaches the game on the main thread.

#include <memory>
#include <string>

#include "ads/NAdsProviderBase.h"
#include "core/LifeToken.h"

namespace platform {
class IAdService;
}

namespace nuvo {

class NAdMobManager : public NAdsProviderBase {
 public:
  // The service to use; when none is set, the desktop house-ad service with the settings of
  // "config/ads" is made at start.
  std::shared_ptr<platform::IAdService> service;

  std::string Id() const override { return "admob"; }

  // Starts the service unless the ad system or this provider is disabled: initialise, and at the
  // same time update the consent information, show the consent form when one is needed and, once it
  // was dismissed and ads may be requested, initialise again.
  void InitAdsProvider(NAdSystem& adSystem) override;

  // After a grown-up changed the ads consent: when ads may now be requested, the service is started
  // again and every unit starts over (units that were refused load afresh).
  void ConsentChanged();

  // The service in use; nullptr before InitAdsProvider.
  platform::IAdService* Service() const { return service.get(); }

 protected:
  void Update(float dt) override;

 private:
  void Initialize();

  LifeToken _life;
};

}  // namespace nuvo
