#pragma once
// The order bubble of the kitchen, in the world: its picture, the patience bar, and the food, drink
// and side parts with their check marks and the food's arrow, at the bubble slots of the screen plan.

namespace platform {
class SceneObject;
}
namespace tolu::kitchen::mirel {
class TKMGameBubble;
}

namespace content {

// The bubble under parent (a world object at the camera's centre, or the scene root), its centre at
// kBubblePosition; the round calls Init on it.
tolu::kitchen::mirel::TKMGameBubble& BuildOrderBubble(platform::SceneObject& parent);

}  // namespace content
