#pragma once
// The serving tray of the kitchen, in the world: its body, the food stack, the glass with the drink
// layers and the side, at the tray slots of the screen plan.

namespace platform {
class SceneObject;
}
namespace tolu::kitchen::mirel {
class TKGameTray;
}

namespace content {

// The tray under parent (a world object at the camera's centre, or the scene root), serving from
// kTrayPosition; the round calls Init on it, which moves it off-screen.
tolu::kitchen::mirel::TKGameTray& BuildTray(platform::SceneObject& parent);

}  // namespace content
