#include "platform/ads/HouseAdService.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/ads/HouseBannerStrip.h"
#include "platform/ads/HouseBannerView.h"
#include "platform/ads/HouseFullScreenAd.h"
#include "platform/app/AppEvents.h"
#include "platform/render/ImageLoaders.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Preferences.h"

namespace platform {

namespace {
// How the consent answer is stored under settings.consentKey.
constexpr int kStoredAccepted = 1;
constexpr int kStoredDeclined = 2;

// An empty string counts as blank too, since all_of is true over an empty range.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}
}  // namespace

// make_shared needs a public constructor, so the private Passkey is what keeps creation here. An
// instance without a shared owner would have an empty weak_from_this, and its consent requests
// would end without an answer.
std::shared_ptr<HouseAdService> HouseAdService::Create(HouseAdSettings settings, PreferenceStore* store) {
  return std::make_shared<HouseAdService>(Passkey{}, std::move(settings), store);
}

std::shared_ptr<HouseAdService> HouseAdService::CreateDefault() { return Create(HouseAdSettings::Load()); }

HouseAdService::HouseAdService(Passkey, HouseAdSettings settings, PreferenceStore* store)
    : _settings(std::move(settings)), _store(store) {
  RegisterImageLoaders();  // the promotion pictures are sprites by resource path
}

HouseAdService::~HouseAdService() {
  if (HouseAdView* view = _view) {
    ForgetView();
    view->Dismiss();
  }
}

PreferenceStore& HouseAdService::Store() const { return _store != nullptr ? *_store : Preferences::Store(); }

void HouseAdService::Initialize(std::function<void()> onComplete) { _notices.Post(std::move(onComplete)); }

void HouseAdService::RunOnMainThread(std::function<void()> action) { _notices.Post(std::move(action)); }

// With a delay of 1 second and dt of 0.25, a load is posted in the fourth Update and answered in
// that same call.
void HouseAdService::Update(float dt) {
  // Loads that are due join the notices in request order, behind those already posted.
  for (PendingLoad& load : _loads) {
    load.remaining -= dt;
    if (load.remaining <= 0.0F) _notices.Post(std::move(load.complete));
  }
  // Uses the same test as the loop, so exactly the entries whose callback was moved out are
  // removed. This must precede Drain: a handler may request another load, which appends to _loads
  // and starts counting down in the next Update.
  std::erase_if(_loads, [](const PendingLoad& load) { return load.remaining <= 0.0F; });
  _notices.Drain();
}

// --- Consent ---

ConsentAnswer HouseAdService::StoredConsent() const {
  // A missing key reads as 0, and that or any other unknown number counts as not answered, so the
  // form can be shown again.
  switch (Store().GetInt(_settings.consentKey, 0)) {
    case kStoredAccepted: return ConsentAnswer::Accepted;
    case kStoredDeclined: return ConsentAnswer::Declined;
    default: return ConsentAnswer::None;
  }
}

bool HouseAdService::CanRequestAds() const {
  return !_settings.consentRequired || StoredConsent() != ConsentAnswer::Declined;
}

void HouseAdService::SetConsent(ConsentAnswer answer) {
  switch (answer) {
    case ConsentAnswer::Accepted: Store().SetInt(_settings.consentKey, kStoredAccepted); break;
    case ConsentAnswer::Declined: Store().SetInt(_settings.consentKey, kStoredDeclined); break;
    case ConsentAnswer::None: Store().DeleteKey(_settings.consentKey); break;
  }
  Store().Save();
}

void HouseAdService::RequestConsentInfoUpdate(ResultHandler onDone) {
  // The locked pointer keeps the service alive while the handler runs, even if the handler
  // releases the last outside owner.
  _notices.Post([weak = weak_from_this(), onDone = std::move(onDone)] {
    auto self = weak.lock();
    if (!self) return;
    if (self->_settings.failConsentUpdate) {
      if (onDone) onDone(AdError{"The consent information could not be updated."});
      return;
    }
    self->_consentUpdated = true;
    if (onDone) onDone(std::nullopt);
  });
}

void HouseAdService::LoadAndShowConsentFormIfRequired(ResultHandler onDismissed) {
  _notices.Post([weak = weak_from_this(), onDismissed = std::move(onDismissed)] {
    auto self = weak.lock();
    if (!self || !onDismissed) return;
    if (!self->_consentUpdated) return onDismissed(AdError{"The consent information was not updated first."});
    onDismissed(std::nullopt);  // house ads need no form
  });
}

// Repeated calls with the same value raise nothing. The flags change before the event, so a
// listener that reads overlayUp gets the new value.
void HouseAdService::Cover(bool covered) {
  if (covered == _covering) return;
  _covering = covered;
  AppEvents::overlayUp = covered;
  AppEvents::OnOverlayChanged.Invoke(covered);
}

// --- Loads ---

void HouseAdService::Schedule(std::function<void()> complete) {
  _loads.push_back({_settings.loadDelay > 0.0F ? _settings.loadDelay : 0.0F, std::move(complete)});
}

std::optional<AdError> HouseAdService::LoadRefusal(const std::string& unitId) const {
  if (IsBlank(unitId)) return AdError{"The ad unit id is empty."};
  if (_settings.failLoads) return AdError{_settings.failMessage};
  if (!CanRequestAds()) {
    return AdError{"Ads may not be requested: a grown-up answered no."};
  }
  return std::nullopt;
}

const HouseAdPicture& HouseAdService::NextPicture() {
  static const HouseAdPicture kNone{};
  if (_settings.pictures.empty()) return kNone;
  // The counter only grows and the remainder wraps it: with five pictures the sixth call has 5 % 5
  // = 0 and returns the first again. Taking the current size keeps the index in range after the
  // list is changed.
  const HouseAdPicture& picture = _settings.pictures[_nextPicture % _settings.pictures.size()];
  ++_nextPicture;
  return picture;
}

bool HouseAdService::IsAvoided(const HouseAdPicture& picture) const {
  if (_avoided.empty()) return false;
  const std::string_view sprite = picture.sprite;
  const std::size_t slash = sprite.rfind('/');
  const std::string_view id = slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
  return id.size() == _avoided.size() && std::equal(id.begin(), id.end(), _avoided.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

const HouseAdPicture& HouseAdService::ShownPicture(const HouseAdPicture& picture) {
  if (!IsAvoided(picture)) return picture;
  for (std::size_t tries = 0; tries < _settings.pictures.size(); ++tries) {
    const HouseAdPicture& next = NextPicture();
    if (!IsAvoided(next)) return next;
  }
  return picture;  // every picture promotes it: show what was loaded
}

void HouseAdService::LoadInterstitial(const std::string& unitId, LoadHandler onLoaded) {
  LoadFullScreen(HouseAdView::Kind::Interstitial, unitId, std::move(onLoaded));
}

void HouseAdService::LoadRewarded(const std::string& unitId, LoadHandler onLoaded) {
  LoadFullScreen(HouseAdView::Kind::Rewarded, unitId, std::move(onLoaded));
}

void HouseAdService::LoadFullScreen(HouseAdView::Kind kind, const std::string& unitId, LoadHandler onLoaded) {
  Schedule([this, kind, unitId, onLoaded = std::move(onLoaded)] {
    // Runs from this service's own pump, so `this` is alive.
    std::optional<AdError> refusal = LoadRefusal(unitId);
    std::shared_ptr<HouseFullScreenAd> ad;
    // Only a load that succeeds takes a picture, so refusals do not advance the turn.
    if (!refusal) ad = std::make_shared<HouseFullScreenAd>(weak_from_this(), kind, NextPicture());
    if (onLoaded) onLoaded(ad, refusal);
  });
}

std::shared_ptr<IBannerView> HouseAdService::CreateBanner(const std::string& unitId, BannerSize size,
                                                          BannerPosition position) {
  return std::make_shared<HouseBannerView>(weak_from_this(), unitId, size, position);
}

void HouseAdService::LoadBanner(const std::shared_ptr<HouseBannerView>& banner) {
  // Held weakly, so a pending load does not keep a dropped banner alive; a banner dropped or
  // destroyed during the delay gets no answer.
  Schedule([this, weak = std::weak_ptr<HouseBannerView>(banner)] {
    auto view = weak.lock();
    if (!view || view->_destroyed) return;
    if (std::optional<AdError> refusal = LoadRefusal(view->UnitId())) {
      view->OnBannerAdLoadFailed.Invoke(*refusal);
      return;
    }
    view->Loaded(NextPicture());
    view->OnBannerAdLoaded.Invoke();
  });
}

HouseBannerStrip* HouseAdService::OpenBannerStrip(BannerPosition position, const HouseAdPicture& picture) {
  SceneManager* scenes = SceneManager::Active();
  if (scenes == nullptr) return nullptr;
  return &HouseBannerStrip::Open(scenes->PersistentScene(), position, picture, _settings);
}

// --- Showing ---

void HouseAdService::PostShowFailed(const std::shared_ptr<HouseFullScreenAd>& ad, std::string message) {
  _notices.Post([weak = std::weak_ptr<HouseFullScreenAd>(ad), message = std::move(message)] {
    if (auto a = weak.lock(); a && !a->IsDestroyed()) a->OnAdFullScreenContentFailed.Invoke(AdError{message});
  });
}

void HouseAdService::ShowFullScreen(const std::shared_ptr<HouseFullScreenAd>& ad,
                                    IFullScreenAd::RewardHandler onReward) {
  if (!ad->CanShowAd()) return PostShowFailed(ad, "The ad was already shown.");
  if (_view != nullptr) return PostShowFailed(ad, "Another full-screen ad is open.");
  SceneManager* scenes = SceneManager::Active();
  if (scenes == nullptr) return PostShowFailed(ad, "There is no scene to show the ad in.");

  ad->_shown = true;
  HouseAdView& view = HouseAdView::Open(scenes->PersistentScene(), ad->Kind(), ShownPicture(ad->Picture()), _settings);
  _view = &view;
  _viewAd = ad.get();
  if (_pauseWhileShowing) Cover(true);
  const std::weak_ptr<HouseFullScreenAd> weak = ad;
  _viewLinks.push_back(view.OnRewardEarned.Add([this, weak, onReward = std::move(onReward)] {
    _notices.Post([weak, onReward] {
      if (auto a = weak.lock(); a && !a->IsDestroyed() && onReward) onReward(AdReward{});
    });
  }));
  _viewLinks.push_back(view.OnClosed.Add([this, weak] {
    ForgetView();
    _notices.Post([weak] {
      if (auto a = weak.lock(); a && !a->IsDestroyed()) a->OnAdFullScreenContentClosed.Invoke();
    });
  }));
  _viewLinks.push_back(view.OnGone.Add([this] { ForgetView(); }));
}

void HouseAdService::DismissFullScreen(const HouseFullScreenAd& ad) {
  // Compared by address, so an ad that is not the one on screen cannot close another's view.
  if (_view == nullptr || _viewAd != &ad) return;
  HouseAdView* view = _view;
  ForgetView();
  view->Dismiss();
}

void HouseAdService::ForgetView() {
  const bool wasOpen = _view != nullptr;
  _view = nullptr;
  _viewAd = nullptr;
  _viewLinks.clear();
  if (wasOpen) Cover(false);
}

}  // namespace platform
