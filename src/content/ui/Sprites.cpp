#include "content/ui/Sprites.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace content::ui {

platform::SpritePtr LoadSprite(std::string_view path, std::string_view piece) {
  platform::SpritePtr sprite = platform::Resources::Load<platform::Sprite>(path);
  if (!sprite) platform::Log::Error("{}: missing sprite {}", piece, path);
  return sprite;
}

namespace {

platform::SpriteRenderer& Build(platform::SceneObject& obj, const SpriteDef& def) {
  obj.GetTransform().SetLocalPosition(def.position);
  obj.GetTransform().SetLocalScale({def.scale, def.scale, 1.0F});
  auto& renderer = obj.AddComponent<platform::SpriteRenderer>();
  if (!def.sprite.empty()) renderer.sprite = LoadSprite(def.sprite, def.name);
  renderer.sortingOrder = def.order;
  return renderer;
}

}  // namespace

platform::SpriteRenderer& AddSprite(platform::SceneObject& parent, const SpriteDef& def) {
  return Build(parent.GetScene().CreateObject(def.name, &parent), def);
}

platform::SpriteRenderer& AddSprite(platform::Scene& scene, const SpriteDef& def) {
  return Build(scene.CreateObject(def.name), def);
}

}  // namespace content::ui
