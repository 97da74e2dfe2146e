#pragma once
// What exists for one part id in the builder configuration: the sprite variants and the colour
// ranges the part may take.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/ColorModel.h"
#include "characters/TChColorRangeData.h"
#include "platform/base/Math.h"

namespace tolu::charbuilding {

struct CharPartSelectionModel {
  // Part id.
  std::string id;
  // Colour ranges allowed for this part; empty: the part is never tinted.
  std::vector<TChColorRangeData> colors;
  // Sprite ids that exist for this part.
  std::vector<std::string> path;

  // The first range whose id matches (standard comparison); nullptr when none does.
  const TChColorRangeData* GetRangeData(std::string_view colorId) const;
  // None without ranges; else the first range at value 0.5.
  std::optional<ColorModel> GetFirstColorOrDefault() const;
  // None without ranges; else a uniformly picked range at value 0.5.
  std::optional<ColorModel> GetRandomColor() const;
  // The matching range's colour at value; opaque white when no range matches.
  platform::Color GetColor(std::string_view colorId, float value) const;
  // Opaque white for none, else GetColor(colour id, colour value).
  platform::Color GetColor(const std::optional<ColorModel>& colorModel) const;
};

}  // namespace tolu::charbuilding
