#pragma once
// A plain-object scale pulse for widgets that are not components: the target's uniform scale grows
// from its scale at construction by 0.05 over 0.1 s and back over 0.1 s, then onDone. The owner calls
// Update(dt) every frame. A new pulse replaces the running one, whose onDone then never runs.

#include <functional>
#include <optional>

#include "tween/NPingPong.h"

namespace platform {
class Transform;
}

namespace tolu {

class ToluCookPulser {
 public:
  static constexpr float AddScale = 0.05F;
  static constexpr float Duration = 0.1F;  // seconds each way

  // target must outlive the pulser; its local x scale now is the rest scale.
  explicit ToluCookPulser(platform::Transform& target);
  ToluCookPulser(const ToluCookPulser&) = delete;
  ToluCookPulser& operator=(const ToluCookPulser&) = delete;

  void Pulse(std::function<void()> onDone = {});
  void Update(float dt);

  bool IsPulsing() const { return _pingPong.has_value(); }

 private:
  float _initScale = 1.0F;
  platform::Transform* _target = nullptr;
  std::optional<nuvo::NPingPong> _pingPong;
};

}  // namespace tolu
