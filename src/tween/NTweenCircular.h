#pragma once
// A point orbiting a centre at a steady angular speed (the tutorial finger's circle). The owner calls
// Update(dt) every frame and applies the reported points. It never ends.

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace nuvo {

class NTweenCircular {
 public:
  struct Options {
    float Radius = 0.0F;       // world units
    float Speed = 1.0F;        // radians per second, counter-clockwise when positive
    platform::Vec2 InitPos{};  // the centre
  };

  // Receives each point on the circle.
  platform::Event<platform::Vec2> OnLerp;

  explicit NTweenCircular(const Options& options) : _options(options) {}
  NTweenCircular(platform::Vec2 initPos, float radius, float speed)
      : _options{radius, speed, initPos} {}
  // Centred on (0, 0).
  NTweenCircular(float radius, float speed) : _options{radius, speed, {}} {}

  // Turns by Speed x dt radians (the angle starts at 0 and is never wrapped) and, when anyone
  // listens, reports InitPos + Radius x (cos angle, sin angle).
  void Update(float dt);

  float Angle() const { return _angle; }  // radians turned so far

 private:
  Options _options;
  float _angle = 0.0F;
};

}  // namespace nuvo
