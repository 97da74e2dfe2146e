/*
 * Sizes an orthographic camera so that refWidth world units span the screen's width, within
 * optional limits, and fits again when the screen's pixel size changes.
 */
#include "kitchen/game/TFYCameraFitter.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

float TFYCameraFitter::FitFor(int screenWidth, int screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0) return minOrthoSize > 0.0F ? minOrthoSize : 1.0F;
  // Orthographic size is half the visible height: refWidth 8 on 1000 x 1500 pixels gives 8 / 1000
  // * 0.5 * 1500 = 6.
  const float half = refWidth / static_cast<float>(screenWidth) * 0.5F * static_cast<float>(screenHeight);
  // A limit of 0 or less is off. Once a limit applies, the visible width differs from refWidth.
  if (maxOrthoSize > 0.0F && half > maxOrthoSize) return maxOrthoSize;
  if (minOrthoSize > 0.0F && half < minOrthoSize) return minOrthoSize;
  return half;
}

void TFYCameraFitter::Fit() {
  if (_camera == nullptr) _camera = Owner().GetComponent<platform::Camera>();
  if (_camera == nullptr) return;
  _fittedWidth = platform::Screen::Width();
  _fittedHeight = platform::Screen::Height();
  const float half = FitFor(_fittedWidth, _fittedHeight);
  if (_camera->orthographicSize != half) _camera->orthographicSize = half;
}

void TFYCameraFitter::Awake() { Fit(); }

void TFYCameraFitter::Update(float dt) {
  (void)dt;
  if (platform::Screen::Width() != _fittedWidth || platform::Screen::Height() != _fittedHeight) Fit();
}

}  // namespace tolu::kitchen::mirel
