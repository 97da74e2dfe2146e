#pragma once
// The notification box every scene shows its questions and notices in (the reset question, "not
// enough coins", a new ingredient): a box over a nested canvas, with yes, no and ok buttons.

namespace platform {
class SceneObject;
}
namespace tolu {
class ToluCookNotif;
}

namespace content::ui {

// Its draw order among the canvases: above the kitchen's panels (10) and the tutorial finger (5).
inline constexpr int kNotificationOrder = 20;

// The box under canvas, its yes, no and ok buttons bound to the box's Yes, No and Ok; hidden once the
// scene's starter initialises it.
tolu::ToluCookNotif& AddNotification(platform::SceneObject& canvas);

}  // namespace content::ui
