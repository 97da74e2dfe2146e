#pragma once
// A banner ad unit. At start it checks the screen's shape: on a screen longer than maxAspectRatio
// (longer side over shorter side) it never loads. Otherwise it waits delayLoad seconds, creates a
// banner for its unit id, size and position and loads it; the loaded banner is hidden at once and
// shown only on request. A banner that fails to load is not requested again.

#include <memory>
#include <optional>

#include "ads/IAd.h"
#include "ads/NAdmobUnitModel.h"
#include "core/ObservableTimer.h"
#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/Component.h"

namespace platform {
class IBannerView;
}

namespace nuvo {

class NAdMobManager;

class NAdMobBanner : public platform::Component, public IAd {
 public:
  enum class BannerSize { Banner = 0 };

  struct Model : NAdmobUnitModel {
    // Where the banner stands on the screen.
    platform::BannerPosition position = platform::BannerPosition::Bottom;
    BannerSize size = BannerSize::Banner;

    // The service's banner size for `size`.
    platform::BannerSize Size() const { return platform::BannerSize::Banner; }
  };

  // Editor-set: the unit ids, position and size.
  Model data;
  // Editor-set: seconds to wait before the first request.
  float delayLoad = 1.0F;
  // Editor-set: Priority.
  int priority = 0;
  // The longest screen (longer side over shorter side) that still gets a banner.
  float maxAspectRatio = 2.0F;

  int Priority() const override { return priority; }
  NObservable<bool>& IsLoaded() override { return _isLoaded; }
  const NObservable<bool>& IsLoaded() const override { return _isLoaded; }
  AdType Type() const override { return AdType::Banner; }
  // Shows the loaded banner; false when none is loaded. The callbacks are not used.
  bool ShowAd(AdCallback onDone, AdCallback onError) override;
  // Keeps the provider and loads (see above).
  void InitAd(IAdsProvider& provider) override;
  // Hides the banner.
  void OnDisabled() override { HideAd(); }
  // Hides the loaded banner.
  void HideAd();

  // The banner view once requested; nullptr before.
  platform::IBannerView* View() const { return _view.get(); }
  // The wait before the request; nullptr when none runs.
  const ObservableTimer* WaitTimer() const { return _timer ? &*_timer : nullptr; }

 protected:
  void Update(float dt) override;

 private:
  void Load();
  void Request();
  void DropView();

  NAdMobManager* _provider = nullptr;
  NObservable<bool> _isLoaded{false};
  std::optional<ObservableTimer> _timer;
  std::shared_ptr<platform::IBannerView> _view;
  platform::ScopedConnection _loadedLink;
};

LK_JSON_RECORD(NAdMobBanner::Model, unitIdIOS, unitIdAndroid, testIdIOS, testIdAndroid, position, size)

}  // namespace nuvo
