#pragma once
// A panel that rises into view while its view fades in, and sinks away while it fades out: the view's
// group alpha runs 0 -> 1 (1 -> 0) and the panel's anchored y -300 -> 0 (0 -> -300) along a slight
// arc, over 0.3 s, linear. The owner calls Update(dt) every frame. The panel starts as hidden.

#include <optional>

#include "platform/base/Math.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace tolu {

class ToluTweenPanel {
 public:
  static constexpr float Duration = 0.3F;      // seconds of a show or a hide
  static constexpr float HiddenY = -300.0F;    // the panel's anchored y when hidden, canvas units
  static constexpr platform::Vec2 ShowBend{50.0F, 100.0F};  // the arc's control point from the midpoint
  static constexpr platform::Vec2 HideBend{-50.0F, 100.0F};

  // viewGroup fades and is shown or hidden (its object); panelContent moves. Both must outlive this.
  ToluTweenPanel(platform::CanvasGroup& viewGroup, platform::RectTransform& panelContent);

  // Starts showing (flag) or hiding. Ignored while a show or hide runs, or when the panel already is
  // in the requested state. The view's object is activated when a show starts and deactivated when
  // a hide ends.
  void Show(bool flag);
  // Steps the running show or hide; dt in seconds.
  void Update(float dt);

  bool IsAnimating() const { return _twShow.has_value(); }
  bool IsShowing() const { return _isShowing; }

 private:
  platform::CanvasGroup* _viewGroup;
  platform::RectTransform* _panelContent;
  std::optional<nuvo::InterpolationFloat> _twShow;
  bool _isShowing = false;
};

}  // namespace tolu
