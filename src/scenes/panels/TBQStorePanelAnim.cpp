#include "scenes/panels/TBQStorePanelAnim.h"

#include <algorithm>
#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace tolu::kitchen::mirel {

void TBQStorePanelAnim::Init() {
  _cg = Owner().GetComponent<platform::CanvasGroup>();
  if (_cg == nullptr) _cg = &Owner().AddComponent<platform::CanvasGroup>();
  _initPos = GetTransform().LocalPosition().XY();
}

void TBQStorePanelAnim::Show(std::function<void()> onDone) {
  Animate(_initPos, _initPos + hideOffset, 1.0F, std::move(onDone));
}

void TBQStorePanelAnim::Hide(std::function<void()> onDone) {
  Animate(_initPos + hideOffset, _initPos, 0.0F, std::move(onDone));
}

void TBQStorePanelAnim::Animate(platform::Vec2 fromPos, platform::Vec2 toPos, float toAlpha,
                                std::function<void()> onDone) {
  const float fromAlpha = 1.0F - toAlpha;
  Place(fromPos);
  SetAlpha(fromAlpha);
  _tw.emplace(0.0F, 1.0F, MoveDuration, delay);
  _tw->OnLerp.AddForever([this, fromPos, toPos, fromAlpha, toAlpha](float t) {
    const float k = std::clamp(t, 0.0F, 1.0F);
    Place(platform::Vec2::Lerp(fromPos, toPos, k));
    SetAlpha(fromAlpha + (toAlpha - fromAlpha) * k);
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    std::function<void()> run = onDone;  // the lambda goes with the tween
    _tw.reset();
    if (run) run();
  });
}

float TBQStorePanelAnim::Alpha() const { return _cg != nullptr ? _cg->alpha : 1.0F; }

void TBQStorePanelAnim::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void TBQStorePanelAnim::Place(platform::Vec2 pos) {
  platform::Transform& t = GetTransform();
  t.SetLocalPosition(platform::Vec3{pos, t.LocalPosition().z});
}

void TBQStorePanelAnim::SetAlpha(float alpha) {
  if (_cg != nullptr) _cg->alpha = alpha;
}

}  // namespace tolu::kitchen::mirel
