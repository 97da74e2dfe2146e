#pragma once
// The menu scene "Menu" (--scene Menu), build index 1, after the splash: the kitchen backdrop, the
// bouncing title, the chef of the saved cuisine rising to say hi, the big play button (on to the
// select scene), and on the UI canvas (1920 x 1080 reference, scaled by the screen's height) the
// coin counter (opens the coin shop), the settings button and panel, the rate-us button and the
// more-games icon. The camera keeps the central 14.4 units (1440 reference pixels) in view, so 4:3
// shows everything and wider screens more of the kitchen's sides.

#include <functional>

namespace platform {
class Scene;
struct InputEvent;
}  // namespace platform

namespace content {

// The scene's name, as --scene takes it.
inline constexpr const char* kMenuScene = "Menu";

// How the scene is played when a run asks for it (the command line).
struct MenuSceneOptions {
  // A bot taps play as soon as it takes taps, through injectPointer.
  bool autoplay = false;
  // The bot taps with a finger (touch id 0) instead of the mouse.
  bool touch = false;
  // Queues a pointer event exactly as the backend queues a player's (screen pixels, y up).
  std::function<void(const platform::InputEvent&)> injectPointer;
};

// Builds the scene's objects into scene, its scene starter included (the engine object is the
// caller's: the scene that starts a run carries it).
void BuildMenu(platform::Scene& scene, const MenuSceneOptions& options = {});

}  // namespace content
