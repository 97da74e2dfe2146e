#include "shell/ToluBezierFx.h"

#include <utility>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace tolu {

void ToluBezierFx::Init(const Options& options) {
  _options = options;
  if (templateFx && _fx == nullptr) {
    _fx = &platform::Instantiate(templateFx, &Owner());
    _fx->GetTransform().SetLocalPosition({0.0F, 0.0F, 0.0F});
  }
  Owner().SetActive(false);
}

void ToluBezierFx::Move(platform::Vec2 from, platform::Vec2 to, std::function<void()> onDone,
                        std::function<void(float)> progress) {
  _bezier.reset();
  Owner().SetActive(true);
  PlayFx(true);
  platform::Transform& t = GetTransform();
  const float z = t.Position().z;
  t.SetPosition({from.x, from.y, z});
  const platform::Vec2 control = (from + to) * 0.5F + _options.Control;
  _bezier.emplace(from, to, control, _options.Duration, 0.0F);
  _bezier->Time.AddForever([progress = std::move(progress)](float p) {
    if (progress) progress(p);
  });
  _bezier->Cur.AddForever([this, z](platform::Vec2 p) { GetTransform().SetPosition({p.x, p.y, z}); });
  _bezier->OnDone.AddForever([this, onDone = std::move(onDone)] {
    const std::function<void()> done = onDone;  // the curve and this handler go now
    _bezier.reset();
    PlayFx(false);
    Owner().SetActive(false);
    if (done) done();
  });
}

void ToluBezierFx::Update(float dt) {
  if (_bezier) _bezier->Update(dt);
}

void ToluBezierFx::PlayFx(bool play) {
  if (_fx == nullptr) return;
  for (platform::ParticleSystem* ps : _fx->GetComponentsInChildren<platform::ParticleSystem>(true)) {
    if (play) {
      ps->Play(false);
    } else {
      ps->Stop(false);
    }
  }
}

}  // namespace tolu
