#include "kitchen/game/ToluCookHudTimer.h"

#include <algorithm>

#include "input_ui/ColorExt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluTexts.h"

namespace tolu {

void ToluCookHudTimer::Init() {
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  if (rt != nullptr) _initPos = rt->GetTransform().LocalPosition();
}

ToluCookHudTimer& ToluCookHudTimer::SetText(const std::string& text) {
  if (txtTimer != nullptr) txtTimer->text = text;
  return *this;
}

void ToluCookHudTimer::AnimateShow() {
  if (rt == nullptr) return;
  platform::Transform& target = rt->GetTransform();
  const platform::Vec3 start = _initPos + platform::Vec3{0.0F, ShowOffset, 0.0F};
  const platform::Vec3 rest = _initPos;
  target.SetLocalPosition(start);
  _tw.emplace(0.0F, 1.0F, ShowDuration);
  _tw->OnLerp.AddForever([&target, start, rest](float t) {
    target.SetLocalPosition(platform::Vec3::Lerp(start, rest, std::clamp(t, 0.0F, 1.0F)));
  });
  _tw->OnDone.AddForever([this] { _tw.reset(); });
}

void ToluCookHudTimer::SetClosed() {
  if (txtTimer != nullptr) txtTimer->color = nuvo::ColorExt::HexToColor(ClosedColor);
  if (_pulser) _pulser->Pulse();
  SetText(ToluTexts::Get("closed", ClosedText));
}

void ToluCookHudTimer::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu
