#pragma once
// The global system that owns the player's own characters, for the character builder and the
// character list; the kitchen also takes its characters as customers. The game registers
// TChBuilderDataSystem.

#include <memory>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/TChBuilderConfig.h"
#include "core/ISystem.h"

namespace tolu::charbuilding {

class IChBuilderDataProvider : public nuvo::ISystem {
 public:
  // The character being edited or shown.
  virtual CharacterModelPtr SelectedCharacter() const = 0;
  virtual void SetSelectedCharacter(CharacterModelPtr model) = 0;
  // The player's characters, in list order.
  virtual const std::vector<CharacterModelPtr>& UnlockedCharacters() const = 0;
  // The builder configuration the characters are drawn with.
  virtual std::shared_ptr<const TChBuilderConfig> CharacterConfig() const = 0;
  // Saves the characters.
  virtual void SaveProgress() = 0;
};

}  // namespace tolu::charbuilding
