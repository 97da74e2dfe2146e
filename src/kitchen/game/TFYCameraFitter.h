#pragma once
// Sizes the orthographic camera on the same object so that a fixed world width is always visible,
// within optional limits on its half-height. Fits when the object wakes and again whenever the
// screen changes size.

#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace tolu::kitchen::mirel {

class TFYCameraFitter : public platform::Component {
 public:
  // World width that must be visible.
  float refWidth = 32.0F;
  // Upper and lower limits of the half-height; 0 or less: none.
  float maxOrthoSize = 0.0F;
  float minOrthoSize = 0.0F;

  // The half-height for a screen of this many pixels: refWidth ÷ width × 0.5 × height, then the
  // maximum (if set and exceeded), else the minimum (if set and not reached).
  float FitFor(int screenWidth, int screenHeight) const;
  // Writes FitFor(the screen) into the camera when it differs.
  void Fit();

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  platform::Camera* _camera = nullptr;
  int _fittedWidth = 0;
  int _fittedHeight = 0;
};

}  // namespace tolu::kitchen::mirel
