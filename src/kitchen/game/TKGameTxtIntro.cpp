#include "kitchen/game/TKGameTxtIntro.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "tween/CEasings.h"

namespace tolu::kitchen::mirel {

void TKGameTxtIntro::Init() { _initPos = GetTransform().Position(); }

void TKGameTxtIntro::SetText(const std::string& text, float hold) {
  _hold = std::max(hold, 0.0F);
  if (txt != nullptr) txt->text = text;
  for (platform::TextLabel* o : outlines)
    if (o != nullptr) o->text = text;
  Owner().SetActive(true);
  Place(0.0F);
  _tw.emplace(0.0F, Duration(_hold), Duration(_hold));
  _tw->OnLerp.AddForever([this](float t) { Place(t); });
  _tw->OnDone.AddForever([this] {
    _tw.reset();
    Owner().SetActive(false);
  });
}

void TKGameTxtIntro::Place(float t) {
  t = std::clamp(t, 0.0F, Duration(_hold));
  float scale = 1.0F;
  float alpha = 1.0F;
  float rise = 0.0F;
  if (t < PopDuration) {
    scale = PopFrom + (1.0F - PopFrom) * nuvo::CEasings::GetEasing(t / PopDuration, nuvo::Easing::OutBack);
  } else if (t > PopDuration + _hold) {
    const float k = std::min((t - PopDuration - _hold) / FadeDuration, 1.0F);
    alpha = 1.0F - k;
    rise = RiseDistance * k;
  }
  GetTransform().SetLocalScale({scale, scale, 1.0F});
  GetTransform().SetPosition(_initPos + platform::Vec3{0.0F, rise, 0.0F});
  SetAlpha(alpha);
}

void TKGameTxtIntro::SetAlpha(float alpha) {
  if (group != nullptr) {
    group->alpha = alpha;
  } else if (txt != nullptr) {
    txt->color.a = alpha;
  }
}

void TKGameTxtIntro::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
