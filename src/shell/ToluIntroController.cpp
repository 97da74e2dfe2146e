#include "shell/ToluIntroController.h"

#include <algorithm>
#include <utility>

#include "core/NEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/NTaskQueue.h"
#include "tween/NBezierCurve.h"

namespace tolu {

void ToluIntroController::Start() {
  for (platform::SpriteRenderer* sprite : {srTolu, srGames})
    if (sprite != nullptr) sprite->Owner().SetActive(false);
  Wait(0.5F, [this] {
    if (audioSource != nullptr) audioSource->Play();
    auto second = [this] {
      auto done = [this] { Wait(1.0F, [this] { LoadNextScene(); }); };
      if (srGames != nullptr) {
        ShowAlongArc(*srGames, 1.0F, done);
      } else {
        // A missing piece is skipped by calling the next step directly; otherwise the chain would
        // stop and the next scene would never load.
        done();
      }
    };
    if (srTolu != nullptr) {
      ShowAlongArc(*srTolu, -1.0F, second);
    } else {
      second();
    }
  });
}

void ToluIntroController::Update(float dt) {
  if (_timer && !_timer->UpdateTimer(dt) && _afterTimer) {
    _timer.reset();
    std::exchange(_afterTimer, {})();
  }
  if (_pulser) {
    _pulser->Run(dt);
    // OnDone fires inside Run, so it only sets a flag; the tween is destroyed here, after Run has
    // returned. Emptying _afterPulser before the call lets the continuation store a new one
    // through ShowAlongArc.
    if (_pulserDone) {
      _pulserDone = false;
      _pulser.reset();
      if (_afterPulser) std::exchange(_afterPulser, {})();
    }
  }
}

void ToluIntroController::Wait(float seconds, std::function<void()> then) {
  _timer.emplace(seconds);
  _afterTimer = std::move(then);
}

void ToluIntroController::ShowAlongArc(platform::SpriteRenderer& sprite, float offsetX, std::function<void()> then) {
  platform::Transform& t = sprite.Owner().GetTransform();
  const platform::Vec3 target = t.Position();
  const platform::Vec2 to{target.x, target.y};
  const platform::Vec2 from{target.x, target.y - 1.0F};
  const platform::Vec2 control = (from + to) * 0.5F + platform::Vec2{offsetX, 0.0F};
  t.SetPosition({from.x, from.y, target.z});
  sprite.color.a = 0.0F;
  sprite.Owner().SetActive(true);
  _pulser.emplace(0.0F, 1.0F, 0.5F);
  _pulser->OnLerp.AddForever([&sprite, from, to, control, z = target.z](float value) {
    const float k = std::clamp(value, 0.0F, 1.0F);
    const platform::Vec2 at = nuvo::NBezierCurve::Quadratic(from, control, to, k);
    sprite.Owner().GetTransform().SetPosition({at.x, at.y, z});
    sprite.color.a = k;
  });
  _pulser->OnDone.AddForever([this] { _pulserDone = true; });
  _afterPulser = std::move(then);
}

void ToluIntroController::LoadNextScene() {
  const int index = nextSceneIdx;
  auto load = [index] {
    if (platform::SceneManager* scenes = platform::SceneManager::Active()) scenes->LoadScene(index);
  };
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  if (NTaskQueue* loader = engine != nullptr ? engine->GetSystem<NTaskQueue>(false) : nullptr) {
    loader->Load({NTaskQueue::Task(load, 0.0F, 0.0F)});
  } else {
    load();
  }
}

}  // namespace tolu
