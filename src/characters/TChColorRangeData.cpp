/*
 * Blends a range's two limits into a tint; a value of 1.4 counts as 1.
 */
#include "characters/TChColorRangeData.h"

#include <algorithm>

namespace tolu::charbuilding {

platform::Color TChColorRangeData::GetColor(float t) const {
  return platform::Color::Lerp(bottomLimit, topLimit, std::clamp(t, 0.0F, 1.0F));
}

}  // namespace tolu::charbuilding
