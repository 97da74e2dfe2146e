#include "characters/TChExtensions.h"

#include <memory>

#include "core/ListExt.h"

namespace tolu::charbuilding {

std::vector<CharacterModelPtr> TChExtensions::GetRandomCharModels(const TChBuilderConfig& config, int count) {
  std::vector<CharacterModelPtr> models;
  for (int i = 0; i < count; ++i) {
    auto model = std::make_shared<CharacterModel>();
    for (const CharPartSelectionModel& selection : config.partModels) {
      // Null when the part has no sprites; the entry is still added, so each model covers all
      // configured parts.
      const std::string* sprite = nuvo::ListExt::PickRandom(selection.path);
      model->AddPart({selection.id, sprite != nullptr ? *sprite : std::string(), selection.GetRandomColor()});
    }
    models.push_back(std::move(model));
  }
  return models;
}

CharacterModelPtr TChExtensions::GetRandomCharModel(const TChBuilderConfig& config) {
  // A count of 1 guarantees the element front needs.
  return GetRandomCharModels(config, 1).front();
}

}  // namespace tolu::charbuilding
