#pragma once
// A tappable on a world sprite: the release is inside when its world point lies in the sprite's
// axis-aligned world bounds (on the sprite's own z).

#include "input_ui/NTappable.h"

namespace platform {
class SpriteRenderer;
}

namespace nuvo {

class NTappableSprite : public NTappable {
 public:
  // Fires OnEndInside when the release point's world position lies in the sprite's bounds,
  // otherwise OnEndOutside (always outside without a sprite renderer).
  void OnTap(const platform::PointerEventData& eventData) override;
  // The base behaviour, then takes the object's sprite renderer.
  void InitTappable(platform::Camera* camera) override;

  platform::SpriteRenderer* Renderer() const { return _renderer; }

 protected:
  platform::SpriteRenderer* _renderer = nullptr;
};

}  // namespace nuvo
