#include "characters/CharPartSelectionModel.h"

#include "core/ListExt.h"
#include "core/StringExt.h"

namespace tolu::charbuilding {

// The pointer refers into colors, so it is valid only until that vector is changed or destroyed.
const TChColorRangeData* CharPartSelectionModel::GetRangeData(std::string_view colorId) const {
  for (const TChColorRangeData& range : colors)
    if (nuvo::StringExt::CompareStandard(range.id, colorId)) return &range;
  return nullptr;
}

std::optional<ColorModel> CharPartSelectionModel::GetFirstColorOrDefault() const {
  if (colors.empty()) return std::nullopt;
  return ColorModel(colors.front());
}

std::optional<ColorModel> CharPartSelectionModel::GetRandomColor() const {
  const TChColorRangeData* range = nuvo::ListExt::PickRandom(colors);
  // PickRandom gives nullptr when there is nothing to pick, which becomes an empty result here.
  if (range == nullptr) return std::nullopt;
  return ColorModel(*range);
}

platform::Color CharPartSelectionModel::GetColor(std::string_view colorId, float value) const {
  const TChColorRangeData* range = GetRangeData(colorId);
  return range != nullptr ? range->GetColor(value) : platform::Color::White();
}

platform::Color CharPartSelectionModel::GetColor(const std::optional<ColorModel>& colorModel) const {
  return colorModel ? GetColor(colorModel->id, colorModel->value) : platform::Color::White();
}

}  // namespace tolu::charbuilding
