#pragma once
// A part component of a character: it answers to a part id, shows the model entry it is given and
// draws through one sprite renderer.

#include <string>

#include "characters/CharacterPartModel.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::charbuilding {

class TChCharacter;

class IChCharacterPart {
 public:
  virtual ~IChCharacterPart() = default;
  // The part id this component answers to.
  virtual const std::string& Id() const = 0;
  // The model entry shown; nullptr before one was set.
  virtual const CharacterPartModelPtr& Model() const = 0;
  // Stores the shared entry, then tints (UpdateColor) and then loads its sprite (UpdateSprite).
  virtual void SetModel(CharacterPartModelPtr model) = 0;
  // The sprite renderer that draws the part; may be nullptr.
  virtual platform::SpriteRenderer* Renderer() const = 0;
  // Binds the part to its character; suffix is appended to sprite names.
  virtual void InitPart(TChCharacter& character, const std::string& suffix) = 0;
  // Writes spriteId into the shared entry and shows that sprite variant.
  virtual void UpdateSprite(const std::string& spriteId) = 0;
  // Tints the part from the entry's colour through the character's configuration.
  virtual void UpdateColor() = 0;
};

}  // namespace tolu::charbuilding
