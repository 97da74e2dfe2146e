#include "characters/TChCharacter.h"

#include <utility>

#include "core/StringExt.h"
#include "platform/scene/SceneObject.h"

namespace tolu::charbuilding {

void TChCharacter::InitCharacter(nuvo::ISceneStarter* sceneStarter, std::shared_ptr<const TChBuilderConfig> config,
                                 CharacterModelPtr model, const std::string& suffix) {
  _sceneStarter = sceneStarter;
  _config = std::move(config);
  _parts.clear();
  for (IChCharacterPart* part : Owner().GetComponentsInChildren<IChCharacterPart>(true)) {
    // Has to precede SetModel: applying an entry needs the part's character, for the
    // configuration, and its suffix.
    part->InitPart(*this, suffix);
    _parts.push_back(part);
  }
  SetModel(std::move(model));
  Owner().SetActive(true);
}

void TChCharacter::SetModel(CharacterModelPtr model) {
  _model = std::move(model);
  // A null model is stored, but the parts are not told and keep the entries they hold.
  if (!_model) return;
  for (const CharacterPartModelPtr& entry : _model->parts) {
    if (!entry) continue;
    for (IChCharacterPart* part : _parts)
      if (nuvo::StringExt::CompareStandard(part->Id(), entry->id)) part->SetModel(entry);
  }
}

std::vector<IChCharacterPart*> TChCharacter::GetParts(std::string_view partId) const {
  std::vector<IChCharacterPart*> found;
  for (IChCharacterPart* part : _parts)
    if (nuvo::StringExt::CompareStandard(part->Id(), partId)) found.push_back(part);
  return found;
}

// Parts with one id can share one entry; each still needs the call, to load the sprite for its own
// renderer.
void TChCharacter::UpdatePartSprite(std::string_view partId, const std::string& spriteId) {
  const std::string sprite = spriteId;  // the argument may be the shared entry's own field
  for (IChCharacterPart* part : GetParts(partId)) part->UpdateSprite(sprite);
}

void TChCharacter::UpdatePartColor(const CharacterPartModel& partModel) {
  for (IChCharacterPart* part : GetParts(partModel.id)) part->UpdateColor();
  for (IChCharacterPart* part : _parts)
    if (nuvo::StringExt::CompareStandard(ColorSourceOf(part->Id()), partModel.id)) part->UpdateColor();
}

std::string_view TChCharacter::ColorSourceOf(std::string_view partId) {
  return nuvo::StringExt::CompareStandard(partId, "eyebrows") ? std::string_view("hair") : std::string_view();
}

std::vector<platform::SpriteRenderer*> TChCharacter::PartRenderers() const {
  std::vector<platform::SpriteRenderer*> renderers;
  for (IChCharacterPart* part : _parts)
    if (platform::SpriteRenderer* r = part->Renderer()) renderers.push_back(r);
  return renderers;
}

}  // namespace tolu::charbuilding
