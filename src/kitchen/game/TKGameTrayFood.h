#pragma once
// The food on the serving tray: the layers served so far, bottom first, in a compact stack.

#include <string>
#include <vector>

#include "kitchen/game/TKGameTrayItemBase.h"
#include "platform/scene/Template.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TKGameTrayFood : public TKGameTrayItemBase {
 public:
  // One layer: an object with a SpriteRenderer (its scale is the layers' scale); cloned under the part.
  platform::TemplatePtr itemTemplate;
  // The sorting order of layer 0; layer i draws at sortingOrder + i.
  int sortingOrder = 0;

  // Adds a layer showing the ingredient on top of the stack: layer 0 on the part's origin, each later
  // layer 0.25 x its own height above the one before.
  void HandleOrder(const std::string& orderId) override;
  // Every layer loses its picture and goes back to the spare ones.
  void ResetOrder() override;

  // The layers on the tray, bottom first.
  const std::vector<platform::SpriteRenderer*>& ActiveItems() const { return _activeItems; }
  std::size_t SpareCount() const { return _pool.size(); }

 private:
  std::vector<platform::SpriteRenderer*> _pool;
  std::vector<platform::SpriteRenderer*> _activeItems;
};

}  // namespace tolu::kitchen::mirel
