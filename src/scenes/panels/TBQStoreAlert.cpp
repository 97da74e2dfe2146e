#include "scenes/panels/TBQStoreAlert.h"

#include <algorithm>

#include "audio/IGlobalAudioManager.h"
#include "core/NEngine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {

void TBQStoreAlert::Init(nuvo::NEngine& engine) {
  _sfx = engine.GetSystem<IGlobalAudioManager>(true);
  _initPos = GetTransform().LocalPosition().XY();
  Owner().SetActive(false);
}

TBQStoreAlert& TBQStoreAlert::SetText(const std::string& text) {
  if (txt != nullptr) txt->text = text;
  return *this;
}

void TBQStoreAlert::Show() {
  if (_sfx != nullptr) _sfx->Play(SfxShow);
  SetAlpha(0.0F);
  const platform::Vec2 from = _initPos - platform::Vec2{0.0F, RiseDistance};
  const platform::Vec2 to = _initPos;
  Place(from);
  Owner().SetActive(true);
  _tw.emplace(0.0F, 1.0F, FadeDuration);
  _tw->OnLerp.AddForever([this, from, to](float t) {
    const float k = std::clamp(t, 0.0F, 1.0F);
    Place(platform::Vec2::Lerp(from, to, k));
    SetAlpha(k);
  });
  _tw->OnDone.AddForever([this] { FadeOut(); });
}

void TBQStoreAlert::FadeOut() {
  _tw.emplace(0.0F, 1.0F, FadeDuration, ReadSeconds);
  _tw->OnLerp.AddForever([this](float t) { SetAlpha(1.0F - std::clamp(t, 0.0F, 1.0F)); });
  _tw->OnDone.AddForever([this] {
    _tw.reset();
    Owner().SetActive(false);
  });
}

void TBQStoreAlert::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void TBQStoreAlert::Place(platform::Vec2 pos) {
  platform::Transform& t = GetTransform();
  t.SetLocalPosition(platform::Vec3{pos, t.LocalPosition().z});
}

void TBQStoreAlert::SetAlpha(float alpha) {
  if (txt != nullptr) txt->color.a = alpha;
}

}  // namespace tolu::kitchen::mirel
