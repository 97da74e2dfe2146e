#pragma once
// The cloth: the body sprite, and its sleeve <part>_<id>_hand on each arm (srHands).

#include <vector>

#include "characters/TChCharacterPart.h"

namespace tolu {

class ToluCookCustomerCloth : public charbuilding::TChCharacterPart {
 public:
  // The sleeve sprites, one per arm.
  std::vector<platform::SpriteRenderer*> srHands;

  // The base behaviour, then the sleeve sprite on every srHands (each kept when it is missing).
  void UpdateSprite(const std::string& spriteId) override;
};

}  // namespace tolu
