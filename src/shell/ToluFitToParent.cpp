/*
 * Derives one scale factor from the sizes of a rectangle and its parent, and overwrites the local
 * x and y scale with it.
 */
#include "shell/ToluFitToParent.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace tolu {

void ToluFitToParent::Start() {
  platform::RectTransform& rt = platform::RectTransform::Of(Owner());
  const platform::RectTransform* parent = rt.ParentRect();
  const platform::Vec2 size = rt.Size();
  if (parent == nullptr || size.x <= 0.0F || size.y <= 0.0F) return;
  const platform::Vec2 room = parent->Size();
  // The tighter axis decides: a 200 x 100 rectangle in a 110 x 110 parent with offset 10 gives
  // min(0.5, 1.0) = 0.5.
  const float s = std::min((room.x - offset) / size.x, (room.y - offset) / size.y);
  rt.SetLocalScale({s, s, rt.LocalScale().z});
}

}  // namespace tolu
