#include "shell/ToluHudPressToTap.h"

#include "audio/NAudioSystem.h"
#include "audio/NSfxManager.h"
#include "core/ISceneStarter.h"
#include "core/NEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace tolu {

void ToluHudPressToTap::InitPress(nuvo::ISceneStarter& starter) {
  _sfx = nullptr;
  if (nuvo::NEngine* engine = starter.Engine())
    if (auto* audio = engine->GetSystem<nuvo::NAudioSystem>(false)) _sfx = audio->GetManager<nuvo::NSfxManager>();
}

void ToluHudPressToTap::UpdatePress(float dt) {
  if (_timer) _timer->UpdateTimer(dt);
}

void ToluHudPressToTap::OnPointerDown(const platform::PointerEventData& eventData) {
  (void)eventData;
  _pressed = true;
  SetScale(scaleStart);
  if (_sfx != nullptr && !sfxPress.empty()) _sfx->PlaySound(sfxPress);
  _timer.emplace(durationPress);
  _timer->Progress.AddForever([this](float p) { OnProgress(p); });
  _timer->OnDone.AddForever([this] {
    _timer.reset();
    OnTap.Invoke();
  });
}

void ToluHudPressToTap::OnPointerUp(const platform::PointerEventData& eventData) {
  (void)eventData;
  if (_pressed) Reset();
}

void ToluHudPressToTap::OnDrag(const platform::PointerEventData& eventData) {
  // The first drag outside clears _pressed, so sliding back in does not resume the hold.
  if (_pressed && !Contains(eventData)) OnPointerExit(eventData);
}

void ToluHudPressToTap::OnPointerExit(const platform::PointerEventData& eventData) {
  (void)eventData;
  if (_pressed) Reset();
}

void ToluHudPressToTap::Reset() {
  _pressed = false;
  _timer.reset();
  // Handlers run before the scale changes, so a scale they set on this widget is overwritten by
  // scaleEnd.
  OnReset.Invoke();
  SetScale(scaleEnd);
  if (_sfx != nullptr && !sfxPress.empty()) _sfx->StopAudioByName(sfxPress);
}

void ToluHudPressToTap::OnProgress(float p) { Progress.Invoke(p); }

void ToluHudPressToTap::SetScale(float s) {
  platform::Transform& t = GetTransform();
  t.SetLocalScale({s, s, t.LocalScale().z});
}

bool ToluHudPressToTap::Contains(const platform::PointerEventData& eventData) const {
  const platform::Camera* camera = renderCamera;
  if (camera == nullptr) {
    const platform::Canvas* canvas = platform::Canvas::RootOf(Owner());
    // The canvas's answer is kept even when it is null; the main camera is used only when there is
    // no root canvas.
    camera = canvas != nullptr ? canvas->EffectiveCamera() : platform::Camera::Main();
  }
  if (auto* rt = Owner().GetComponent<platform::RectTransform>())
    return platform::RectTransformUtility::RectangleContainsScreenPoint(*rt, eventData.position, camera);
  if (auto* sr = Owner().GetComponent<platform::SpriteRenderer>()) {
    // Without a camera the point cannot be converted, so it counts as inside and the hold goes on.
    if (camera == nullptr) return true;
    const platform::Vec3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0F});
    const platform::Bounds b = sr->Bounds();
    return world.x >= b.Min().x && world.x <= b.Max().x && world.y >= b.Min().y && world.y <= b.Max().y;
  }
  return true;  // nothing to leave
}

}  // namespace tolu
