#pragma once
// The panel at the bottom of the select scene: tabs for the centred cuisine (its upgrade tracks, its
// dress-up items), shown only while that cuisine is unlocked. It starts on the "progress" tab and
// keeps the open tab while the player slides between cuisines.

#include <string>
#include <vector>

#include "kitchen/rules/TKGameModeBundleModel.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tolu {
class ISceneAudioController;
}

namespace tolu::kitchen::mirel {

class TKMSelectController;
class TKMSelectPanelTabBase;
class TKMSelectPanelTabBtn;

class TKMSelectPanel : public platform::Component {
 public:
  // The tab opened when the panel starts.
  static constexpr const char* FirstTabId = "progress";

  // One tab: its id, its button and its content.
  struct TabMapping {
    std::string id;
    TKMSelectPanelTabBtn* btn = nullptr;
    TKMSelectPanelTabBase* tab = nullptr;

    // btn.Init(panel, id), then tab.Init(panel).
    void Init(TKMSelectPanel& panel);
    // The button's selected or unselected look, then tab.Select(flag).
    void Select(bool flag);
    void Set(const TKGameModeBundleModel& bundle);
  };

  // Scene data: the tabs in order, and the tab buttons' look while selected.
  std::vector<TabMapping> tabs;
  platform::SpritePtr sprBtnSelected;

  TKMSelectController* SelectController = nullptr;
  // The open tab's id; "" before the first SelectTab.
  std::string SelectedTabId;

  // Keeps the controller, takes the scene's sound player, initialises every tab in order, then opens
  // FirstTabId.
  void Init(TKMSelectController& selectController);
  // Active exactly while the cuisine is unlocked; every tab shows the cuisine.
  void Set(const TKGameModeBundleModel& bundle);
  // Nothing when id is the open tab (trimmed, case-insensitive); otherwise "tap", and the matching tab
  // is opened while every other one is closed.
  void SelectTab(const std::string& id);

 private:
  ISceneAudioController* _sfx = nullptr;
};

}  // namespace tolu::kitchen::mirel
