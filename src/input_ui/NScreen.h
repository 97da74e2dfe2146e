#pragma once
// One full-screen view under an NScreenManager. The manager initialises it once and then shows,
// hides and updates it; a screen does nothing by itself. The base screen appears and disappears at
// once; an animated variant overrides SetShow, keeps IsTransitioning set while it animates (the
// manager refuses every switch meanwhile) and calls onDone when the animation ends.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace nuvo {

class ISceneStarter;
class NScreenManager;

class NScreen : public platform::Component {
 public:
  // A part of a screen that wants the screen and its per-frame updates (a list, a counter).
  class IScreenComponent {
   public:
    virtual ~IScreenComponent() = default;
    // Once, when the screen initialises.
    virtual void InitScreenComponent(NScreen& screen) = 0;
    // Every frame the manager is updated, whether the screen is shown or not; dt in seconds.
    virtual void UpdateScreenComponent(float dt) = 0;
  };

  // Scene data: the id the manager knows the screen by (unique under one manager), and whether the
  // manager shows it when it initialises.
  std::string id;
  bool isDefault = false;

  // Set by animated screens while they animate in or out.
  bool IsTransitioning = false;

  // Shows (flag) or hides the screen. The base form activates or deactivates the screen's object and
  // calls onDone at once, inside this call.
  virtual void SetShow(bool flag, std::function<void()> onDone);
  // Stores the starter and the manager, then initialises every IScreenComponent on this object and
  // below (inactive ones too, in hierarchy order).
  virtual void InitScreen(ISceneStarter* sceneStarter, NScreenManager& manager);
  // Updates the screen's components in order; dt in seconds.
  virtual void UpdateScreen(float dt);

  // Whether the screen's own object is active; setting it activates or deactivates that object.
  bool IsVisible() const;
  void SetVisible(bool visible);

  ISceneStarter* SceneStarter() const { return _sceneStarter; }
  NScreenManager* ScreenManager() const { return _screenManager; }
  const std::vector<IScreenComponent*>& Components() const { return _components; }

 private:
  ISceneStarter* _sceneStarter = nullptr;
  NScreenManager* _screenManager = nullptr;
  std::vector<IScreenComponent*> _components;
};

}  // namespace nuvo
