#pragma once
// A stack of full-screen views: the component at the root of a group of NScreen objects. The scene's
// code calls InitScreenManager once when the scene starts and UpdateScreenManager every frame. Screens
// are switched by id: showing one hides the current top screen first, unless the manager is
// stackable; every show and hide is reported as a will/did pair. Nothing is switched while any screen
// animates.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input_ui/ScreenEvents.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace nuvo {

class ISceneStarter;
class NScreen;

class NScreenManager : public platform::Component {
 public:
  // Anything under the manager that wants the manager and its per-frame updates.
  class IScreenObject {
   public:
    virtual ~IScreenObject() = default;
    // Once, when the manager initialises.
    virtual void InitScreenObject(NScreenManager& manager) = 0;
    // Every frame the manager is updated; dt in seconds.
    virtual void UpdateScreenObject(float dt) = 0;
  };

  platform::Event<const ShowEv&> OnShow;
  platform::Event<const HideEv&> OnHide;
  // Scene data: when true, showing a screen leaves the current top screen shown beneath it.
  bool isStackable = false;

  // Initialises and registers every NScreen below the manager (inactive ones too, in hierarchy
  // order; a repeated id is refused with an error), then every IScreenObject below it, then shows the
  // default screens in registration order and hides the rest. Call once.
  void InitScreenManager(ISceneStarter* sceneStarter);
  // Updates every screen object, then every registered screen, shown or hidden; dt in seconds.
  void UpdateScreenManager(float dt);

  // Fire-and-forget forms of SwitchView.
  void ShowScreen(std::string_view screenId) { SwitchView(screenId, true); }
  void HideScreen(std::string_view screenId) { SwitchView(screenId, false); }
  void ShowScreen(std::string_view screenId, bool flag) { SwitchView(screenId, flag); }
  // Shows (flag) or hides the screen with that id. False, and nothing done, while any screen is
  // transitioning, for an unknown id, or when the screen already is in that state.
  bool SwitchView(std::string_view viewId, bool flag);

  // True while any registered screen has IsTransitioning set.
  bool IsTransitioning() const;
  // The registered screen with that id (exact match); nullptr when none.
  NScreen* GetScreen(std::string_view screenId) const;
  // Registered screens in registration order.
  const std::vector<std::pair<std::string, NScreen*>>& Screens() const { return _screens; }
  // Shown screens, oldest first; the last is the top.
  const std::vector<NScreen*>& Showings() const { return _showings; }
  const std::vector<IScreenObject*>& ScreenObjects() const { return _screenObjects; }

 private:
  void ShowView(NScreen& screen, bool flag);

  std::vector<std::pair<std::string, NScreen*>> _screens;
  std::vector<NScreen*> _showings;
  std::vector<IScreenObject*> _screenObjects;  // each once, in the order found
};

}  // namespace nuvo
