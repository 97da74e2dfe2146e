#pragma once
// Random characters from the builder configuration.

#include <vector>

#include "characters/CharacterModel.h"
#include "characters/TChBuilderConfig.h"

namespace tolu::charbuilding {

struct TChExtensions {
  // count new models, each with one entry per configured part id in configuration order: a uniformly
  // picked sprite id (empty when the part has none) and a uniformly picked colour range at 0.5 (none
  // when the part has no ranges).
  static std::vector<CharacterModelPtr> GetRandomCharModels(const TChBuilderConfig& config, int count);
  // One such model.
  static CharacterModelPtr GetRandomCharModel(const TChBuilderConfig& config);
};

}  // namespace tolu::charbuilding
