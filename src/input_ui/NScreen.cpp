/*
 * Gives a screen its plain, unanimated behaviour and relays initialisation and updates to its
 * components. InitScreen has to come first, since UpdateScreen walks the list that it caches.
 */
#include "input_ui/NScreen.h"

#include <utility>

#include "platform/scene/SceneObject.h"

namespace nuvo {

void NScreen::SetShow(bool flag, std::function<void()> onDone) {
  SetVisible(flag);
  if (onDone) onDone();
}

void NScreen::InitScreen(ISceneStarter* sceneStarter, NScreenManager& manager) {
  _sceneStarter = sceneStarter;
  _screenManager = &manager;
  // The list is gathered only here, so a component added later gets no updates.
  _components = Owner().GetComponentsInChildren<IScreenComponent>(true);
  for (IScreenComponent* c : _components) c->InitScreenComponent(*this);
}

void NScreen::UpdateScreen(float dt) {
  for (IScreenComponent* c : _components) c->UpdateScreenComponent(dt);
}

bool NScreen::IsVisible() const { return Owner().ActiveSelf(); }

void NScreen::SetVisible(bool visible) { Owner().SetActive(visible); }

}  // namespace nuvo
