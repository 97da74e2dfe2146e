/*
 * Places the sprite by the camera first, then shifts it by a share of its own size.
 */
#include "shell/ToluSRAnchorToCamera.h"

#include "input_ui/SpriteExtensions.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu {

void ToluSRAnchorToCamera::Start() {
  auto* sr = Owner().GetComponent<platform::SpriteRenderer>();
  if (renderCamera == nullptr || sr == nullptr) return;
  nuvo::SpriteExtensions::AnchorToCamera(*sr, *renderCamera, screenAnchor);
  // A 2 by 1 sprite with sizeAnchor (0.5, 0.5) moves by (1, 0.5).
  const platform::Vec2 size = nuvo::SpriteExtensions::Size(*sr);
  nuvo::SpriteExtensions::AddWorldPos(*sr, {size.x * sizeAnchor.x, size.y * sizeAnchor.y});
}

}  // namespace tolu
