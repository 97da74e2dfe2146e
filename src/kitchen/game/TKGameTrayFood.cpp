#include "kitchen/game/TKGameTrayFood.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKGameTrayFood::HandleOrder(const std::string& orderId) {
  platform::SpriteRenderer* layer = nullptr;
  if (!_pool.empty()) {
    layer = _pool.back();
    _pool.pop_back();
  } else {
    platform::SceneObject& obj = itemTemplate ? platform::Instantiate(itemTemplate, &Owner())
                                              : Owner().GetScene().CreateObject("Layer", &Owner());
    layer = obj.GetComponent<platform::SpriteRenderer>();
    if (layer == nullptr) layer = &obj.AddComponent<platform::SpriteRenderer>();
  }
  _activeItems.push_back(layer);
  layer->sprite = IngredSprite(orderId);
  _lastPlaced = layer;

  float y = 0.0F;
  for (std::size_t i = 0; i < _activeItems.size(); ++i) {
    platform::SpriteRenderer& item = *_activeItems[i];
    platform::Transform& t = item.GetTransform();
    if (i > 0 && item.sprite) y += 0.25F * item.sprite->Size().y * t.LocalScale().y;
    t.SetLocalPosition({t.LocalPosition().x, y, t.LocalPosition().z});
    item.sortingOrder = sortingOrder + static_cast<int>(i);
  }
}

void TKGameTrayFood::ResetOrder() {
  for (platform::SpriteRenderer* layer : _activeItems) {
    layer->sprite = nullptr;
    _pool.push_back(layer);
  }
  _activeItems.clear();
  _lastPlaced = nullptr;
}

}  // namespace tolu::kitchen::mirel
