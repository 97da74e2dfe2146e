/*
 * Keeps the characters as shared models in memory and turns them into a plain stored document and
 * back. InitSystem must run before Save, because it settles the serializer that Save dereferences.
 * Selecting or adding a character changes memory only, until Save writes the whole list.
 */
#include "characters/TChBuilderDataSystem.h"

#include <algorithm>
#include <utility>

#include "characters/TChBuilderConfigLoader.h"
#include "characters/TChStoredCharacters.h"
#include "core/CrossPlatformSerializer.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace tolu::charbuilding {

platform::TemplatePtr TChBuilderDataSystem::Template(std::shared_ptr<const TChBuilderConfig> config) {
  // The lambda keeps its own pointer and copies it into each component, so objects built from one
  // template share one configuration.
  return platform::Template::Create("TChBuilderDataSystem", [config = std::move(config)](platform::SceneObject& root) {
    root.AddComponent<TChBuilderDataSystem>().config = config;
  });
}

void TChBuilderDataSystem::InitSystem() {
  if (!config) config = TChBuilderConfigLoader::Load();
  if (!config) {
    platform::Log::Error("TChBuilderDataSystem: no builder configuration; characters are drawn as their templates");
    config = std::make_shared<const TChBuilderConfig>();
  }
  if (!serializer) serializer = nuvo::CrossPlatformSerializer::Create();

  _characters.clear();
  _selected = nullptr;
  nuvo::DataLoad<TChStoredCharacters> loaded = serializer->Load<TChStoredCharacters>(CharactersPath);
  if (loaded.Loaded()) {
    for (TChStoredCharacter& stored : loaded.value->characters) {
      auto model = std::make_shared<CharacterModel>();
      // The id is moved out of stored here, so the comparison with selectedId below has to use
      // model->id.
      model->id = std::move(stored.id);
      for (CharacterPartModel& part : stored.parts) model->AddPart(std::move(part));
      if (model->id == loaded.value->selectedId) _selected = model;
      _characters.push_back(std::move(model));
    }
  }
  Save();
}

bool TChBuilderDataSystem::Save() {
  TChStoredCharacters document;
  for (const CharacterModelPtr& model : _characters) {
    if (!model) continue;
    TChStoredCharacter stored{model->id, {}};
    for (const CharacterPartModelPtr& part : model->parts)
      if (part) stored.parts.push_back(*part);
    document.characters.push_back(std::move(stored));
    // Compares pointers, not ids. The selection is found in the list because SetSelectedCharacter
    // puts it there.
    if (model == _selected) document.selectedId = model->id;
  }
  return serializer->Save(document, CharactersPath);
}

void TChBuilderDataSystem::SetSelectedCharacter(CharacterModelPtr model) {
  // Membership goes by pointer, so a different model with an equal id would be added as well. The
  // push copies the pointer, as model is still needed for the selection.
  if (model && std::find(_characters.begin(), _characters.end(), model) == _characters.end())
    _characters.push_back(model);
  _selected = std::move(model);
}

void TChBuilderDataSystem::AddCharacter(CharacterModelPtr model) {
  if (model) _characters.push_back(std::move(model));
}

}  // namespace tolu::charbuilding
