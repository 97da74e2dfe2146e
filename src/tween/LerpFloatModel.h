#pragma once
// A float range to sample by progress (an opening width, a podium's pulse scale).

#include <algorithm>

namespace nuvo {

struct LerpFloatModel {
  float From = 0.0F;
  float To = 0.0F;

  LerpFloatModel(float from, float to) : From(from), To(to) {}

  // From + clamp(t, 0, 1) x (To - From).
  float Cur(float t) const { return From + std::clamp(t, 0.0F, 1.0F) * (To - From); }
};

}  // namespace nuvo
