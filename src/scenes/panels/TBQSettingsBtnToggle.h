#pragma once
// An on/off switch of the settings panel: a knob that slides along its track between two local x
// positions. Clicking the switch flips IsEnable (its listeners run first) and slides the knob.

#include <optional>

#include "core/NObservable.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class SceneObject;
}

namespace tolu::kitchen::mirel {

class TBQSettingsBtnToggle : public platform::Component, public platform::IPointerClickHandler {
 public:
  // Seconds of the knob's linear slide.
  static constexpr float SlideDuration = 0.15F;

  // Scene data: the knob and its local x when the switch is on and when it is off.
  platform::SceneObject* btnToggle = nullptr;
  float onX = 0.0F;
  float offX = 0.0F;

  // The switch's state; valid after Init, for the life of the scene.
  nuvo::NObservable<bool> IsEnable;

  // Sets IsEnable to defaultValue (nobody is notified) and puts the knob in its place at once.
  void Init(bool defaultValue);
  // IsEnable.Next(!IsEnable.Value), then slides the knob to its new place.
  void Toggle();
  // Moves the knob to onX when IsEnable is true, else to offX: the place follows IsEnable, not flag.
  // With isForce at once, else as a SlideDuration linear slide from the knob's current x.
  void Set(bool flag, bool isForce);

  bool IsSliding() const { return _tw.has_value(); }

  void OnPointerClick(const platform::PointerEventData& eventData) override;

 protected:
  void Update(float dt) override;

 private:
  void PlaceKnob(float x);

  std::optional<nuvo::InterpolationFloat> _tw;
};

}  // namespace tolu::kitchen::mirel
