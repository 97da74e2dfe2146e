#include "kitchen/game/ToluCookHudRadialProgress.h"

#include <algorithm>

#include "kitchen/game/IKitchenGameController.h"
#include "platform/render/SpriteRenderer.h"

namespace tolu {

void ToluCookHudRadialProgress::Init(kitchen::mirel::IKitchenGameController& gc, int duration) {
  _gc = &gc;
  _duration = duration;
  _mat = mat;
  _mat.SetFloat(ArcProperty, 360.0F);
  if (srTarget != nullptr) srTarget->properties = _mat;
}

void ToluCookHudRadialProgress::Run() {
  _tw.emplace(0.0F, 1.0F, static_cast<float>(_duration));
  _tw->OnLerp.AddForever([this](float t) {
    if (OnProgress) OnProgress(t);
    SetArc(t < 0.0F ? 360.0F : 360.0F - 360.0F * std::min(t, 1.0F));
  });
  _tw->OnDone.AddForever([this] {
    _tw.reset();
    if (OnDone) OnDone();
  });
}

void ToluCookHudRadialProgress::SetArc(float degrees) {
  // _mat is kept in step even without a sprite, because Arc() reads it.
  _mat.SetFloat(ArcProperty, degrees);
  if (srTarget != nullptr) srTarget->properties.SetFloat(ArcProperty, degrees);
}

void ToluCookHudRadialProgress::Update(float dt) {
  if (_tw && _gc != nullptr && _gc->CanUpdateGameProgress()) _tw->Run(dt);
}

}  // namespace tolu
