/*
 * Centres the backdrop on the camera in x and y, keeping its own depth, then undoes the new scale
 * on its direct children.
 */
#include "content/BackgroundCover.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace content {

void BackgroundCover::Fit() {
  const platform::Camera* view = camera != nullptr ? camera : platform::Camera::Main();
  const auto* renderer = Owner().GetComponent<platform::SpriteRenderer>();
  if (view == nullptr || renderer == nullptr || !renderer->sprite) return;
  const platform::Vec2 size = renderer->sprite->Size();
  if (size.x <= 0.0F || size.y <= 0.0F) return;
  const platform::Vec2 viewSize = view->ViewSize();
  // A 19.2 x 10.8 sprite in a 14.4 x 10.8 view gives max(0.75, 1) = 1, so the height fits and 4.8
  // units of width overflow.
  const float scale = std::max(viewSize.x / size.x, viewSize.y / size.y);
  platform::Transform& t = GetTransform();
  const platform::Vec3 eye = view->GetTransform().Position();
  t.SetPosition({eye.x, eye.y, t.Position().z});
  t.SetLocalScale({scale, scale, 1.0F});
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
    Owner().GetChild(i)->GetTransform().SetLocalScale({1.0F / scale, 1.0F / scale, 1.0F});
}

}  // namespace content
