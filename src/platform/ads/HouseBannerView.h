#pragma once
// One house banner made by HouseAdService::CreateBanner. Load fills it after the service's load
// delay; Show puts its strip (HouseBannerStrip) on the screen, Hide takes it off. The strip lives in
// the persistent scene, so it stays across scene loads.

#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/ads/IBannerView.h"
#include "platform/base/Event.h"

namespace platform {

class HouseAdService;
class HouseBannerStrip;

class HouseBannerView final : public IBannerView, public std::enable_shared_from_this<HouseBannerView> {
 public:
  HouseBannerView(std::weak_ptr<HouseAdService> service, std::string unitId, BannerSize size,
                  BannerPosition position);
  // Removes the strip.
  ~HouseBannerView() override;
  HouseBannerView(const HouseBannerView&) = delete;
  HouseBannerView& operator=(const HouseBannerView&) = delete;

  void Load() override;
  void Show() override;
  void Hide() override;
  bool IsVisible() const override { return _visible && _strip != nullptr; }
  void Destroy() override;

  bool IsLoaded() const { return _loaded; }
  const std::string& UnitId() const { return _unitId; }
  BannerSize Size() const { return _size; }
  BannerPosition Position() const { return _position; }
  // The strip on the screen once shown; nullptr before.
  HouseBannerStrip* Strip() const { return _strip; }

 private:
  friend class HouseAdService;
  void Loaded(const HouseAdPicture& picture);
  void RemoveStrip();

  std::weak_ptr<HouseAdService> _service;
  std::string _unitId;
  BannerSize _size = BannerSize::Banner;
  BannerPosition _position = BannerPosition::Bottom;
  HouseAdPicture _picture;
  bool _loaded = false;
  bool _visible = false;
  bool _destroyed = false;
  HouseBannerStrip* _strip = nullptr;
  ScopedConnection _stripGone;
};

}  // namespace platform
