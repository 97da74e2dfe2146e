#include "input_ui/NTappable.h"

#include "platform/scene/Transform.h"

namespace nuvo {

void NTappable::InitTappable(platform::Camera* camera) {
  _camera = camera;
  Disabled = false;
}

void NTappable::OnPointerDown(const platform::PointerEventData& eventData) {
  if (Disabled) return;
  OnStartTap.Invoke(eventData);
}

void NTappable::OnPointerUp(const platform::PointerEventData& eventData) {
  if (Disabled) return;
  // Disabled is not tested again after this call, so an action that disables the tappable still
  // gets its OnEndTap.
  OnTap(eventData);
  OnEndTap.Invoke(eventData);
}

void NTappable::AddScaleListener(float startTapScale, float endTapScale) {
  auto setScale = [this](float s) {
    platform::Transform& t = GetTransform();
    const platform::Vec3 scale = t.LocalScale();
    t.SetLocalScale({s, s, scale.z});
  };
  OnStartTap.AddForever([setScale, startTapScale](const platform::PointerEventData&) { setScale(startTapScale); });
  OnEndTap.AddForever([setScale, endTapScale](const platform::PointerEventData&) { setScale(endTapScale); });
}

void NTappable::ExecOnEnabled(const std::function<void()>& action) const {
  if (!Disabled && action) action();
}

}  // namespace nuvo
