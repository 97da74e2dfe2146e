#pragma once
// Scales a world sprite uniformly so that it covers the camera's whole view (a background), once,
// when its object starts: scale 1, then the larger of view width over sprite width and view height
// over sprite height. Nothing without a camera, a sprite renderer or a sprite of some size.

#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace tolu {

class ToluSRFitToCamera : public platform::Component {
 public:
  platform::Camera* renderCamera = nullptr;

 protected:
  void Start() override;
};

}  // namespace tolu
