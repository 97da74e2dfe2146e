#pragma once
// The select scene "Select" (--scene Select): a strip of chefs, one per cuisine, in the world, slid by
// the previous / next buttons; above it the cuisine's name and level bar, below it the panel with the
// cuisine's upgrade tracks and dress-up items; the back button, the coin counter and the settings
// button along the top. The camera shows the 1080-pixel reference height at every shape (wider
// screens see more of the sides); the UI is on a canvas with a 1920 x 1080 reference whose pieces
// stay inside the central 1440 units.

#include <functional>

namespace platform {
class Scene;
struct InputEvent;
}  // namespace platform

namespace content {

// The scene's name, as --scene takes it.
inline constexpr const char* kSelectScene = "Select";

struct SelectSceneOptions {
  // A bot taps the centred chef once the scene has settled (SelectAutoPlayer).
  bool autoplay = false;
  // The bot also buys: a locked cuisine, then the centred cuisine's upgrades, whenever it can afford
  // them (SelectAutoPlayer::shop).
  bool shop = false;
  // The bot taps with a finger (touch id 0) instead of the mouse.
  bool touch = false;
  // Queues a pointer event exactly as the backend queues a player's (screen pixels, y up).
  std::function<void(const platform::InputEvent&)> injectPointer;
};

// Registers the dress-up previews ("select/character/<cuisine>") with the resources; BuildSelect
// calls it.
void RegisterSelectTemplates();

// Builds the scene's objects into scene. The lead's scene table adds the engine object first when the
// scene is to carry one.
void BuildSelect(platform::Scene& scene, const SelectSceneOptions& options = {});

}  // namespace content
