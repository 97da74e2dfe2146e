#pragma once
// The select panel's "progress" tab: one item per upgrade track of the centred cuisine.

#include <vector>

#include "scenes/TKMSelectPanelTabBase.h"

namespace tolu::kitchen::mirel {

class TKMSelectPanelTabProgressItem;

class TKMSelectPanelTabProgress : public TKMSelectPanelTabBase {
 public:
  // Scene data: the items, each naming its track.
  std::vector<TKMSelectPanelTabProgressItem*> items;

  // Keeps the panel and makes this tab every item's owner.
  void Init(TKMSelectPanel& panel) override;
  // Every item shows its track of bundle: the configured levels and the player's level.
  void Set(const TKGameModeBundleModel& bundle) override;
};

}  // namespace tolu::kitchen::mirel
