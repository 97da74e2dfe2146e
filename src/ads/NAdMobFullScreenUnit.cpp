/*
 * Carries one full-screen ad through waiting, loading and keeping. Update ends the wait and calls
 * Request, the service answers into OnLoaded, and the closed and failed notices go to the derived
 * unit, which can call RequestWithDelay to begin again. The _request counter ties each answer to
 * its request.
 */
#include "ads/NAdMobFullScreenUnit.h"

#include <utility>

#include "ads/NAdMobManager.h"
#include "platform/base/Log.h"

namespace nuvo {

void NAdMobFullScreenUnit::InitAd(IAdsProvider& provider) {
  _provider = dynamic_cast<NAdMobManager*>(&provider);
  RequestWithDelay();
}

void NAdMobFullScreenUnit::RequestWithDelay() {
  // Counted here as well as in Request, so a load answered during the new wait is already stale:
  // one sent as request 2 finds 3 and is destroyed.
  ++_request;
  _isLoaded.Next(false);
  _timer.emplace(delayLoad);
}

void NAdMobFullScreenUnit::Update(float dt) {
  if (_timer && !_timer->UpdateTimer(dt)) {
    _timer.reset();
    Request();
  }
}

void NAdMobFullScreenUnit::DropAd() {
  _closedLink.Disconnect();
  _failedLink.Disconnect();
  if (_ad) _ad->Destroy();
  _ad.reset();
}

void NAdMobFullScreenUnit::Request() {
  DropAd();
  if (_provider == nullptr || _provider->Service() == nullptr) return;
  const std::uint64_t request = ++_request;
  Load(*_provider->Service(), data.GetUnitId(_provider->IsTestMode()),
       [this, alive = _life.Watch(), request](std::shared_ptr<platform::IFullScreenAd> ad,
                                               const std::optional<platform::AdError>& error) {
         // The life check must come first, because _request is read through this.
         if (alive.expired() || request != _request) {
           if (ad) ad->Destroy();
           return;
         }
         OnLoaded(std::move(ad), error);
       });
}

void NAdMobFullScreenUnit::OnLoaded(std::shared_ptr<platform::IFullScreenAd> ad,
                                    const std::optional<platform::AdError>& error) {
  // An ad that does not load is routine (no consent yet, nothing to show, offline): the player loses
  // nothing, so it is an informational line, not a warning.
  if (error) {
    platform::Log::Info(_texts.loadError + error->message);
    return;
  }
  if (!ad) {
    platform::Log::Info(_texts.noAd);
    return;
  }
  if (_texts.loaded != nullptr) platform::Log::Info(_texts.loaded);
  // Kept and linked before IsLoaded turns true, since a subscriber may show the ad straight away.
  _ad = std::move(ad);
  _closedLink = _ad->OnAdFullScreenContentClosed.Add([this] { OnClosed(); });
  _failedLink = _ad->OnAdFullScreenContentFailed.Add([this](const platform::AdError&) { OnShowFailed(); });
  _isLoaded.Next(true);
}

}  // namespace nuvo
