#pragma once
// The body part of a character: the base part behaviour under its own class, so templates can tell
// it apart.
//
// The game's own part classes live with the game: those with the game's prefix (TKM) and those
// taken from the maker's sibling games (TLQ, TVU) in namespace tolu::kitchen::mirel, the customer
// parts of the maker's kitchen library (ToluCook...) in namespace tolu.

#include "characters/TChCharacterPart.h"

namespace tolu::kitchen::mirel {

class TLQCharacterBody : public charbuilding::TChCharacterPart {};

}  // namespace tolu::kitchen::mirel
