/*
 * Hands the panel's cuisine to the upgrade items, each of which picks its own track by id.
 */
#include "scenes/TKMSelectPanelTabProgress.h"

#include "scenes/TKMSelectPanelTabProgressItem.h"

namespace tolu::kitchen::mirel {

void TKMSelectPanelTabProgress::Init(TKMSelectPanel& panel) {
  // Stores the panel, through which the items later reach the select controller when a level is
  // bought.
  TKMSelectPanelTabBase::Init(panel);
  for (TKMSelectPanelTabProgressItem* item : items)
    if (item != nullptr) item->Init(*this);
}

void TKMSelectPanelTabProgress::Set(const TKGameModeBundleModel& bundle) {
  TKMSelectPanelTabBase::Set(bundle);
  for (TKMSelectPanelTabProgressItem* item : items) {
    if (item == nullptr) continue;
    item->Set(bundle.Progress().GetLevelUpModel(item->id), bundle.Origin().GetLevelUpItems(item->id));
  }
}

}  // namespace tolu::kitchen::mirel
