#pragma once
// The select panel's dress-up tab: one item per dress-up item of the centred cuisine, rebuilt from the
// item template every time the tab is set, each showing a small chef wearing it. Exactly one bought
// item is worn (none before the first purchase).

#include <vector>

#include "kitchen/rules/TKGameModeAccessoriesModel.h"
#include "platform/base/Math.h"
#include "platform/scene/Template.h"
#include "scenes/TKMSelectPanelTabBase.h"

namespace platform {
class SceneObject;
}

namespace tolu::kitchen::mirel {

class TKMSelectPanelTabDressUpItem;

class TKMSelectPanelTabDressUp : public TKMSelectPanelTabBase {
 public:
  // Scene data: the item template, where the items go (the tab's own object: Set destroys its
  // children), and the items' row: the first item's anchored position and the step to the next.
  platform::TemplatePtr templateItem;
  platform::SceneObject* parentItem = nullptr;
  platform::Vec2 firstItemPosition;
  platform::Vec2 itemStep{300.0F, 0.0F};

  // Destroys the tab's children, then makes one item per dress-up item of bundle, in configuration
  // order, with the player's record of the same id, worn when it is the cuisine's worn item; then
  // releases the resources no longer in use.
  void Set(const TKGameModeBundleModel& bundle) override;
  // Puts item on through the select controller; every item then shows whether it is the worn one.
  void WearAccessory(TKMSelectPanelTabDressUpItem& item);
  // Buys item through the select controller (which puts it on, or shows the not-enough-coins notice);
  // on success every item shows whether it is the bought one and refreshes. The result.
  bool TryPurchase(TKMSelectPanelTabDressUpItem& item);

  const std::vector<TKMSelectPanelTabDressUpItem*>& Items() const { return _items; }

 private:
  std::vector<TKMSelectPanelTabDressUpItem*> _items;
  const std::vector<TKGameModeAccessoriesModel>* _curModels = nullptr;
};

}  // namespace tolu::kitchen::mirel
