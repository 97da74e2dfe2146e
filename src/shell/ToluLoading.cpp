#include "shell/ToluLoading.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace tolu {

void ToluLoadingObject::Init() {
  _sprites.clear();
  for (int i = 1; i <= maxFrame; ++i) {
    const std::string path = resourcePath + "/frame_" + std::to_string(i);
    if (auto sprite = platform::Resources::Load<platform::Sprite>(path)) {
      _sprites.push_back(sprite);
    } else {
      platform::Log::Warn("loading indicator: no frame {}", path);
    }
  }
  if (imgActor != nullptr && !_sprites.empty()) imgActor->sprite = _sprites.front();
  nuvo::AnimData anim;
  anim.id = animId;
  anim.sprites = _sprites;
  anim.duration = nuvo::RangeData(duration);
  anim.loop = -1;
  _animController = std::make_unique<nuvo::CAnimations>(std::vector<nuvo::AnimData>{anim});
  _frameLink = _animController->CurSprite.Add([this](const platform::SpritePtr& sprite) {
    if (imgActor != nullptr) imgActor->sprite = sprite;
  });
  if (!_sprites.empty()) _animController->Play(animId);
}

void ToluLoadingObject::Update(float dt) {
  if (_animController) _animController->Update(dt);
}

platform::TemplatePtr ToluLoading::Template() {
  auto indicator = platform::Template::Create("LoadingIndicator", [](platform::SceneObject& root) {
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.sortingOrder = 9'000;  // above the scenes, below the scene loader's overlay
    platform::SceneObject& veil = root.GetScene().CreateObject("Veil", &root);
    platform::RectTransform& veilRect = platform::RectTransform::Of(veil);
    // Anchors at the parent's opposite corners with no size delta stretch the veil over the whole
    // canvas at every resolution.
    veilRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    veilRect.SetSizeDelta({0.0F, 0.0F});
    veil.AddComponent<platform::Image>().color = {0.23F, 0.14F, 0.08F, 0.45F};
    platform::SceneObject& actor = root.GetScene().CreateObject("Actor", &root);
    platform::RectTransform& actorRect = platform::RectTransform::Of(actor);
    actorRect.SetSizeDelta({200.0F, 200.0F});
    auto& object = root.AddComponent<ToluLoadingObject>();
    object.imgActor = &actor.AddComponent<platform::Image>();
    object.imgActor->raycastTarget = false;
  });
  return platform::Template::Create("ToluLoading", [indicator](platform::SceneObject& root) {
    root.AddComponent<ToluLoading>().templateLoadingObj = indicator;
  });
}

void ToluLoading::StartSystem(nuvo::NEngine& gameEngine) {
  (void)gameEngine;
  if (_obj != nullptr) _obj->Owner().SetActive(false);
  _isShowing = false;
}

void ToluLoading::UpdateSystem(float dt) {
  if (_timer) _timer->UpdateTimer(dt);
  // Show(false) destroys the timer, so it must not run from the timer's own OnDone. The flag
  // carries the request out of UpdateTimer, and the hiding happens in the same update.
  if (_hideDue) {
    _hideDue = false;
    Show(false);
  }
}

void ToluLoading::Show(bool flag, float timeout) {
  if (_isShowing == flag) return;
  _isShowing = flag;
  if (!flag) {
    _timer.reset();
    if (_obj != nullptr) _obj->Owner().SetActive(false);
    return;
  }
  if (_obj == nullptr && templateLoadingObj) {
    platform::SceneObject& made = platform::Instantiate(templateLoadingObj, &Owner());
    _obj = made.GetComponent<ToluLoadingObject>();
    if (_obj != nullptr) _obj->Init();
  }
  if (_obj != nullptr) _obj->Owner().SetActive(true);
  _timer.reset();
  if (timeout > 0.1F) {
    _timer.emplace(timeout);
    _timer->OnDone.AddForever([this] { _hideDue = true; });  // hidden after the timer's own step
  }
}

}  // namespace tolu
