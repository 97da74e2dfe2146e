#include "kitchen/game/TKHudUnlockedIngred.h"

#include <algorithm>
#include <cctype>

#include "kitchen/game/TKMConstants.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluTexts.h"

namespace tolu::kitchen::mirel {

std::string TKHudUnlockedIngred::IngredName(std::string_view ingredId) {
  if (ingredId == "bottom_chocolate") return ToluTexts::Get("ingred_bottom_chocolate", "CHOCOLATE SYRUP");
  std::string name(ingredId);
  for (char& c : name) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ToluTexts::Get("ingred_" + std::string(ingredId), name);
}

platform::Transform& TKHudUnlockedIngred::PanelTransform() const {
  // Without a separate panel the component's own object does the rising and pulsing.
  return panel != nullptr ? panel->GetTransform() : GetTransform();
}

void TKHudUnlockedIngred::Init(const std::string& gameModeId, const std::string& ingredId) {
  if (imgIngred != nullptr) {
    const std::string path = TKMConstants::GetIngredPath(gameModeId, ingredId);
    imgIngred->sprite = platform::Resources::Load<platform::Sprite>(path);
    if (!imgIngred->sprite) platform::Log::Warn("TKHudUnlockedIngred: no sprite {}", path);
    imgIngred->SetNativeSize();
    imgIngred->SetEnabled(imgIngred->sprite != nullptr);  // a sprite-less image would be a plain block
  }
  if (txtIngred != nullptr) txtIngred->text = IngredName(ingredId);

  platform::Transform& target = PanelTransform();
  _pulser = std::make_unique<ToluPulser>(target);
  _initPos = target.Position();
  const platform::Vec3 start = _initPos - platform::Vec3{0.0F, RiseDistance, 0.0F};
  const platform::Vec3 rest = _initPos;
  target.SetPosition(start);
  _tw.emplace(0.0F, 1.0F, RiseDuration);
  _tw->OnLerp.AddForever([&target, start, rest](float t) {
    target.SetPosition(platform::Vec3::Lerp(start, rest, std::clamp(t, 0.0F, 1.0F)));
  });
  _tw->OnDone.AddForever([this] {
    _tw.reset();
    _pulser->Pulse();
  });
}

void TKHudUnlockedIngred::Ok() {
  if (OnOk) OnOk();
}

void TKHudUnlockedIngred::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_pulser) _pulser->Update(dt);
  if (imgRay != nullptr) {
    platform::Transform& ray = imgRay->GetTransform();
    ray.SetLocalRotation(ray.LocalRotation() + RaySpeed * dt);
  }
}

}  // namespace tolu::kitchen::mirel
