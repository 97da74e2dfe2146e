#pragma once
// A tutorial hint: a finger that taps at a point (the tap frames played forwards and back for ever)
// or double-taps there (two quick scale pulses, a rest of 0.8 s, and again) until reset. A ready
// piece for hints; nothing in the round calls it by itself.

#include <memory>
#include <optional>
#include <vector>

#include "core/ObservableTimer.h"
#include "input_ui/AnimData.h"
#include "input_ui/CAnimations.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "tween/NPingPong.h"

namespace platform {
class Image;
}

namespace tolu::kitchen::mirel {

class TBQGameTutorFinger : public platform::Component {
 public:
  static constexpr const char* TapAnimId = "tap";
  // Seconds per tap frame.
  static constexpr float FrameDuration = 0.1F;
  // The double-tap: scale 1 -> PulseScale -> 1, PulseLegs legs of PulseDuration s, then PulseRest s.
  static constexpr float PulseScale = 1.05F;
  static constexpr float PulseDuration = 0.1F;
  static constexpr int PulseLegs = 4;
  static constexpr float PulseRest = 0.8F;

  // Scene data: the finger's picture (its pivot on the fingertip) and the tap frames, raised to pressing.
  platform::Image* srFinger = nullptr;
  std::vector<platform::SpritePtr> sprTap;

  // Hides the finger.
  void Init();
  TBQGameTutorFinger& Show();
  TBQGameTutorFinger& Hide();
  // Shows the finger tapping at the world position pos, at scale 1.
  void Tap(platform::Vec3 pos);
  // Shows the finger's first frame at pos, double-tapping until ResetDoubleTap.
  void DoubleTap(platform::Vec3 pos);
  // Stops the double-tap pulses and their rest; scale 1.
  void ResetDoubleTap();
  // Two quick pulses, then a rest, then again.
  void PulseContinue();

  bool IsTapping() const { return _animController && _animController->IsPlaying(); }
  bool IsPulsing() const { return _pulse.has_value(); }
  bool IsResting() const { return _delay.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  void SetScale(float s);
  void MoveTo(platform::Vec3 pos);

  std::unique_ptr<nuvo::CAnimations> _animController;
  std::optional<nuvo::AnimData> _animData;
  std::optional<nuvo::NPingPong> _pulse;
  std::optional<nuvo::ObservableTimer> _delay;
  platform::ScopedConnection _frameLink;
};

}  // namespace tolu::kitchen::mirel
