#include "scenes/TKMMenuBtnPlay.h"

#include <algorithm>
#include <utility>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/TKMMenuController.h"

namespace tolu::kitchen::mirel {

void TKMMenuBtnPlay::Init(TKMMenuController& controller) {
  _menuController = &controller;
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  Owner().SetActive(false);
}

void TKMMenuBtnPlay::ResetAnimation() {
  SetAlpha(0.0F);
  SetRotation(_fromRot);
}

void TKMMenuBtnPlay::Animate(std::function<void()> onDone) {
  Owner().SetActive(true);
  _pingPong.reset();
  ResetAnimation();
  _tw.emplace(0.0F, 1.0F, ArriveDuration, ArriveDelay);
  _tw->OnLerp.AddForever([this](float t) {
    const float k = std::clamp(t, 0.0F, 1.0F);
    SetAlpha(k);
    SetRotation(_fromRot * (1.0F - k));
    const float scale = ArriveFromScale + (1.0F - ArriveFromScale) * k;
    GetTransform().SetLocalScale({scale, scale, GetTransform().LocalScale().z});
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    if (_pulser) _pulser->Pulse();
    _canTap = true;
    Shake();
    if (onDone) onDone();
  });
}

void TKMMenuBtnPlay::Shake() {
  nuvo::PingPongOptions swing;
  swing.From = -shakeRotation;
  swing.To = shakeRotation;
  swing.Duration = ShakeLeg;
  swing.Count = ShakeLegs;
  _pingPong = std::make_unique<nuvo::NSmoothPingPong>(nuvo::NSmoothPingPong::InitOptions{0.0F, ShakeRest}, swing);
  _pingPong->Current.AddForever([this](float degrees) { SetRotation(degrees); });
  _pingPong->OnDone.AddForever([this] { Shake(); });
}

void TKMMenuBtnPlay::Tap() {
  if (!_canTap) return;
  if (_pulser) _pulser->Pulse();
  if (_menuController != nullptr) _menuController->TapPlay();
}

void TKMMenuBtnPlay::OnPointerClick(const platform::PointerEventData& /*eventData*/) { Tap(); }

void TKMMenuBtnPlay::SetAlpha(float alpha) {
  // Without a picture there is nothing to fade, while rotation falls back to the button's own
  // transform.
  if (srBtn != nullptr) srBtn->color.a = alpha;
}

void TKMMenuBtnPlay::SetRotation(float degrees) {
  platform::Transform& t = srBtn != nullptr ? srBtn->GetTransform() : GetTransform();
  t.SetLocalRotation(degrees);
}

void TKMMenuBtnPlay::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_pingPong) _pingPong->Update(dt);
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel
