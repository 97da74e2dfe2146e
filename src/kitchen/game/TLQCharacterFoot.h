#pragma once
// A foot of a character: one of several components sharing the part id, told apart by footId, so
// a foot entry with sprite id b on a component whose footId is l shows <part>_b_l (+ suffix).

#include <string>

#include "characters/TChCharacterPart.h"

namespace tolu::kitchen::mirel {

class TLQCharacterFoot : public charbuilding::TChCharacterPart {
 public:
  // Which foot this is ("l", "r"); empty: the plain part sprite.
  std::string footId;

  // Shows <part>_<sprite id>[_<footId>]<suffix>.
  void UpdateSprite(const std::string& spriteId) override;
};

}  // namespace tolu::kitchen::mirel
