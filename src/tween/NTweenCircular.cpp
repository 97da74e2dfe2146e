/*
 * The angle advances even with no listener, so one added later joins mid-circle.
 */
#include "tween/NTweenCircular.h"

#include <cmath>

namespace nuvo {

void NTweenCircular::Update(float dt) {
  _angle += _options.Speed * dt;
  if (OnLerp.Empty()) return;
  OnLerp.Invoke(_options.InitPos + platform::Vec2{std::cos(_angle), std::sin(_angle)} * _options.Radius);
}

}  // namespace nuvo
