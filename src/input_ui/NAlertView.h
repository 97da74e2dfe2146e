#pragma once
// The visible side of the alert hub for one scene: listens to NAlertSystem from its Start and shows
// the alert's title, text and buttons in its view; with a single option the yes button stands alone
// in the middle. Choosing a button hides the alert through the hub and then runs that option's
// OnTap, so an OnTap may show the next alert. The scene binds its buttons' taps to Yes and No.

#include <string>

#include "input_ui/NAlertSystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class RectTransform;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace nuvo {

class NAlertView : public platform::Component {
 public:
  // The box's pop-in: its scale grows from PopStartScale to 1 over PopDuration seconds, fast at first
  // and settling (a quadratic ease-out).
  static constexpr float PopDuration = 0.25F;
  static constexpr float PopStartScale = 0.7F;

  // Scene data: the object shown while an alert is up (veil and box), the box that pops in, the
  // labels and the two buttons with their labels.
  platform::SceneObject* view = nullptr;
  platform::RectTransform* box = nullptr;
  platform::TextLabel* txtTitle = nullptr;
  platform::TextLabel* txtContent = nullptr;
  platform::SceneObject* btnYes = nullptr;
  platform::TextLabel* txtYes = nullptr;
  platform::SceneObject* btnNo = nullptr;
  platform::TextLabel* txtNo = nullptr;

  // Draws options and shows the view.
  void Show(const ShowOptions& options);
  // Hides the view at once.
  void Hide();
  // The buttons: nothing unless an alert is up (and, for No, shows its button); otherwise hide it
  // and run the option's OnTap.
  void Yes();
  void No();

  bool IsShowing() const { return _isShowing; }
  const ShowOptions& Options() const { return _options; }
  // The hub this view listens to; nullptr when the engine has none.
  NAlertSystem* AlertSystem() const { return _system; }

 protected:
  // Hides the view and subscribes to the engine's alert hub, if there is one.
  void Start() override;
  // Steps the pop-in.
  void Update(float dt) override;

 private:
  void Choose(bool yes);

  NAlertSystem* _system = nullptr;
  ShowOptions _options;
  bool _isShowing = false;
  float _yesX = 0.0F;  // the yes button's place beside the no button
  float _popElapsed = -1.0F;  // seconds into the pop-in; negative when none runs
  platform::ScopedConnection _onShow;
  platform::ScopedConnection _onHide;
};

}  // namespace nuvo
