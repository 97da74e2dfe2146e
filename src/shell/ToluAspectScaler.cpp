/*
 * Turns the rectangle's width into one factor for x and y, such as 1420 / 1136 = 1.25, leaving z
 * alone.
 */
#include "shell/ToluAspectScaler.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace tolu {

void ToluAspectScaler::Start() {
  if (referenceWidth <= 0.0F) return;
  platform::RectTransform& rt = platform::RectTransform::Of(Owner());
  const float s = rt.Size().x / referenceWidth;
  rt.SetLocalScale({s, s, rt.LocalScale().z});
}

}  // namespace tolu
