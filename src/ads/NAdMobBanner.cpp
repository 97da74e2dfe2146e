#include "ads/NAdMobBanner.h"

#include <algorithm>

#include "ads/NAdMobManager.h"
#include "input_ui/Print.h"
#include "core/StringExt.h"
#include "platform/ads/IAdService.h"
#include "platform/device/Screen.h"

namespace nuvo {

void NAdMobBanner::InitAd(IAdsProvider& provider) {
  _provider = dynamic_cast<NAdMobManager*>(&provider);
  Load();
}

void NAdMobBanner::Load() {
  const float w = static_cast<float>(platform::Screen::Width());
  const float h = static_cast<float>(platform::Screen::Height());
  // The same in portrait and landscape: 1080 x 2400 gives 2.22, above the default 2.0, so no timer
  // starts; 1080 x 1920 gives 1.78 and goes on.
  const float ratio = std::max(w, h) / std::min(w, h);
  Print::Info("Cur Aspect Ratio : " + StringExt::ToText(ratio));
  if (ratio > maxAspectRatio) {
    Print::Warn("Admob banner not showing, aspect ratio is too big, " + StringExt::ToText(ratio));
    return;
  }
  _timer.emplace(delayLoad);
}

void NAdMobBanner::Update(float dt) {
  if (_timer && !_timer->UpdateTimer(dt)) {
    _timer.reset();
    Request();
  }
}

void NAdMobBanner::DropView() {
  _loadedLink.Disconnect();
  if (_view) _view->Destroy();
  _view.reset();
}

void NAdMobBanner::Request() {
  _isLoaded.Next(false);
  DropView();
  if (_provider == nullptr || _provider->Service() == nullptr) return;
  _view = _provider->Service()->CreateBanner(data.GetUnitId(_provider->IsTestMode()), data.Size(), data.position);
  if (!_view) return;
  _loadedLink = _view->OnBannerAdLoaded.Add([this] {
    // Hidden before the notice goes out, so a subscriber that shows the banner at once is not
    // undone.
    _view->Hide();
    _isLoaded.Next(true);
  });
  _view->Load();
}

bool NAdMobBanner::ShowAd(AdCallback /*onDone*/, AdCallback /*onError*/) {
  if (!_isLoaded.Value || !_view) return false;
  _view->Show();
  return true;
}

void NAdMobBanner::HideAd() {
  if (_isLoaded.Value && _view) _view->Hide();
}

}  // namespace nuvo
