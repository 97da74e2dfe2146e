#pragma once
// The desktop advertising service: "house ads" that promote the game's own cuisines and the promoted
// games. A load succeeds after settings.loadDelay seconds with the next promotion picture (in turn),
// or fails (settings.failLoads, an empty unit id, or a grown-up's no). Showing a full-screen ad opens
// a HouseAdView in the persistent scene; a banner is a HouseBannerStrip, hidden until shown. House
// ads carry no tracking and ask for nothing personal, so they need no consent form: nothing asks the
// child at the first start. The grown-up's answer, given in the game (SetConsent), is kept in the
// preference store; a no stops every load (unless the settings ask for no consent at all). Nothing is
// ever shown on its own: an ad opens only when its Show is called.
//
// Everything is answered from Update, the per-frame pump: a load once its delay has passed, every
// other step on the next Update. No operation calls back from inside itself.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdNoticeQueue.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/ads/HouseAdView.h"
#include "platform/ads/IAdService.h"
#include "platform/base/Event.h"

namespace platform {

class HouseBannerStrip;
class HouseBannerView;
class HouseFullScreenAd;
class PreferenceStore;

class HouseAdService final : public IAdService, public std::enable_shared_from_this<HouseAdService> {
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  // A service with these settings that keeps the consent answer in store (nullptr: the game's
  // preference store, Preferences::Store()). The store must outlive the service.
  static std::shared_ptr<HouseAdService> Create(HouseAdSettings settings = {}, PreferenceStore* store = nullptr);
  // A service with the settings of "config/ads" and the game's preference store.
  static std::shared_ptr<HouseAdService> CreateDefault();

  HouseAdService(Passkey, HouseAdSettings settings, PreferenceStore* store);
  // Closes whatever it has open, without notices.
  ~HouseAdService() override;
  HouseAdService(const HouseAdService&) = delete;
  HouseAdService& operator=(const HouseAdService&) = delete;

  // The settings in use; a change applies to the loads and shows that follow.
  HouseAdSettings& Settings() { return _settings; }
  const HouseAdSettings& Settings() const { return _settings; }

  void SetAppPauseWhileShowing(bool pause) override { _pauseWhileShowing = pause; }
  void Initialize(std::function<void()> onComplete) override;
  void RunOnMainThread(std::function<void()> action) override;
  void RequestConsentInfoUpdate(ResultHandler onDone) override;
  void LoadAndShowConsentFormIfRequired(ResultHandler onDismissed) override;
  bool CanRequestAds() const override;
  ConsentAnswer Consent() const override { return StoredConsent(); }
  // Remembers answer in the preference store and saves it at once.
  void SetConsent(ConsentAnswer answer) override;
  // A picture whose sprite's last path part is id (case aside) is passed over when an ad opens.
  void AvoidPromotionOf(std::string id) override { _avoided = std::move(id); }
  void LoadInterstitial(const std::string& unitId, LoadHandler onLoaded) override;
  void LoadRewarded(const std::string& unitId, LoadHandler onLoaded) override;
  std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                            BannerPosition position) override;
  void Update(float dt) override;

  bool AppPausesWhileShowing() const { return _pauseWhileShowing; }
  // The answer remembered in the preference store.
  ConsentAnswer StoredConsent() const;
  // The full-screen ad on the screen, or nullptr.
  HouseAdView* OpenAd() const { return _view; }
  // Loads requested and not answered yet.
  std::size_t PendingLoads() const { return _loads.size(); }
  // Notices waiting for the next Update.
  std::size_t PendingNotices() const { return _notices.Count(); }

 private:
  friend class HouseFullScreenAd;
  friend class HouseBannerView;

  struct PendingLoad {
    float remaining = 0.0F;
    std::function<void()> complete;
  };

  void LoadFullScreen(HouseAdView::Kind kind, const std::string& unitId, LoadHandler onLoaded);
  void LoadBanner(const std::shared_ptr<HouseBannerView>& banner);
  // Answers after the load delay, from the pump.
  void Schedule(std::function<void()> complete);
  // Why a load for unitId fails now; none when it succeeds.
  std::optional<AdError> LoadRefusal(const std::string& unitId) const;
  const HouseAdPicture& NextPicture();
  // picture, or when it promotes what is avoided, the next picture in turn that does not.
  const HouseAdPicture& ShownPicture(const HouseAdPicture& picture);
  bool IsAvoided(const HouseAdPicture& picture) const;

  void ShowFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad, IFullScreenAd::RewardHandler onReward);
  void DismissFullScreen(const HouseFullScreenAd& ad);
  void PostShowFailed(const std::shared_ptr<HouseFullScreenAd>& ad, std::string message);
  void ForgetView();
  // Raises AppEvents::OnOverlayChanged when the covered state changes.
  void Cover(bool covered);
  HouseBannerStrip* OpenBannerStrip(BannerPosition position, const HouseAdPicture& picture);
  PreferenceStore& Store() const;

  HouseAdSettings _settings;
  PreferenceStore* _store = nullptr;
  AdNoticeQueue _notices;
  std::vector<PendingLoad> _loads;
  bool _pauseWhileShowing = false;
  // An overlay is up (AppEvents::OnOverlayChanged was raised with true and not yet with false).
  bool _covering = false;
  bool _consentUpdated = false;
  std::size_t _nextPicture = 0;
  std::string _avoided;
  HouseAdView* _view = nullptr;
  const HouseFullScreenAd* _viewAd = nullptr;
  std::vector<ScopedConnection> _viewLinks;
};

}  // namespace platform
