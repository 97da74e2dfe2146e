#pragma once
// A tab button of the select panel: shows the panel's selected look while its tab is open and its own
// look otherwise; a tap opens its tab.

#include <string>

#include "input_ui/NTappableUI.h"
#include "platform/base/Event.h"
#include "platform/render/Sprite.h"

namespace platform {
class Image;
}

namespace tolu::kitchen::mirel {

class TKMSelectPanel;

class TKMSelectPanelTabBtn : public nuvo::NTappableUI {
 public:
  // Scene data: the button's picture.
  platform::Image* imgBase = nullptr;
  // The tab this button opens.
  std::string Id;

  // Keeps the panel and the id, takes the panel's selected sprite and imgBase's sprite as the
  // unselected one, and starts taking taps through the select controller's camera.
  void Init(TKMSelectPanel& panel, const std::string& id);
  // imgBase shows the selected or the unselected sprite.
  void Select(bool flag);
  // What a tap does: panel.SelectTab(Id).
  void Tap();

 private:
  TKMSelectPanel* _panel = nullptr;
  platform::SpritePtr _sprSelected;
  platform::SpritePtr _sprUnselected;
  platform::ScopedConnection _tapLink;
};

}  // namespace tolu::kitchen::mirel
