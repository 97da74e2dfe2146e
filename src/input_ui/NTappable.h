#pragma once
// The base of every button: a component that takes the pointer-down and pointer-up of its object and
// tells its owner whether the press ended inside or outside the object. A press that starts on the
// object and ends elsewhere gives OnStartTap, OnEndOutside, OnEndTap; a press that starts elsewhere
// gives nothing, as the release goes to the object that took the press. A button's action (on
// OnEndInside) runs before its press feedback is undone (on OnEndTap).
//
// Disabled from creation until InitTappable; while Disabled every pointer event is ignored,
// including the scale feedback.

#include <functional>

#include "platform/base/Event.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace nuvo {

class NTappable : public platform::Component, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
 public:
  using TapEvent = platform::Event<const platform::PointerEventData&>;

  // While true, pointer events are ignored.
  bool Disabled = true;
  TapEvent OnStartTap;    // a press began on the object
  TapEvent OnEndInside;   // released inside the object
  TapEvent OnEndOutside;  // released outside the object
  TapEvent OnEndTap;      // released, wherever

  // Decides whether the release lies inside the object and fires OnEndInside or OnEndOutside.
  virtual void OnTap(const platform::PointerEventData& eventData) = 0;
  // Stores the camera that renders the object and enables the tappable; variants then take the
  // component they test against. Owners call it once, when they initialise.
  virtual void InitTappable(platform::Camera* camera);
  // Fires OnStartTap unless Disabled.
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  // Unless Disabled: OnTap (inside or outside), then OnEndTap.
  void OnPointerUp(const platform::PointerEventData& eventData) override;

  // Press feedback: on OnStartTap the object's local scale x and y become startTapScale, on OnEndTap
  // endTapScale (z kept). Buttons use (0.95, 1).
  void AddScaleListener(float startTapScale, float endTapScale);
  // Runs action unless Disabled.
  void ExecOnEnabled(const std::function<void()>& action) const;

  platform::Camera* GetCamera() const { return _camera; }

 protected:
  platform::Camera* _camera = nullptr;
};

}  // namespace nuvo
