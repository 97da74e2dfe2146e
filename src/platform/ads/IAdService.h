#pragma once
// The platform's advertising service: start-up, the player's consent, and interstitial, rewarded and
// banner ads. The desktop build has HouseAdService; a mobile build can put its SDK behind the same
// operations.
//
// Every callback and notice runs on the main thread from Update, which the owner calls once a frame:
// no operation ever calls back from inside itself, so game code is never re-entered mid-call, and an
// implementation whose SDK answers on other threads posts those answers to the queue Update drains.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/IBannerView.h"
#include "platform/ads/IFullScreenAd.h"

namespace platform {

class IAdService {
 public:
  // Called with the error, or with none when the step succeeded.
  using ResultHandler = std::function<void(const std::optional<AdError>& error)>;
  // Called with the loaded ad, or with the error; both may be missing when the service found nothing.
  using LoadHandler = std::function<void(std::shared_ptr<IFullScreenAd> ad, const std::optional<AdError>& error)>;

  virtual ~IAdService() = default;

  // Whether the app pauses while a full-screen ad is open (an iOS option; others keep the flag only).
  virtual void SetAppPauseWhileShowing(bool pause) = 0;
  // Starts the service; onComplete runs once it is ready (once per call).
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Runs action in the main thread's next Update.
  virtual void RunOnMainThread(std::function<void()> action) = 0;

  // Refreshes what the service knows of the player's consent.
  virtual void RequestConsentInfoUpdate(ResultHandler onDone) = 0;
  // Shows the service's own consent form when it must have one before any ad; onDismissed runs once
  // it was answered, or on the next Update when no form was needed. A game for children never lets
  // the service ask the child: the grown-up answers in the game, behind its parental gate
  // (SetConsent), and until then only ads that carry no tracking may be requested.
  virtual void LoadAndShowConsentFormIfRequired(ResultHandler onDismissed) = 0;
  // Whether ads may be requested now.
  virtual bool CanRequestAds() const = 0;
  // The grown-up's answer to whether the game may show ads, remembered by the service; None: not
  // answered yet.
  virtual ConsentAnswer Consent() const = 0;
  virtual void SetConsent(ConsentAnswer answer) = 0;

  // A hint for the full-screen ads shown from now on: promote nothing whose id is id (the kitchen
  // just played); "" drops the hint. A service that chooses no content of its own ignores it.
  virtual void AvoidPromotionOf(std::string id) = 0;

  // Loads one interstitial for the unit id.
  virtual void LoadInterstitial(const std::string& unitId, LoadHandler onLoaded) = 0;
  // Loads one rewarded ad for the unit id.
  virtual void LoadRewarded(const std::string& unitId, LoadHandler onLoaded) = 0;
  // A new, empty, hidden banner for the unit id; Load fills it.
  virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                    BannerPosition position) = 0;

  // Advances the service by dt seconds and delivers every notice that is due; once per frame.
  virtual void Update(float dt) = 0;
};

}  // namespace platform
