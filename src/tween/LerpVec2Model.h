#pragma once
// A straight move between two points to sample by progress.

#include <algorithm>

#include "platform/base/Math.h"

namespace nuvo {

struct LerpVec2Model {
  platform::Vec2 From{};
  platform::Vec2 To{};

  LerpVec2Model(platform::Vec2 from, platform::Vec2 to) : From(from), To(to) {}

  // From + clamp(t, 0, 1) x (To - From), per component.
  platform::Vec2 Cur(float t) const { return platform::Vec2::Lerp(From, To, std::clamp(t, 0.0F, 1.0F)); }
};

}  // namespace nuvo
