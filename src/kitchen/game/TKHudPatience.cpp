#include "kitchen/game/TKHudPatience.h"

#include <algorithm>

#include "kitchen/game/IKitchenGameController.h"
#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

platform::Color TKHudPatience::InitOptions::GetColor(float t) const {
  const float k = std::clamp(t, 0.0F, 1.0F);
  return {ColMin.r + (ColMax.r - ColMin.r) * k, ColMin.g + (ColMax.g - ColMin.g) * k,
          ColMin.b + (ColMax.b - ColMin.b) * k, ColMin.a + (ColMax.a - ColMin.a) * k};
}

void TKHudPatience::Init(IKitchenGameController& gc, const InitOptions& options) {
  _gc = &gc;
  _initOptions = options;
  if (srTarget != nullptr) srTarget->properties = mat;
  Redraw();
}

void TKHudPatience::Clear() {
  // Set before the flags so that a listener notified by Next already reads a full bar.
  CurFillAmount = 1.0F;
  IsWorry.Next(false);
  IsAngry.Next(false);
  IsEmpty.Next(false);
  Redraw();
}

void TKHudPatience::Update(float dt) {
  if (_gc == nullptr || !_gc->CanUpdateGameProgress() || IsEmpty.Value) return;
  CurFillAmount -= dt * _initOptions.Speed;
  if (_initOptions.Floor > 0.0F && CurFillAmount < _initOptions.Floor) CurFillAmount = _initOptions.Floor;
  if (CurFillAmount < 0.0F) {
    CurFillAmount = 0.0F;
    IsEmpty.Next(true);
    return;
  }
  Redraw();
  if (CurFillAmount < 0.5F && !IsWorry.Value) {
    IsWorry.Next(true);
    return;
  }
  if (CurFillAmount < 0.25F && !IsAngry.Value) IsAngry.Next(true);
}

void TKHudPatience::Redraw() {
  if (srTarget == nullptr) return;
  srTarget->SetFloat("_Fill", CurFillAmount);
  srTarget->color = _initOptions.GetColor(CurFillAmount);
}

}  // namespace tolu::kitchen::mirel
