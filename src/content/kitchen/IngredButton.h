#pragma once
// One ingredient button of the kitchen, on the canvas: the key (button_ingred), the thumbnail at 0.75
// (144 of its 192 pixels) and the padlock on the key's face, at the index's place of the screen plan.

namespace platform {
class SceneObject;
}
namespace tolu::kitchen::mirel {
class TKMGameHudIngred;
}

namespace content {

// Buttons 0..6 fill the upper row left to right, 7..13 the lower one. canvasParent is the kitchen's
// canvas (1920x1080 reference, centred), or a full-screen rectangle in it. The round calls Init on
// the buttons that have an ingredient.
tolu::kitchen::mirel::TKMGameHudIngred& BuildIngredButton(platform::SceneObject& canvasParent, int index);

}  // namespace content
