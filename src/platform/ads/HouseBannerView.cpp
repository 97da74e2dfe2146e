/*
 * Keeps a banner's loaded picture apart from the strip that displays it. Load asks the service,
 * which holds the banner through shared_from_this, so the object must be owned by a shared_ptr.
 * Loaded stores the picture, and the first Show after it opens a strip; Hide merely deactivates
 * that strip, so the next Show can reuse it.
 */
#include "platform/ads/HouseBannerView.h"

#include <utility>

#include "platform/ads/HouseAdService.h"
#include "platform/ads/HouseBannerStrip.h"
#include "platform/scene/SceneObject.h"

namespace platform {

HouseBannerView::HouseBannerView(std::weak_ptr<HouseAdService> service, std::string unitId, BannerSize size,
                                 BannerPosition position)
    : _service(std::move(service)), _unitId(std::move(unitId)), _size(size), _position(position) {}

HouseBannerView::~HouseBannerView() { RemoveStrip(); }

void HouseBannerView::Load() {
  if (_destroyed) return;
  if (auto service = _service.lock()) service->LoadBanner(shared_from_this());
}

void HouseBannerView::Loaded(const HouseAdPicture& picture) {
  RemoveStrip();  // a new ad replaces the one shown, hidden until Show
  _picture = picture;
  _loaded = true;
  _visible = false;
}

void HouseBannerView::Show() {
  if (_destroyed || !_loaded) return;
  if (_strip == nullptr) {
    auto service = _service.lock();
    if (!service) return;
    _strip = service->OpenBannerStrip(_position, _picture);
    if (_strip == nullptr) return;
    // The scene can remove the strip by itself; clearing the pointer then avoids a dangling one
    // and lets a later Show open a new strip.
    _stripGone = _strip->OnGone.Add([this] {
      _strip = nullptr;
      _visible = false;
    });
  }
  _strip->Owner().SetActive(true);
  _visible = true;
}

void HouseBannerView::Hide() {
  if (_strip != nullptr) _strip->Owner().SetActive(false);
  _visible = false;
}

void HouseBannerView::Destroy() {
  _destroyed = true;
  _loaded = false;
  RemoveStrip();
}

void HouseBannerView::RemoveStrip() {
  // Disconnected first, so that destroying the strip here does not call back into this view, which
  // may be in its destructor.
  _stripGone.Disconnect();
  if (_strip != nullptr) _strip->Owner().Destroy();
  _strip = nullptr;
  _visible = false;
}

}  // namespace platform
