#pragma once
// The base part component. Its sprite is the resource partResourcePath/<part id>_<sprite id>
// (+ suffix); its tint is the configuration's colour for the entry's colour model. A sprite that does
// not exist leaves the current one in place. A part without a model entry keeps the look the
// template gave it: UpdateSprite and UpdateColor change nothing then.

#include <string>

#include "characters/IChCharacterPart.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tolu::charbuilding {

class TChBuilderConfig;

class TChCharacterPart : public platform::Component, public IChCharacterPart {
 public:
  // Part id this component answers to; several components may share one id.
  std::string id;
  // Where the part is drawn.
  platform::SpriteRenderer* srTarget = nullptr;

  const CharacterPartModelPtr& Model() const override { return _model; }
  void SetModel(CharacterPartModelPtr model) override;
  platform::SpriteRenderer* Renderer() const override { return srTarget; }
  const std::string& Id() const override { return id; }
  void InitPart(TChCharacter& character, const std::string& suffix) override;
  void UpdateSprite(const std::string& spriteId) override;
  void UpdateColor() override;

  // Loads the sprite at a resource path and shows it on srTarget when both exist, then releases
  // every resource no longer in use. Returns the loaded sprite (nullptr when missing).
  platform::SpritePtr SetSprite(const std::string& path);

  // The owning character; nullptr before InitPart.
  TChCharacter* Character() const { return _character; }
  const std::string& Suffix() const { return _suffix; }

 protected:
  // The character's configuration; nullptr when there is none.
  const TChBuilderConfig* Config() const;
  // partResourcePath + "/" + name ("chars/parts/hair_f"); name alone without a configuration.
  std::string PartPath(const std::string& name) const;
  // Loads a sprite of the part folder by name; nullptr when it is missing.
  platform::SpritePtr LoadPartSprite(const std::string& name) const;

  TChCharacter* _character = nullptr;
  CharacterPartModelPtr _model;
  std::string _suffix;
  // The sprite the last SetSprite loaded; nullptr when it was missing.
  platform::SpritePtr _lastLoaded;
};

}  // namespace tolu::charbuilding
