/*
 * Measures the sprite unscaled, then applies the one factor that covers both axes.
 */
#include "shell/ToluSRFitToCamera.h"

#include <algorithm>

#include "input_ui/SpriteExtensions.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu {

void ToluSRFitToCamera::Start() {
  auto* sr = Owner().GetComponent<platform::SpriteRenderer>();
  if (renderCamera == nullptr || sr == nullptr) return;
  nuvo::SpriteExtensions::SetScale(*sr, 1.0F);
  const platform::Vec2 size = nuvo::SpriteExtensions::Size(*sr);
  // Guards the divisions below.
  if (size.x <= 0.0F || size.y <= 0.0F) return;
  const platform::Vec2 view = renderCamera->ViewSize();
  // A 4 by 3 sprite in a 16 by 9 view gets max(4, 3) = 4.
  nuvo::SpriteExtensions::SetScale(*sr, std::max(view.x / size.x, view.y / size.y));
}

}  // namespace tolu
