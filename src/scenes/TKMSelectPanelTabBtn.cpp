/*
 * Turns a tap on the button into a SelectTab call on the panel, which then calls Select back to
 * swap the sprite.
 */
#include "scenes/TKMSelectPanelTabBtn.h"

#include "platform/ui/Image.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectPanel.h"

namespace tolu::kitchen::mirel {

void TKMSelectPanelTabBtn::Init(TKMSelectPanel& panel, const std::string& id) {
  _panel = &panel;
  Id = id;
  _sprSelected = panel.sprBtnSelected;
  // This has to be read before the first Select(true); otherwise the selected sprite would be
  // remembered as the button's own look. The panel therefore initialises its mappings before it
  // opens a tab.
  _sprUnselected = imgBase != nullptr ? imgBase->sprite : nullptr;
  InitTappable(panel.SelectController != nullptr ? panel.SelectController->renderCamera : nullptr);
  _tapLink = OnEndInside.Add([this](const platform::PointerEventData&) { Tap(); });
}

void TKMSelectPanelTabBtn::Select(bool flag) {
  if (imgBase != nullptr) imgBase->sprite = flag ? _sprSelected : _sprUnselected;
}

void TKMSelectPanelTabBtn::Tap() {
  if (_panel != nullptr) _panel->SelectTab(Id);
}

}  // namespace tolu::kitchen::mirel
