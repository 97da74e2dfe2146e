#pragma once
// What the interstitial and rewarded units share: wait delayLoad seconds, load one full-screen ad,
// keep it and listen to its closed and show-failed notices, and start over when the unit decides so.
// A failed load is logged and not retried (the unit starts again only when its provider restarts the
// units). The derived unit says which ad it loads, what it logs, how it shows the ad and what closing
// or a failed show means.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/IAd.h"
#include "ads/NAdmobUnitModel.h"
#include "core/LifeToken.h"
#include "core/ObservableTimer.h"
#include "platform/ads/IAdService.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace nuvo {

class NAdMobManager;

class NAdMobFullScreenUnit : public platform::Component, public IAd {
 public:
  // Editor-set: the unit ids.
  NAdmobUnitModel data;
  // Editor-set: seconds to wait before each request.
  float delayLoad = 1.0F;
  // Editor-set: Priority.
  int priority = 0;

  int Priority() const override { return priority; }
  NObservable<bool>& IsLoaded() override { return _isLoaded; }
  const NObservable<bool>& IsLoaded() const override { return _isLoaded; }
  // Keeps the provider and requests after delayLoad.
  void InitAd(IAdsProvider& provider) override;
  void OnDisabled() override {}

  // The wait before the next request; nullptr when none runs.
  const ObservableTimer* WaitTimer() const { return _timer ? &*_timer : nullptr; }

 protected:
  // The platform log lines of a load; loaded may be null (nothing is logged then).
  struct LogTexts {
    const char* loadError = "";  // followed by the error's message
    const char* noAd = "";
    const char* loaded = nullptr;
  };

  explicit NAdMobFullScreenUnit(LogTexts texts) : _texts(texts) {}

  void Update(float dt) override;

  // Sets IsLoaded to false and starts the wait of delayLoad seconds; a load still under way for the
  // earlier request is dropped when it answers.
  virtual void RequestWithDelay();
  // Destroys the kept ad and loads a new one for the unit id.
  virtual void Request();
  // Asks the service for one ad of the unit's kind.
  virtual void Load(platform::IAdService& service, const std::string& unitId,
                    platform::IAdService::LoadHandler onLoaded) = 0;
  // The viewer closed the shown ad.
  virtual void OnClosed() = 0;
  // The ad could not be shown; nothing by default.
  virtual void OnShowFailed() {}

  // The kept ad, from a load until the next request drops it (so also while IsLoaded is already
  // false again after a close); nullptr when none is kept.
  platform::IFullScreenAd* Ad() const { return _ad.get(); }

 private:
  void OnLoaded(std::shared_ptr<platform::IFullScreenAd> ad, const std::optional<platform::AdError>& error);
  void DropAd();

  LogTexts _texts;
  NAdMobManager* _provider = nullptr;
  NObservable<bool> _isLoaded{false};
  std::optional<ObservableTimer> _timer;
  std::shared_ptr<platform::IFullScreenAd> _ad;
  platform::ScopedConnection _closedLink;
  platform::ScopedConnection _failedLink;
  std::uint64_t _request = 0;  // a load answered for an older request is dropped
  LifeToken _life;
};

}  // namespace nuvo
