/*
 * Small helpers that the kitchen's builders share for making scene objects in code. The world
 * helpers create a child, place it in its parent's space and attach a renderer, while the
 * rectangle helpers lay out an object that already exists. Sprite loading goes through one
 * function, so a missing picture is logged and building carries on.
 */
#include "content/kitchen/KitchenSprites.h"

#include <string>
#include <utility>

#include "kitchen/game/TFYCameraFitter.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace content {

platform::SpritePtr LoadKitchenSprite(std::string_view path, std::string_view piece) {
  platform::SpritePtr sprite = platform::Resources::Load<platform::Sprite>(path);
  if (!sprite) platform::Log::Error(std::string(piece) + ": missing sprite " + std::string(path));
  return sprite;
}

platform::SpriteRenderer& AddKitchenSprite(platform::SceneObject& parent, const char* name, platform::Vec3 at,
                                           int order, const char* path, float scale, std::string_view piece) {
  platform::SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  obj.GetTransform().SetLocalPosition(at);
  obj.GetTransform().SetLocalScale({scale, scale, 1.0F});
  auto& renderer = obj.AddComponent<platform::SpriteRenderer>();
  // A null path leaves the sprite unset without logging an error, for pieces whose picture is
  // chosen later.
  if (path != nullptr) renderer.sprite = LoadKitchenSprite(path, piece);
  renderer.sortingOrder = order;
  return renderer;
}

platform::SceneObject& KitchenChild(platform::SceneObject& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

platform::RectTransform& PlaceRect(platform::SceneObject& obj, platform::Vec2 anchor, platform::Vec2 position,
                                   platform::Vec2 size) {
  platform::RectTransform& rt = platform::RectTransform::Of(obj);
  // With both anchors on one point the size delta is the rectangle's own size, whatever the parent
  // measures.
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

platform::RectTransform& StretchRect(platform::SceneObject& obj) {
  platform::RectTransform& rt = platform::RectTransform::Of(obj);
  // With the anchors on the parent's opposite corners the size delta is the difference from the
  // parent's size, so zero fits it exactly and follows its resizing.
  rt.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  rt.SetSizeDelta({0.0F, 0.0F});
  rt.SetAnchoredPosition({0.0F, 0.0F});
  return rt;
}

platform::Camera& AddSceneCamera(platform::Scene& scene, float halfHeight, platform::Color background,
                                 float safeWidth) {
  platform::SceneObject& obj = scene.CreateObject("Main Camera");
  obj.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
  auto& camera = obj.AddComponent<platform::Camera>();
  camera.orthographicSize = halfHeight;
  camera.backgroundColor = background;
  // With halfHeight 5.4 and safeWidth 14.4 the two limits meet at 14.4 / 10.8, a 4:3 screen; only
  // narrower ones need a larger view.
  if (safeWidth > 0.0F) {
    auto& fitter = obj.AddComponent<tolu::kitchen::mirel::TFYCameraFitter>();
    fitter.refWidth = safeWidth;
    fitter.minOrthoSize = halfHeight;
  }
  return camera;
}

}  // namespace content
