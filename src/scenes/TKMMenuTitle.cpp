#include "scenes/TKMMenuTitle.h"

#include <utility>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/TKMMenuController.h"
#include "tween/NBezierCurve.h"

namespace tolu::kitchen::mirel {

void TKMMenuTitle::Init(TKMMenuController& controller) { _cam = controller.renderCamera; }

platform::Vec2 TKMMenuTitle::StartPos() const {
  const float halfHeight = srBounds != nullptr ? srBounds->Bounds().extents.y : 0.0F;
  // Without a camera the drop starts just half a height above the title's present position.
  if (_cam == nullptr) return GetTransform().Position().XY() + platform::Vec2{0.0F, halfHeight};
  const platform::Vec3 camPos = _cam->GetTransform().Position();
  return {camPos.x, camPos.y + _cam->orthographicSize + halfHeight};
}

void TKMMenuTitle::Animate(std::function<void()> onDone) {
  const platform::Vec3 here = GetTransform().Position();
  const platform::Vec2 target = here.XY();
  const platform::Vec2 start = StartPos();
  const platform::Vec2 control = start + (target - start) * ControlShare - platform::Vec2{0.0F, Overshoot};
  const float z = here.z;
  GetTransform().SetPosition({start.x, start.y, z});
  _tw.emplace(0.0F, 1.0F, Duration, Delay);
  _tw->OnLerp.AddForever([this, start, control, target, z](float t) {
    const platform::Vec2 p = nuvo::NBezierCurve::Quadratic(start, control, target, t);
    GetTransform().SetPosition({p.x, p.y, z});
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    if (onDone) onDone();
  });
}

void TKMMenuTitle::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
