/*
 * Judges a release against the world bounds of a PointerArea, which is looked up once in
 * InitTappable but asked for its bounds at each release.
 */
#include "input_ui/NTappableCollider.h"

#include "input_ui/PointerEventExtensions.h"
#include "platform/input/PointerArea.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

void NTappableCollider::InitTappable(platform::Camera* camera) {
  NTappable::InitTappable(camera);
  _collider = Owner().GetComponent<platform::PointerArea>();
}

void NTappableCollider::OnTap(const platform::PointerEventData& eventData) {
  bool inside = false;
  if (_collider != nullptr) {
    const platform::Bounds bounds = _collider->Bounds();
    // Taking z from the centre of the bounds leaves the decision to x and y.
    const platform::Vec3 p(PointerEventExtensions::ToWorldPoint(eventData, _camera), bounds.center.z);
    inside = bounds.Contains(p);
  }
  (inside ? OnEndInside : OnEndOutside).Invoke(eventData);
}

}  // namespace nuvo
