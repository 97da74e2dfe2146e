/*
 * Relays alert requests to the current listeners and empties both listener lists when the scene
 * changes. Show stores the options before raising the event, so a listener can already read them
 * from CurShowOptions.
 */
#include "input_ui/NAlertSystem.h"

#include "core/NEngine.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

platform::TemplatePtr NAlertSystem::Template() {
  static const platform::TemplatePtr templ = platform::Template::Create(
      "NAlertSystem", [](platform::SceneObject& root) { root.AddComponent<NAlertSystem>(); });
  return templ;
}

void NAlertSystem::StartSystem(NEngine& gameEngine) {
  _changeScene = gameEngine.OnChangeScene.Add([this](ChangeSceneEv ev) { OnChangeScene(ev); });
}

void NAlertSystem::Show(const ShowOptions& options) {
  // A listener may show another alert; the call in progress keeps its own options.
  const ShowOptions shown = options;
  _curShowOptions = options;
  OnShow.Invoke(shown);
}

void NAlertSystem::Hide() { OnHide.Invoke(); }

void NAlertSystem::OnChangeScene(const ChangeSceneEv& ev) {
  // The initial report must not clear listeners that have already subscribed for the first scene.
  if (ev.IsInitial()) return;
  OnShow.Clear();
  OnHide.Clear();
}

}  // namespace nuvo
