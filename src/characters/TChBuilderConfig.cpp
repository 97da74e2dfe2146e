#include "characters/TChBuilderConfig.h"

#include "core/StringExt.h"
#include "platform/resources/Resources.h"

namespace tolu::charbuilding {

const CharPartSelectionModel* TChBuilderConfig::GetPartModel(std::string_view partId) const {
  for (const CharPartSelectionModel& model : partModels)
    if (nuvo::StringExt::CompareStandard(model.id, partId)) return &model;
  return nullptr;
}

platform::SpritePtr TChBuilderConfig::GetMainPartIconSprite(const CharacterPartModel& partModel) const {
  // With partIconPath "chars/icons" and part id "hair" this loads "chars/icons/hair"; the sprite
  // variant plays no role.
  return platform::Resources::Load<platform::Sprite>(partIconPath + "/" + partModel.id);
}

platform::Color TChBuilderConfig::GetPartColor(std::string_view partId,
                                               const std::optional<ColorModel>& colorModel) const {
  const CharPartSelectionModel* model = GetPartModel(partId);
  if (model == nullptr || model->colors.empty() || !colorModel) return platform::Color::White();
  // A colour id that matches none of the part's ranges also ends as white, inside GetColor.
  return model->GetColor(colorModel->id, colorModel->value);
}

}  // namespace tolu::charbuilding
