/*
 * Holds the counter's assignment, fill ratio and single steps.
 */
#include "core/CapacityData.h"

#include <algorithm>

namespace nuvo {

CapacityData& CapacityData::operator=(const CapacityData& o) {
  Max = o.Max;
  Cur = o.Cur;
  // Takes the source's current count, not its _initCur: after assigning 3 of 5, Reset returns to
  // 3.
  _initCur = o.Cur;
  return *this;
}

float CapacityData::DecimalPercentage() const {
  if (Max <= 0) return 1.0F;
  return static_cast<float>(Cur) / static_cast<float>(Max);
}

bool CapacityData::Add() {
  if (Cur == Max) return false;
  Cur += 1;
  return true;
}

bool CapacityData::Remove() {
  const bool wasAny = Cur > 0;
  Cur = std::max(Cur - 1, 0);
  return wasAny;
}

}  // namespace nuvo
