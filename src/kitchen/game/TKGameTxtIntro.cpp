/*
 * Plays one intro word through a single tween that moves and fades the label together. Init has to
 * run before SetText, which measures the start from _initPos.
 */
#include "kitchen/game/TKGameTxtIntro.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {

void TKGameTxtIntro::Init() { _initPos = GetTransform().Position(); }

void TKGameTxtIntro::SetText(const std::string& text) {
  if (txt != nullptr) txt->text = text;
  SetAlpha(1.0F);
  const platform::Vec3 start = _initPos - platform::Vec3{0.0F, RiseDistance, 0.0F};
  const platform::Vec3 rest = _initPos;
  GetTransform().SetPosition(start);
  Owner().SetActive(true);
  // Replacing a running tween also discards its OnDone, so the old word cannot hide the new one.
  _tw.emplace(0.0F, 1.0F, RiseDuration, RiseDelay);
  _tw->OnLerp.Add([this, start, rest](float t) {
    // At k = 0.5 the text is 0.5 units below rest at alpha 0.5.
    const float k = std::clamp(t, 0.0F, 1.0F);
    GetTransform().SetPosition(platform::Vec3::Lerp(start, rest, k));
    SetAlpha(1.0F - k);
  });
  _tw->OnDone.Add([this] {
    _tw.reset();
    Owner().SetActive(false);
  });
}

void TKGameTxtIntro::SetAlpha(float alpha) {
  if (txt != nullptr) txt->color.a = alpha;
}

void TKGameTxtIntro::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
