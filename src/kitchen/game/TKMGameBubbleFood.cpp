#include "kitchen/game/TKMGameBubbleFood.h"

#include "core/StringExt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {
namespace {

// A layer's drawn height in its parent's units.
float Height(const platform::SpriteRenderer& layer) {
  if (!layer.sprite) return 0.0F;
  return layer.sprite->Size().y * layer.GetTransform().LocalScale().y;
}
// A layer's top edge in its parent's units.
float Top(const platform::SpriteRenderer& layer) {
  const float y = layer.GetTransform().LocalPosition().y;
  if (!layer.sprite) return y;
  // The rect's upper edge is relative to the pivot, so this holds for sprites that aren't centred.
  return y + layer.sprite->LocalRect().yMax() * layer.GetTransform().LocalScale().y;
}
void SetLocalY(platform::Transform& t, float y) {
  platform::Vec3 p = t.LocalPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

}  // namespace

platform::SpriteRenderer& TKMGameBubbleFood::NewLayer() {
  // Without a template a bare object is made, and the renderer is added below if it lacks one.
  platform::SceneObject& obj = itemTemplate ? platform::Instantiate(itemTemplate, &Owner())
                                            : Owner().GetScene().CreateObject("Layer", &Owner());
  auto* renderer = obj.GetComponent<platform::SpriteRenderer>();
  if (renderer == nullptr) renderer = &obj.AddComponent<platform::SpriteRenderer>();
  _poolItems.push_back(renderer);
  return *renderer;
}

void TKMGameBubbleFood::SetOrder(const std::vector<std::string>& orders) {
  TKMGameBubbleItemBase::SetOrder(orders);
  if (orders.empty()) return;
  _curIdx = 0;
  while (_poolItems.size() < orders.size()) NewLayer();
  // The pool never shrinks, so layers left from a taller order must be switched off before the
  // needed ones are switched on.
  for (platform::SpriteRenderer* layer : _poolItems) layer->Owner().SetActive(false);
  _curItems.assign(_poolItems.begin(), _poolItems.begin() + static_cast<std::ptrdiff_t>(orders.size()));
  for (std::size_t i = 0; i < orders.size(); ++i) {
    _curItems[i]->sprite = IngredSprite(orders[i]);
    _curItems[i]->Owner().SetActive(true);
  }
  // Comes after the loop because the spacing depends on every layer's new sprite.
  ReArrangeItem();
  if (srArrow != nullptr) srArrow->Owner().SetActive(true);
  RefreshArrowPos();
}

bool TKMGameBubbleFood::HandleOrder(const std::string& orderId) {
  if (_curOrders.empty() || IsComplete.Value) return false;
  const std::string& want = _curOrders[static_cast<std::size_t>(_curIdx)];
  if (!nuvo::StringExt::CompareStandard(orderId, want)) {
    if (keepOnWrong) return false;
    _curIdx = 0;
    ReArrangeItem();
    RefreshArrowPos();
    return false;
  }
  const platform::SpriteRenderer* served = _curItems[static_cast<std::size_t>(_curIdx)];
  ++_curIdx;
  if (_curIdx >= static_cast<int>(_curItems.size())) {
    if (srArrow != nullptr) srArrow->Owner().SetActive(false);
    SetComplete(true);
    return true;
  }
  platform::SpriteRenderer& next = *_curItems[static_cast<std::size_t>(_curIdx)];
  SetLocalY(next.GetTransform(), served->GetTransform().LocalPosition().y + 0.4F * Height(next));
  RefreshArrowPos();
  return true;
}

void TKMGameBubbleFood::ReArrangeItem() {
  for (std::size_t i = 0; i < _curItems.size(); ++i) {
    platform::SpriteRenderer& layer = *_curItems[i];
    // Each layer builds on the one placed just before, so the loop must go from the bottom up.
    // Centred layers of height 1 land at 0, 0.6 (top 0.5 plus 0.1) and 1.2.
    const float y = i == 0 ? 0.0F : Top(*_curItems[i - 1]) + 0.1F * Height(layer);
    SetLocalY(layer.GetTransform(), y);
    // Higher layers are drawn in front of the lower ones they overlap.
    layer.sortingOrder = sortingOrder + static_cast<int>(i);
  }
}

void TKMGameBubbleFood::RefreshArrowPos() {
  if (srArrow == nullptr || _curItems.empty()) return;
  // Kept within the stack, so an index past the end points at the top layer.
  const std::size_t idx = std::min(static_cast<std::size_t>(_curIdx), _curItems.size() - 1);
  SetLocalY(srArrow->GetTransform(), _curItems[idx]->GetTransform().LocalPosition().y);
}

std::string TKMGameBubbleFood::NextWanted() const {
  // Gives an empty string once the part is complete or when nothing is ordered.
  if (IsComplete.Value || _curIdx < 0 || static_cast<std::size_t>(_curIdx) >= _curOrders.size()) return {};
  return _curOrders[static_cast<std::size_t>(_curIdx)];
}

}  // namespace tolu::kitchen::mirel
