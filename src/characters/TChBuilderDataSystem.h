#pragma once
// The global system that owns the player's own characters: the list in the order they were made, the
// one selected for the builder, and the builder configuration they are drawn with. Saved as one
// document in the data folder:
//
//   "chars.json"  {"selectedId":"Char_…","characters":[{"id":"Char_…","parts":[…]},…]}
//                 {"selectedId":"","characters":[]} for a new player
//
// written whole and atomically by the serializer. A stored document that cannot be used is kept aside
// under a new name and reported by the serializer, and the player starts with no characters; nothing
// is overwritten silently. A selected id that names no listed character selects none.

#include <memory>
#include <string>
#include <vector>

#include "characters/IChBuilderDataProvider.h"
#include "core/IDataSerializer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tolu::charbuilding {

class TChBuilderDataSystem : public platform::Component, public IChBuilderDataProvider {
 public:
  static constexpr const char* CharactersPath = "chars.json";

  // The configuration; unset, TChBuilderConfigLoader::Load() at InitSystem (an empty one, logged,
  // when that fails).
  std::shared_ptr<const TChBuilderConfig> config;
  // Where the document goes; unset, CrossPlatformSerializer::Create() at InitSystem (tests put their
  // own store here).
  std::unique_ptr<nuvo::IDataSerializer> serializer;

  // The template "TChBuilderDataSystem" for the engine's list; a null config loads the game's own.
  static platform::TemplatePtr Template(std::shared_ptr<const TChBuilderConfig> config = nullptr);

  // Loads the document (or starts with none) and saves it, so it exists after a first start.
  void InitSystem() override;
  void StartSystem(nuvo::NEngine& gameEngine) override { (void)gameEngine; }
  void UpdateSystem(float dt) override { (void)dt; }

  // The selected character; nullptr when none is (a new player, or the selection was cleared).
  CharacterModelPtr SelectedCharacter() const override { return _selected; }
  // Selects model (nullptr: none). A model that is not yet among the player's characters joins them
  // (the builder opened with none selected makes one), so what the player edits is never dropped.
  // Not saved here: the caller saves (the builder on leaving).
  void SetSelectedCharacter(CharacterModelPtr model) override;
  // The player's characters, in the order they were made. The list object stays the same for the
  // whole run, so a caller may append to it (the character list adds a new character this way).
  const std::vector<CharacterModelPtr>& UnlockedCharacters() const override { return _characters; }
  std::shared_ptr<const TChBuilderConfig> CharacterConfig() const override { return config; }
  // Writes the document whole, one line; false when the write failed (logged; nothing lost in memory).
  void SaveProgress() override { Save(); }
  bool Save();

  // Appends model to the player's characters (a null model is ignored). Not saved here.
  void AddCharacter(CharacterModelPtr model);

 private:
  std::vector<CharacterModelPtr> _characters;
  CharacterModelPtr _selected;
};

}  // namespace tolu::charbuilding
