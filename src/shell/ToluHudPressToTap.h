#pragma once
// A press-and-hold button: holding it for durationPress seconds counts as a tap. While held it shows
// scaleStart and plays its hold sound; releasing it, or sliding off it, ends the hold early (OnReset,
// no OnTap). A completed hold runs OnTap at once and OnReset when the finger lifts. The owner calls
// InitPress once and UpdatePress(dt) every frame.

#include <optional>
#include <string>

#include "core/ObservableTimer.h"
#include "platform/base/Event.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/scene/Component.h"

namespace nuvo {
class ISceneStarter;
class NSfxManager;
}  // namespace nuvo
namespace platform {
class Camera;
}

namespace tolu {

class ToluHudPressToTap : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler,
                          public platform::IDragHandler {
 public:
  // Scene data: seconds to hold; the uniform scale while held and after release; the hold sound
  // (empty: none), played through the framework's effect manager.
  float durationPress = 1.0F;
  float scaleStart = 1.0F;
  float scaleEnd = 1.0F;
  std::string sfxPress;
  // The camera the widget is seen through, to tell when a drag leaves it; nullptr: its canvas's
  // camera, or the main camera.
  platform::Camera* renderCamera = nullptr;

  // The hold completed.
  platform::Event<> OnTap;
  // The hold ended (release, sliding off, or Reset).
  platform::Event<> OnReset;
  // The hold's progress, 0..1, every step while held.
  platform::Event<float> Progress;

  // Takes the effect manager of the framework's audio system (none: the hold is silent).
  virtual void InitPress(nuvo::ISceneStarter& starter);
  // Steps the hold; dt in seconds.
  void UpdatePress(float dt);
  // Ends the hold: no timer, OnReset, scale scaleEnd, the hold sound stopped on every channel.
  virtual void Reset();

  // Starts the hold: scale scaleStart, the hold sound, a timer of durationPress seconds.
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  // Reset, when a press is in progress.
  void OnPointerUp(const platform::PointerEventData& eventData) override;
  // Leaving the widget while held: Reset.
  void OnDrag(const platform::PointerEventData& eventData) override;
  void OnPointerExit(const platform::PointerEventData& eventData);

  bool IsHolding() const { return _timer.has_value(); }

 protected:
  // Receives each step's progress before Progress does.
  virtual void OnProgress(float p);

 private:
  void SetScale(float s);
  bool Contains(const platform::PointerEventData& eventData) const;

  nuvo::NSfxManager* _sfx = nullptr;
  std::optional<nuvo::ObservableTimer> _timer;
  bool _pressed = false;  // between a press and its release or exit
};

}  // namespace tolu
