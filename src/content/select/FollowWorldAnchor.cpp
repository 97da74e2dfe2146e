/*
 * Copies the anchor's world x and y onto this object and keeps its own z, stopping once the anchor
 * is destroyed.
 */
#include "content/select/FollowWorldAnchor.h"

#include "platform/scene/SceneObject.h"

namespace content::select {

void FollowWorldAnchor::Follow() {
  if (anchor == nullptr || anchor->Owner().IsDestroyed()) return;
  const platform::Vec3 target = anchor->Position();
  platform::Vec3 at = GetTransform().Position();
  at.x = target.x;
  at.y = target.y;
  GetTransform().SetPosition(at);
}

}  // namespace content::select
