#pragma once
// One panel of the coin shop's view. It appears by sliding from its laid-out place by hideOffset
// while it fades in, and leaves by sliding back while it fades out; each move waits the panel's
// delay first, so panels can follow one another.

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class CanvasGroup;
}

namespace tolu::kitchen::mirel {

class TBQStorePanelAnim : public platform::Component {
 public:
  // Seconds of a move after its delay.
  static constexpr float MoveDuration = 0.3F;

  // Scene data: seconds before each move starts, and where the panel rests while the view is open,
  // relative to its laid-out place (the parent's local units).
  float delay = 0.0F;
  platform::Vec2 hideOffset;

  // Takes the panel's group alpha (adding one when the object has none) and its local position as
  // the laid-out place.
  void Init();
  // Appears: Animate(laid-out place, laid-out place + hideOffset, 1, onDone).
  void Show(std::function<void()> onDone);
  // Leaves: Animate(laid-out place + hideOffset, laid-out place, 0, onDone).
  void Hide(std::function<void()> onDone);
  // Places the panel at fromPos (local) with alpha 1 - toAlpha; after `delay` moves it linearly to
  // toPos over MoveDuration while the alpha goes to toAlpha; then onDone (may be empty). A new move
  // replaces a running one, whose onDone then never runs.
  void Animate(platform::Vec2 fromPos, platform::Vec2 toPos, float toAlpha, std::function<void()> onDone);

  bool IsAnimating() const { return _tw.has_value(); }
  platform::Vec2 InitPos() const { return _initPos; }
  float Alpha() const;

 protected:
  void Update(float dt) override;

 private:
  void Place(platform::Vec2 pos);
  void SetAlpha(float alpha);

  platform::CanvasGroup* _cg = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec2 _initPos;
};

}  // namespace tolu::kitchen::mirel
