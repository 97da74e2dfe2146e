/*
 * Lets a tab reach the select controller through its panel instead of keeping a second pointer.
 */
#include "scenes/TKMSelectPanelTabBase.h"

#include "scenes/TKMSelectPanel.h"

namespace tolu::kitchen::mirel {

TKMSelectController* TKMSelectPanelTabBase::SelectController() const {
  return _panel != nullptr ? _panel->SelectController : nullptr;
}

}  // namespace tolu::kitchen::mirel
