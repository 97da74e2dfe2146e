#include "shell/ToluSceneLoader.h"

#include <utility>

#include "core/NEngine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tolu {

platform::TemplatePtr ToluSceneLoader::Template() {
  return platform::Template::Create("ToluSceneLoader", [](platform::SceneObject& root) {
    auto& loader = root.AddComponent<ToluSceneLoader>();
    platform::SceneObject& overlay = root.GetScene().CreateObject("Overlay", &root);
    auto& canvas = overlay.AddComponent<platform::Canvas>();
    canvas.sortingOrder = 10'000;  // over every scene's UI
    platform::SceneObject& veil = root.GetScene().CreateObject("Veil", &overlay);
    platform::RectTransform& rt = platform::RectTransform::Of(veil);
    rt.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rt.SetSizeDelta({0.0F, 0.0F});
    auto& image = veil.AddComponent<platform::Image>();
    image.color = {0.99F, 0.91F, 0.82F, 1.0F};  // the window's warm cream
    loader.canvasGroup = &overlay.AddComponent<platform::CanvasGroup>();
    loader.canvasGroup->alpha = 0.0F;
  });
}

void ToluSceneLoader::InitSystem() {
  if (canvasGroup != nullptr) canvasGroup->Owner().SetActive(false);
  _progressLink = Progress.Subscribe([this](const std::optional<nuvo::CapacityData>& progress) {
    // An empty progress is ignored; 1 of 2 keeps the overlay up, 2 of 2 hides it.
    if (progress && progress->Cur >= progress->Max) Hide();
  });
}

void ToluSceneLoader::UpdateSystem(float dt) {
  NTaskQueue::UpdateSystem(dt);
  if (_lerp) _lerp->Run(dt);
}

void ToluSceneLoader::Load(std::vector<Task> tasks) {
  if (canvasGroup != nullptr) canvasGroup->Owner().SetActive(true);
  _debts = std::move(tasks);
  // Starting from the present alpha avoids a jump when a Load interrupts a fade-out. Without a
  // canvas group the fade still runs unseen, since its end is what queues the tasks.
  Fade(canvasGroup != nullptr ? canvasGroup->alpha : 0.0F, 1.0F, true);
}

void ToluSceneLoader::Hide() { Fade(canvasGroup != nullptr ? canvasGroup->alpha : 1.0F, 0.0F, false); }

void ToluSceneLoader::Fade(float from, float to, bool in) {
  // A new fade replaces the one running (its end handler never runs).
  _lerp.emplace(nuvo::Timing(kFadeSeconds, in ? nuvo::Easing::OutExpo : nuvo::Easing::InExpo), from, to);
  _lerp->OnLerp.AddForever([this](float value) {
    if (canvasGroup != nullptr) canvasGroup->alpha = ShownAlpha(value);
  });
  _lerp->OnDone.AddForever([this, in] {
    if (in) {
      AddTasks(std::exchange(_debts, {}));
    } else if (canvasGroup != nullptr) {
      canvasGroup->Owner().SetActive(false);
    }
  });
}

}  // namespace tolu

namespace nuvo::NCoreExt {

void LoadScene(tolu::NTaskQueue& loader, const std::string& sceneName, std::function<void()> act) {
  std::vector<tolu::NTaskQueue::Task> batch;
  // The act goes first so that it runs before the switch, behind the finished fade-in; an empty
  // one is left out, as calling it would throw.
  if (act) batch.emplace_back(std::move(act), 0.0F, 0.0F);
  batch.emplace_back(
      [sceneName] {
        if (platform::SceneManager* scenes = platform::SceneManager::Active()) scenes->LoadScene(sceneName);
      },
      0.0F, 0.0F);
  loader.Load(std::move(batch));
}

// With no active scene nothing is loaded and act is dropped without being run.
void RestartScene(tolu::NTaskQueue& loader, std::function<void()> act) {
  platform::SceneManager* scenes = platform::SceneManager::Active();
  const platform::Scene* active = scenes != nullptr ? scenes->ActiveScene() : nullptr;
  if (active == nullptr) return;
  LoadScene(loader, active->Name(), std::move(act));
}

// The previous scene's name is read now, not when the switch runs.
void LoadPrevScene(tolu::NTaskQueue& loader, const NEngine& engine, std::function<void()> act) {
  LoadScene(loader, engine.PrevSceneName(), std::move(act));
}

}  // namespace nuvo::NCoreExt
