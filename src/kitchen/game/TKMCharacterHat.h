#pragma once
// The hat part of a character: the base part behaviour. A model without a hat entry leaves the
// template's own hat sprite.

#include "characters/TChCharacterPart.h"

namespace tolu::kitchen::mirel {

class TKMCharacterHat : public charbuilding::TChCharacterPart {};

}  // namespace tolu::kitchen::mirel
