#pragma once
// A hand of a character: one of several components sharing the part id, told apart by handId, so
// a hand entry with sprite id b on a component whose handId is l shows <part>_b_l (+ suffix).

#include <string>

#include "characters/TChCharacterPart.h"

namespace tolu::kitchen::mirel {

class TLQCharacterHand : public charbuilding::TChCharacterPart {
 public:
  // Which hand this is ("l", "r"); empty: the plain part sprite.
  std::string handId;

  // Shows <part>_<sprite id>[_<handId>]<suffix>.
  void UpdateSprite(const std::string& spriteId) override;
};

}  // namespace tolu::kitchen::mirel
