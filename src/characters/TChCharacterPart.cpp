#include "characters/TChCharacterPart.h"

#include <utility>

#include "characters/TChBuilderConfig.h"
#include "characters/TChCharacter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

namespace tolu::charbuilding {

void TChCharacterPart::SetModel(CharacterPartModelPtr model) {
  _model = std::move(model);
  if (!_model) return;
  UpdateColor();
  // Passes a copy, because UpdateSprite assigns to the very field this text comes from.
  UpdateSprite(std::string(_model->spriteId));
}

void TChCharacterPart::InitPart(TChCharacter& character, const std::string& suffix) {
  _character = &character;
  _suffix = suffix;
}

void TChCharacterPart::UpdateSprite(const std::string& spriteId) {
  if (!_model) return;
  // Written before the path is built, since SpritePath reads the entry: hair with sprite f and
  // suffix _s loads chars/parts/hair_f_s. The id stays recorded even if that sprite is missing.
  _model->spriteId = spriteId;
  SetSprite(PartPath(_model->SpritePath()) + _suffix);
}

void TChCharacterPart::UpdateColor() {
  if (!_model || srTarget == nullptr) return;
  const TChBuilderConfig* config = Config();
  if (config == nullptr) {
    srTarget->color = platform::Color::White();
    return;
  }
  // Without a colour of its own, a part may follow another one's (the eyebrows the hair's).
  const std::string_view source = TChCharacter::ColorSourceOf(id);
  if (!_model->color && !source.empty() && _character != nullptr && _character->Model() != nullptr)
    if (const CharacterPartModelPtr followed = _character->Model()->GetPart(source); followed && followed->color) {
      srTarget->color = config->GetPartColor(source, followed->color);
      return;
    }
  srTarget->color = config->GetPartColor(id, _model->color);
}

platform::SpritePtr TChCharacterPart::SetSprite(const std::string& path) {
  platform::SpritePtr sprite = platform::Resources::Load<platform::Sprite>(path);
  _lastLoaded = sprite;
  if (srTarget != nullptr && sprite) srTarget->sprite = sprite;
  // Comes after the assignment, when srTarget no longer holds the old sprite and the new one is
  // held here and in _lastLoaded.
  platform::Resources::ReleaseUnused();
  return sprite;
}

const TChBuilderConfig* TChCharacterPart::Config() const {
  return _character != nullptr ? _character->Config().get() : nullptr;
}

std::string TChCharacterPart::PartPath(const std::string& name) const {
  const TChBuilderConfig* config = Config();
  return config != nullptr ? config->partResourcePath + "/" + name : name;
}

// Leaves srTarget and _lastLoaded alone and releases nothing, unlike SetSprite.
platform::SpritePtr TChCharacterPart::LoadPartSprite(const std::string& name) const {
  return platform::Resources::Load<platform::Sprite>(PartPath(name));
}

}  // namespace tolu::charbuilding
