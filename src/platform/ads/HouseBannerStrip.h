#pragma once
// The desktop banner on the screen: a strip of bannerHeight canvas units across the top or bottom of
// its own canvas, with a promotion picture and its caption. It takes presses only inside the strip.

#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {

class Scene;
class SceneObject;
struct HouseAdPicture;
struct HouseAdSettings;

class HouseBannerStrip : public Component {
 public:
  // Builds the strip as a new root of scene, hidden (its object inactive).
  static HouseBannerStrip& Open(Scene& scene, BannerPosition position, const HouseAdPicture& picture,
                                const HouseAdSettings& settings);

  // Raised when the strip's object leaves its scene, however that came about.
  Event<> OnGone;

  // The strip itself (the canvas root's child).
  SceneObject* Strip() const { return _strip; }

 protected:
  void OnDestroy() override;

 private:
  SceneObject* _strip = nullptr;
};

}  // namespace platform
