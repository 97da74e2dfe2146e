#pragma once
// A tappable on a world object with a box hit area (PointerArea): the release is inside when its
// world point lies in the area's world bounds. The camera's depth plays no part: the point is put on
// the area's own z.

#include "input_ui/NTappable.h"

namespace platform {
class PointerArea;
}

namespace nuvo {

class NTappableCollider : public NTappable {
 public:
  // Fires OnEndInside when the release point's world position lies in the hit area's bounds,
  // otherwise OnEndOutside (always outside without a hit area).
  void OnTap(const platform::PointerEventData& eventData) override;
  // The base behaviour, then takes the object's hit area.
  void InitTappable(platform::Camera* camera) override;

  platform::PointerArea* Collider() const { return _collider; }

 protected:
  platform::PointerArea* _collider = nullptr;
};

}  // namespace nuvo
