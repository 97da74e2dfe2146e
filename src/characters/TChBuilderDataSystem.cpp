#include "characters/TChBuilderDataSystem.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "characters/TChBuilderConfigLoader.h"
#include "core/CrossPlatformSerializer.h"
#include "platform/base/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/SceneObject.h"

namespace tolu::charbuilding {
namespace {

// One stored character: the model's fields with its entries held by value.
struct TChStoredCharacter {
  std::string id;
  std::vector<CharacterPartModel> parts;
};
LK_JSON_RECORD(TChStoredCharacter, id, parts)

// The document: the selected character's id ("" for none) and every character in list order. Ids must
// be non-empty and unique, part ids non-empty: a document that breaks this was not written by the game.
struct TChStoredCharacters {
  std::string selectedId;
  std::vector<TChStoredCharacter> characters;

  static bool Validate(const TChStoredCharacters& r, std::string* why) {
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < r.characters.size(); ++i) {
      const TChStoredCharacter& c = r.characters[i];
      const std::string at = "characters[" + std::to_string(i) + "]";
      if (c.id.empty() || !seen.insert(c.id).second) {
        if (why != nullptr) *why = at + ".id: " + (c.id.empty() ? "empty" : "\"" + c.id + "\" repeated");
        return false;
      }
      for (std::size_t p = 0; p < c.parts.size(); ++p)
        if (c.parts[p].id.empty()) {
          if (why != nullptr) *why = at + ".parts[" + std::to_string(p) + "].id: empty";
          return false;
        }
    }
    return true;
  }
};
LK_JSON_RECORD(TChStoredCharacters, selectedId, characters)

}  // namespace

platform::TemplatePtr TChBuilderDataSystem::Template(std::shared_ptr<const TChBuilderConfig> config) {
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
    if (model == _selected) document.selectedId = model->id;
  }
  return serializer->Save(document, CharactersPath);
}

void TChBuilderDataSystem::SetSelectedCharacter(CharacterModelPtr model) {
  if (model && std::find(_characters.begin(), _characters.end(), model) == _characters.end())
    _characters.push_back(model);
  _selected = std::move(model);
}

void TChBuilderDataSystem::AddCharacter(CharacterModelPtr model) {
  if (model) _characters.push_back(std::move(model));
}

}  // namespace tolu::charbuilding
