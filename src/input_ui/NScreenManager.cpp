#include "input_ui/NScreenManager.h"

#include <algorithm>

#include "input_ui/NScreen.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

namespace {

// The components of type T strictly below the manager's object, inactive ones included.
template <class T>
std::vector<T*> ComponentsBelow(const platform::SceneObject& root) {
  std::vector<T*> out;
  // Starts at the children because GetComponentsInChildren also searches the object it is called
  // on.
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    std::vector<T*> found = root.GetChild(i)->GetComponentsInChildren<T>(true);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

}  // namespace

void NScreenManager::InitScreenManager(ISceneStarter* sceneStarter) {
  for (NScreen* screen : ComponentsBelow<NScreen>(Owner())) {
    screen->InitScreen(sceneStarter, *this);
    if (GetScreen(screen->id) != nullptr) {
      platform::Log::Error("screen manager {}: a second screen with id \"{}\" is left out", Owner().Name(), screen->id);
      continue;
    }
    _screens.emplace_back(screen->id, screen);
  }
  for (IScreenObject* obj : ComponentsBelow<IScreenObject>(Owner())) {
    if (std::find(_screenObjects.begin(), _screenObjects.end(), obj) != _screenObjects.end()) continue;
    obj->InitScreenObject(*this);
    _screenObjects.push_back(obj);
  }
  for (auto& [screenId, screen] : _screens) {
    if (screen->isDefault) {
      ShowView(*screen, true);
    } else {
      screen->SetVisible(false);
    }
  }
}

void NScreenManager::UpdateScreenManager(float dt) {
  for (IScreenObject* obj : _screenObjects) obj->UpdateScreenObject(dt);
  for (auto& [screenId, screen] : _screens) screen->UpdateScreen(dt);
}

bool NScreenManager::SwitchView(std::string_view viewId, bool flag) {
  if (IsTransitioning()) return false;
  NScreen* screen = GetScreen(viewId);
  if (screen == nullptr) return false;
  if (screen->IsVisible() == flag) return false;
  // Only the top screen is hidden, and its onDone is not awaited: if it animates out, the new
  // screen's WillShow can precede its DidHide.
  if (flag && !isStackable && !_showings.empty()) ShowView(*_showings.back(), false);
  ShowView(*screen, flag);
  return true;
}

void NScreenManager::ShowView(NScreen& screen, bool flag) {
  // Copied because an animated screen may call onDone long after this function has returned.
  const std::string screenId = screen.id;
  if (flag) {
    OnShow.Invoke(ShowEv{screenId, ShowState::WillShow});
  } else {
    OnHide.Invoke(HideEv{screenId, HideState::WillHide});
  }
  screen.SetShow(flag, [this, screenId, flag] {
    if (flag) {
      OnShow.Invoke(ShowEv{screenId, ShowState::DidShow});
    } else {
      OnHide.Invoke(HideEv{screenId, HideState::DidHide});
    }
  });
  // Erasing first keeps each screen listed at most once: hiding A turns [A, B] into [B], and
  // showing it again gives [B, A]. This follows SetShow, so DidShow handlers of an unanimated
  // screen still see the old list.
  std::erase(_showings, &screen);
  if (flag) _showings.push_back(&screen);
}

bool NScreenManager::IsTransitioning() const {
  return std::any_of(_screens.begin(), _screens.end(), [](const auto& entry) { return entry.second->IsTransitioning; });
}

NScreen* NScreenManager::GetScreen(std::string_view screenId) const {
  for (const auto& [registeredId, screen] : _screens)
    if (registeredId == screenId) return screen;
  return nullptr;
}

}  // namespace nuvo
