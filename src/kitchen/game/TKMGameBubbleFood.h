#pragma once
// The food part of the order bubble: the ordered stack, bottom bun first, slightly spread out, with an
// arrow at the layer to serve next. Layers must be served bottom-up; a wrong one sends the part back
// to the first layer. Served layers close up on the stack.

#include <string>
#include <vector>

#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "platform/scene/Template.h"

namespace tolu::kitchen::mirel {

class TKMGameBubbleFood : public TKMGameBubbleItemBase {
 public:
  // Points at the next layer to serve; a child of the part.
  platform::SpriteRenderer* srArrow = nullptr;
  // One layer: an object with a SpriteRenderer (its scale is the layers' scale); cloned under the part.
  platform::TemplatePtr itemTemplate;
  // The sorting order of layer 0; layer i draws at sortingOrder + i (later layers in front).
  int sortingOrder = 0;

  // Refuses when nothing is ordered or the part is done. A tap that is not the next layer (standard
  // id comparison) restarts the part at layer 0 and is refused; the next layer is taken and the
  // following one closes up; the last one completes the part.
  bool HandleOrder(const std::string& orderId) override;
  // The base behaviour; then the first n pooled layers (the pool grows as needed) show the ordered
  // ingredients, laid out, with the arrow at layer 0.
  void SetOrder(const std::vector<std::string>& orders) override;

  // The next layer to serve.
  int CurIdx() const { return _curIdx; }
  std::string NextWanted() const override;
  // The layers of the current order, bottom first.
  const std::vector<platform::SpriteRenderer*>& CurItems() const { return _curItems; }
  // Every layer made so far.
  std::size_t PoolSize() const { return _poolItems.size(); }

 private:
  // Layer 0 on the part's origin; each later layer i centred 0.1 x its own height above the top edge
  // of layer i - 1, so the stack reads slightly spread out. Done in the part's own space, so a bubble
  // that is sliding or pulsing keeps its stack in shape.
  void ReArrangeItem();
  void RefreshArrowPos();
  platform::SpriteRenderer& NewLayer();

  std::vector<platform::SpriteRenderer*> _poolItems;
  std::vector<platform::SpriteRenderer*> _curItems;
  int _curIdx = 0;
};

}  // namespace tolu::kitchen::mirel
