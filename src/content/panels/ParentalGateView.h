#pragma once
// The parental gate's card, built from code for the gate's system template: a full-screen canvas of
// its own (drawn by the active scene's main camera, over every scene's UI and the coin shop, under
// the house ads and the loader's overlay) with a calm dark backdrop that takes every press, and the
// cream board in the game's look: the title for grown-ups, the prompt, the digits as words, three
// marks for the digits entered, a keypad of ten large blue digit buttons in two rows, and the close
// button on the board's corner.

#include "platform/scene/Template.h"

namespace tolu {
class ToluParentalGate;
}

namespace content {

// Among all canvases: over the coin shop (500), under the house ads (1000).
inline constexpr int kParentalGateOrder = 900;

// Builds the card under the gate's object and wires it into the gate's fields.
void BuildParentalGateView(tolu::ToluParentalGate& gate);

// The system template "ToluParentalGate" with this card, for the engine's list of systems.
platform::TemplatePtr ParentalGateTemplate();

}  // namespace content
