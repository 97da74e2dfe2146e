#pragma once
// The short scale "pulse" that acknowledges a tap or a change: the target's uniform scale grows from
// its rest value by addScale and shrinks back, `duration` seconds each way (+0.05 over 0.1 s by
// default). The rest value is the target's local x scale when the pulser is made, so a pulse started
// during another never builds on the grown scale. The owner calls Update(dt) every frame.
//
// A new pulse replaces the running one, whose onDone then never runs. Not copyable or movable (its
// ping-pong calls back into it); an onDone may start the next pulse or destroy the pulser.

#include <functional>
#include <optional>

#include "platform/scene/Transform.h"
#include "tween/NPingPong.h"

namespace tolu {

class ToluPulser {
 public:
  static constexpr float kDefaultAddScale = 0.05F;
  static constexpr float kDefaultDuration = 0.1F;  // seconds each way

  // Pulses target (which must outlive the pulser) around its current local x scale.
  explicit ToluPulser(platform::Transform& target);
  ToluPulser(const ToluPulser&) = delete;
  ToluPulser& operator=(const ToluPulser&) = delete;
  ToluPulser(ToluPulser&&) = delete;
  ToluPulser& operator=(ToluPulser&&) = delete;

  // The default pulse: +0.05 over 0.1 s out and 0.1 s back, then onDone (may be empty).
  void Pulse(std::function<void()> onDone = {});
  // Scale up by addScale over duration seconds and back over duration seconds, then onDone.
  void Pulse(float addScale, float duration, std::function<void()> onDone = {});
  // Advances the running pulse by dt seconds.
  void Update(float dt);

  bool IsPulsing() const { return _pingPong.has_value(); }
  float InitScale() const { return _initScale; }

 private:
  float _initScale = 1.0F;
  platform::Transform* _target = nullptr;
  std::optional<nuvo::NPingPong> _pingPong;
};

}  // namespace tolu
