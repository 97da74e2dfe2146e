#pragma once
// Keeps a UI object over a world object: every frame its world x and y become the anchor's (the
// canvas covers the camera's view, so a UI object's world position is where it shows). For labels
// that belong to world pieces, such as the price under a chef of the select strip. Its object should
// come after the anchor's movers in update order, so it never trails them by a frame.

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

namespace content::select {

class FollowWorldAnchor : public platform::Component {
 public:
  // The world object followed; nullptr: the object stays where it is.
  platform::Transform* anchor = nullptr;

  // Moves the object onto the anchor now.
  void Follow();

 protected:
  void Update(float /*dt*/) override { Follow(); }
};

}  // namespace content::select
