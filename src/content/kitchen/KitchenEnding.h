#pragma once
// The kitchen round's ending, built from code for the 1920x1080 reference screen of the kitchen's
// canvas: a warm veil over the kitchen, the coin counter over the HUD's, the receipt (a tall paper
// with the round's numbers, the perfect stamp and the OK button), the result screen (the cuisine's
// level bar and one portrait icon per customer, with the flying heart) and the home button.
// The kitchen's controller clones it under its root canvas at game over and calls Init.

#include "platform/scene/Template.h"

namespace content {

// The resource path of the ending's template.
inline constexpr const char* kEndingPath = "game/Ending";
// Icons on the result screen: one per customer object of the kitchen.
inline constexpr int kEndingIcons = 4;

// The ending (a TKMGameEnding on its root, stretched over the canvas).
platform::TemplatePtr EndingTemplate();
// Registers EndingTemplate at kEndingPath.
void RegisterKitchenEndingTemplates();

}  // namespace content
