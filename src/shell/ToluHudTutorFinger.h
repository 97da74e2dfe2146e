#pragma once
// The tutorial finger of the shared library: fades, moves along an arc from one point to another,
// circles or pulses to show a child where to tap or drag. One animation of each kind at a time;
// every operation that starts a fresh gesture (Move, Circular, Pulse) stops the others first. It
// advances its tweens in its own update, so it animates only while shown.

#include <functional>
#include <optional>
#include <typeinfo>

#include "core/Expect.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/NBezierCurve.h"
#include "tween/NPingPong.h"
#include "tween/NTweenCircular.h"
#include "tween/Timing.h"

namespace platform {
class Image;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace tolu {

class ToluHudTutorFinger : public platform::Component {
 public:
  static constexpr float PulseScale = 1.05F;  // the peak of a pulse (from scale 1)

  struct MoveData {
    float Duration = 1.0F;  // seconds of the move
    float Delay = 0.0F;     // seconds before it starts
    std::function<void(float)> OnProgress;  // each step's share of the move, 0..1
    std::function<void()> OnDone;
    float ControlT = 0.1F;                  // where along the line the arc's control point stands
    platform::Vec2 ControlPoint{0.0F, 2.0F};  // and how far off it (world units)
    bool IsFadeOut = true;                  // fade out over the move and hide at its end
  };

  // Scene data: the finger's picture, a world sprite or a UI image (either may be set).
  platform::SpriteRenderer* srFinger = nullptr;
  platform::Image* imgFinger = nullptr;

  // Stops every running animation; scale 1.
  ToluHudTutorFinger& Reset();
  // Activates or deactivates the finger's object.
  ToluHudTutorFinger& Show(bool flag);
  ToluHudTutorFinger& ResetAndHide();
  // The picture's alpha, 0..1.
  ToluHudTutorFinger& SetAlpha(float a);
  // World position.
  ToluHudTutorFinger& SetPos(platform::Vec3 pos);

  // An alpha tween from -> to with the timing; onDone (may be empty) at its end. Replaces a running
  // fade, whose onDone then never runs.
  ToluHudTutorFinger& Fade(float from, float to, const nuvo::Timing& timing, std::function<void()> onDone = {});
  ToluHudTutorFinger& FadeIn(const nuvo::Timing& timing, std::function<void()> onDone = {});
  ToluHudTutorFinger& FadeOut(const nuvo::Timing& timing, std::function<void()> onDone = {});

  // Reset, place at from and show, then move along an arc to to (world x and y; z kept) as moveData
  // says. moveData.OnDone may start the next move.
  void Move(platform::Vec2 from, platform::Vec2 to, const MoveData& moveData);
  // From one transform's world position to another's, with the default move.
  void Move(const platform::Transform& from, const platform::Transform& to);
  // From where the finger stands.
  void Move(platform::Vec2 to, const MoveData& moveData);

  // Reset, alpha 1, show, then circle center at radius (world units) and speed (radians a second).
  void Circular(platform::Vec2 center, float radius, float speed);
  // Reset, alpha 1, show, then count legs of a scale ping-pong 1 <-> 1.05, duration seconds a leg,
  // after delay seconds; onDone (may be empty) at the end.
  void Pulse(int count, float duration, float delay, std::function<void()> onDone = {});
  // Pulse, again and again until Reset.
  void PulseInfinitely(int count, float duration, float delay);

  // The widget seen as its subclass T; nullptr when it is not one. assertIfNull states that the caller
  // expects one: a miss is then reported (ReportBrokenExpectation); pass false where it may be another.
  template <class T>
  T* As(bool assertIfNull = true) {
    T* self = dynamic_cast<T*>(this);
    if (self == nullptr && assertIfNull)
      nuvo::ReportBrokenExpectation("the tutorial finger is no " + nuvo::TypeName(typeid(T)));
    return self;
  }

  bool IsFading() const { return _lerper.has_value(); }
  bool IsMoving() const { return _bezier.has_value(); }
  bool IsPulsing() const { return _pulse.has_value(); }
  bool IsCircling() const { return _circular.has_value(); }
  float Alpha() const;

 protected:
  void Update(float dt) override;

 private:
  void SetScale(float s);

  std::optional<nuvo::InterpolationFloat> _lerper;
  std::optional<nuvo::NBezierCurve> _bezier;
  std::optional<nuvo::NPingPong> _pulse;
  std::optional<nuvo::NTweenCircular> _circular;
  unsigned _moveGen = 0;  // counts moves, so a move's end can tell whether its OnDone started another
};

}  // namespace tolu
