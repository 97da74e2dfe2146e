#pragma once
// The head: its tint (the skin colour) is copied to srParts, the other sprites of the skin (the arms).

#include <vector>

#include "characters/TChCharacterPart.h"

namespace tolu::kitchen::mirel {

class TVUCharacterHead : public charbuilding::TChCharacterPart {
 public:
  // Extra sprites that take the head's colour.
  std::vector<platform::SpriteRenderer*> srParts;

  // The base tint, then every srParts sprite gets srTarget's colour.
  void UpdateColor() override;
};

}  // namespace tolu::kitchen::mirel
