#include "scenes/panels/TBQSettingsBtnToggle.h"

#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TBQSettingsBtnToggle::Init(bool defaultValue) {
  IsEnable.Value = defaultValue;
  Set(defaultValue, true);
}

void TBQSettingsBtnToggle::Toggle() {
  IsEnable.Next(!IsEnable.Value);
  Set(IsEnable.Value, false);
}

void TBQSettingsBtnToggle::Set(bool flag, bool isForce) {
  (void)flag;
  const float target = IsEnable.Value ? onX : offX;
  _tw.reset();
  if (btnToggle == nullptr) return;
  if (isForce) {
    PlaceKnob(target);
    return;
  }
  const float from = btnToggle->GetTransform().LocalPosition().x;
  _tw.emplace(from, target, SlideDuration);
  _tw->OnLerp.AddForever([this](float x) { PlaceKnob(x); });
  _tw->OnDone.AddForever([this] { _tw.reset(); });
}

void TBQSettingsBtnToggle::OnPointerClick(const platform::PointerEventData& /*eventData*/) { Toggle(); }

void TBQSettingsBtnToggle::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void TBQSettingsBtnToggle::PlaceKnob(float x) {
  platform::Transform& t = btnToggle->GetTransform();
  platform::Vec3 p = t.LocalPosition();
  p.x = x;
  t.SetLocalPosition(p);
}

}  // namespace tolu::kitchen::mirel
