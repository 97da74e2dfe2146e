#pragma once
// The base of the select panel's tabs: it remembers the cuisine it shows and its panel; the tab's
// object is active exactly while the tab is selected.

#include <optional>

#include "kitchen/rules/TKGameModeBundleModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

class TKMSelectController;
class TKMSelectPanel;

class TKMSelectPanelTabBase : public platform::Component {
 public:
  // The cuisine shown; none before the first Set.
  std::optional<TKGameModeBundleModel> CurGameMode;

  // Stores the cuisine.
  virtual void Set(const TKGameModeBundleModel& bundle) { CurGameMode = bundle; }
  // Activates the tab's object exactly when flag.
  virtual void Select(bool flag) { Owner().SetActive(flag); }
  // Stores the panel.
  virtual void Init(TKMSelectPanel& panel) { _panel = &panel; }

  // The panel's select controller; nullptr before Init.
  TKMSelectController* SelectController() const;

 protected:
  TKMSelectPanel* _panel = nullptr;
};

}  // namespace tolu::kitchen::mirel
