#pragma once
// Hair in two pieces: <part>_<id>_front on srTarget (before the face) and, for the sprite ids listed
// in hasBackHairs, <part>_<id>_back on srBack (behind the body). Both take one colour. The sprite-name
// suffix is not used for hair.

#include <string>
#include <vector>

#include "characters/TChCharacterPart.h"

namespace tolu::kitchen::mirel {

class TLQCharacterHair : public charbuilding::TChCharacterPart {
 public:
  // The back piece, drawn behind the head and body.
  platform::SpriteRenderer* srBack = nullptr;
  // Sprite ids that have a back piece (exact, case-sensitive).
  std::vector<std::string> hasBackHairs;

  // Shows the front piece and the back piece, or clears the back for ids without one.
  void UpdateSprite(const std::string& spriteId) override;
  // The base tint, copied to srBack.
  void UpdateColor() override;
};

}  // namespace tolu::kitchen::mirel
