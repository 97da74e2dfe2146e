#pragma once
// A tappable on a UI rectangle, the base of the game's buttons: the release is inside when the
// rectangle contains the release point seen through the camera.

#include "input_ui/NTappable.h"

namespace platform {
class RectTransform;
}

namespace nuvo {

class NTappableUI : public NTappable {
 public:
  // Fires OnEndInside when the rectangle contains the release point, otherwise OnEndOutside
  // (always outside without a rectangle).
  void OnTap(const platform::PointerEventData& eventData) override;
  // The base behaviour, then takes the object's UI rectangle.
  void InitTappable(platform::Camera* camera) override;

  // The UI rectangle taken by InitTappable; nullptr before, or when the object has none.
  platform::RectTransform* Rt() const { return _rt; }

 protected:
  platform::RectTransform* _rt = nullptr;
};

}  // namespace nuvo
