#pragma once
// The character list "CharList" (--scene CharList): the player's characters on podiums in a row
// across the stage, the first podium holding the placeholder for a new character with its price and
// add button; a finger slides the row, a tap picks a character (or makes a new one) and a second
// later the builder opens on it. The back button leaves for the back scene. The camera shows the
// 1080-pixel reference height at every shape; the row and the back button stay on screen from 4:3 to
// 21:9.

#include <string>

namespace platform {
class Scene;
}

namespace content {

// The scene's name, as --scene takes it.
inline constexpr const char* kCharListScene = "CharList";

struct CharListOptions {
  // Where a picked character is edited.
  std::string builderScene = "CharBuilder";
  // Where the back button leads: the select scene, whose "make a friend" door opens the list.
  std::string backScene = "Select";
  // The price the placeholder shows (the list does not charge it).
  int addFee = 20;
};

// World units between two podiums.
inline constexpr float kCharListSpacing = 5.0F;

// Builds the scene's objects into scene. The lead's scene table adds the engine object first when the
// scene is to carry one; the scene needs a TChBuilderDataSystem (or another character data provider)
// and a scene loader among the engine's systems.
void BuildCharList(platform::Scene& scene, const CharListOptions& options = {});

}  // namespace content
