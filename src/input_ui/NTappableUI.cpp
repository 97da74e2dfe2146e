/*
 * Judges a release against a UI rectangle cached by InitTappable, handing over the raw screen
 * position and the camera rather than a world point.
 */
#include "input_ui/NTappableUI.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace nuvo {

void NTappableUI::InitTappable(platform::Camera* camera) {
  NTappable::InitTappable(camera);
  _rt = Owner().GetComponent<platform::RectTransform>();
}

void NTappableUI::OnTap(const platform::PointerEventData& eventData) {
  // The null test comes first so that _rt is not dereferenced when missing.
  const bool inside =
      _rt != nullptr && platform::RectTransformUtility::RectangleContainsScreenPoint(*_rt, eventData.position, _camera);
  (inside ? OnEndInside : OnEndOutside).Invoke(eventData);
}

}  // namespace nuvo
