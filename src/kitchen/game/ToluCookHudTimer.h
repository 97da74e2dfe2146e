#pragma once
// The round's clock in the HUD: a label showing the whole seconds left, slid in from above when the
// round starts and turned to a red "CLOSED" with a pulse when the time is up. The kitchen round writes
// the seconds into txtTimer on every tick of its countdown.

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/ToluPulser.h"

namespace platform {
class RectTransform;
class TextLabel;
}  // namespace platform

namespace tolu {

class ToluCookHudTimer : public platform::Component {
 public:
  // In English; the locale text "closed" in the player's language.
  static constexpr const char* ClosedText = "CLOSED";
  static constexpr const char* ClosedColor = "FF6868";
  // Canvas units above the rest position that the slide-in starts from, and its seconds.
  static constexpr float ShowOffset = 120.0F;
  static constexpr float ShowDuration = 0.3F;

  // Scene data: the seconds label and the rectangle that slides.
  platform::TextLabel* txtTimer = nullptr;
  platform::RectTransform* rt = nullptr;

  // Makes the pulser (on this object's transform) and remembers the rectangle's rest position.
  void Init();
  ToluCookHudTimer& SetText(const std::string& text);
  // Slides the rectangle down to its rest position from ShowOffset above it, over ShowDuration.
  void AnimateShow();
  // The time is up: "CLOSED" in ClosedColor, with a pulse.
  void SetClosed();

  bool IsAnimating() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  std::unique_ptr<ToluPulser> _pulser;
  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec3 _initPos;
};

}  // namespace tolu
