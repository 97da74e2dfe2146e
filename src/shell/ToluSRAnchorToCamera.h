#pragma once
// Pins a world sprite to a place on the camera's view, once, when its object starts: its position goes
// to the viewport point screenAnchor ((0, 0) lower-left, (1, 1) upper-right), then moves by the
// sprite's size times sizeAnchor (so (0.5, 0.5) at the lower-left corner puts the sprite's centred
// picture just inside that corner). Nothing without a camera or a sprite renderer.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace tolu {

class ToluSRAnchorToCamera : public platform::Component {
 public:
  platform::Camera* renderCamera = nullptr;
  platform::Vec2 screenAnchor{};
  platform::Vec2 sizeAnchor{};

 protected:
  void Start() override;
};

}  // namespace tolu
