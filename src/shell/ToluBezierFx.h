#pragma once
// A particle effect that flies along an arc: the object carries the effect made from its template,
// stays hidden until Move, then plays the effect while it travels from one world point to another and
// hides again at the end.

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tween/NBezierCurve.h"

namespace platform {
class SceneObject;
}

namespace tolu {

class ToluBezierFx : public platform::Component {
 public:
  struct Options {
    float Duration = 1.0F;       // seconds of a flight
    platform::Vec2 Control{};    // the arc's control point, from the flight's midpoint (world units)
  };

  // Scene data: the effect's template.
  platform::TemplatePtr templateFx;

  // Makes the effect as a child at local (0, 0) and hides the object. Call once.
  void Init(const Options& options);
  // Shows the object, plays the effect, places it at from and flies it to to (world x and y; z kept);
  // progress (may be empty) gets each step's share of the flight. At the end the effect stops, the
  // object hides and onDone runs (it may start the next flight). A flight replaces a running one,
  // whose onDone then never runs.
  void Move(platform::Vec2 from, platform::Vec2 to, std::function<void()> onDone,
            std::function<void(float)> progress = {});

  bool IsMoving() const { return _bezier.has_value(); }
  platform::SceneObject* Fx() const { return _fx; }

 protected:
  void Update(float dt) override;

 private:
  void PlayFx(bool play);

  platform::SceneObject* _fx = nullptr;
  std::optional<nuvo::NBezierCurve> _bezier;
  Options _options;
};

}  // namespace tolu
