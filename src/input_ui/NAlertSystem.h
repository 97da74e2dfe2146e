#pragma once
// The global alert hub: any code asks for a yes/no alert through Show, and the alert view of the
// current scene, which listens to OnShow and OnHide, draws it. Listeners belong to a scene: on every
// scene change after the first the hub drops them all, and the new scene's view subscribes again
// (from its Start, which runs after the change is reported).

#include <functional>
#include <string>

#include "core/ChangeSceneEv.h"
#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {

// One button of an alert: its text and what choosing it does (may be empty).
struct ActionOptions {
  std::string Txt;
  std::function<void()> OnTap;
};

// What an alert says and offers. An alert whose NoOption has no text shows one button.
struct ShowOptions {
  std::string Title;
  std::string Content;
  ActionOptions YesOption;
  ActionOptions NoOption;
};

class NAlertSystem : public platform::Component, public ISystem {
 public:
  // The system's template "NAlertSystem" for the engine's list.
  static platform::TemplatePtr Template();

  platform::Event<const ShowOptions&> OnShow;
  platform::Event<> OnHide;

  void InitSystem() override {}
  // Subscribes to the engine's scene changes.
  void StartSystem(NEngine& gameEngine) override;
  void UpdateSystem(float dt) override { (void)dt; }

  // Stores the options and raises OnShow with them.
  virtual void Show(const ShowOptions& options);
  // Raises OnHide.
  virtual void Hide();

  // The options of the last Show.
  const ShowOptions& CurShowOptions() const { return _curShowOptions; }

 private:
  void OnChangeScene(const ChangeSceneEv& ev);

  ShowOptions _curShowOptions;
  platform::ScopedConnection _changeScene;
};

}  // namespace nuvo
