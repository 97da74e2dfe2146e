#pragma once
// The character builder "CharBuilder" (--scene CharBuilder): the player's selected character stands on
// the left; on the right a board shows either the sprite variants of the selected part or its colour
// ranges with a slider; along the bottom runs the row of part buttons, whose colour extensions slide
// out of the selected button; the back button is at the top left. The camera shows the 1080-pixel
// reference height at every shape; the UI is on a canvas with a 1920 x 1080 reference whose pieces
// stay inside the central 1440 units.
//
// Object paths, for tests and bots that tap like a player (items are renamed whenever a part is
// shown; items back in their cache are inactive and named "Idle"):
//   Canvas/PartButtons/PartBtn_<part id>               a part button (sprite mode)
//   Canvas/PartButtons/PartBtn_<part id>/Color/Circle  its colour extension's disc (colour mode)
//   Canvas/Board/PartPicker/Grid/Sprite_<sprite id>    a sprite variant of the selected part
//   Canvas/Board/ColorPicker/Grid/Color_<colour id>    a colour range of the selected part
//   Canvas/Board/ColorPicker/Slider                    the colour slider's bar (knob: .../Slider/Knob)
//   Canvas/Top/BtnBack                                 the back button (saves, then leaves)
//   Character                                          the character being edited (a TChCharacter)
//   BuilderController                                  the TChBuilderController

#include <string>

namespace platform {
class Scene;
}

namespace content {

// The scene's name, as --scene takes it.
inline constexpr const char* kCharBuilderScene = "CharBuilder";

struct CharBuilderOptions {
  // Where the back button leads: the character list's scene; empty: the scene before this one.
  std::string prevScene = "CharList";
};

// Builds the scene's objects into scene. The lead's scene table adds the engine object first when the
// scene is to carry one; the engine's systems must include one that keeps the player's characters.
void BuildCharBuilder(platform::Scene& scene, const CharBuilderOptions& options = {});

}  // namespace content
