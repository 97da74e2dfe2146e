#include "scenes/TKMSelectPanelTabDressUpItem.h"

#include "kitchen/game/TKMSystem.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectPanelTabDressUp.h"
#include "scenes/TKMSelectPanelTabDressUpCharacter.h"

namespace tolu::kitchen::mirel {

void TKMSelectPanelTabDressUpItem::Init(TKMSelectPanelTabDressUp& tab, const TKGameModeAccessoriesModel& originModel,
                                        TKProgressAccessoriesModel* progressModel) {
  _controller = &tab;
  OriginModel = originModel;
  ProgressModel = progressModel;
  if (txtFee != nullptr) txtFee->text = std::to_string(originModel.fee);
  const std::string gameModeId = tab.CurGameMode ? tab.CurGameMode->Origin().id : std::string();
  const std::string path = std::string(TKMSelectPanelTabDressUpCharacter::TemplateFolder) + "/" + gameModeId;
  if (parentCharacter != nullptr) {
    if (platform::TemplatePtr templ = platform::Resources::LoadTemplate(path)) {
      platform::SceneObject& preview = platform::Instantiate(templ, parentCharacter);
      preview.SetSiblingIndex(0);
      _character = preview.GetComponent<TKMSelectPanelTabDressUpCharacter>();
      if (_character != nullptr) _character->Init(*this, gameModeId, originModel);
    } else {
      platform::Log::Error("no preview template {} for the dress-up item \"{}\"", path, originModel.id);
    }
  }
  Refresh();
}

TKMSelectPanelTabDressUpItem& TKMSelectPanelTabDressUpItem::SetWearing(bool flag) {
  IsWearing = flag;
  const bool unlocked = !IsLocked();
  if (txtWear != nullptr) txtWear->Owner().SetActive(unlocked && !flag);
  // A locked item's button is left alone, so this method does not hide it while the item can still
  // be bought. After a purchase the bought item's button disappears and the previously worn item's
  // button returns.
  if (unlocked && imgBtn != nullptr) imgBtn->Owner().SetActive(!flag);
  return *this;
}

void TKMSelectPanelTabDressUpItem::Refresh() {
  const bool locked = IsLocked();
  if (imgLocked != nullptr) imgLocked->Owner().SetActive(locked);
  if (txtFee != nullptr) txtFee->Owner().SetActive(locked);
  TKMSelectController* controller = _controller != nullptr ? _controller->SelectController() : nullptr;
  TKMSystem* sys = controller != nullptr ? controller->Sys() : nullptr;
  price.Watch(sys, [this] { Refresh(); });
  price.Show(sys, locked ? Fee() : -1);
}

void TKMSelectPanelTabDressUpItem::TapPurchaseOrWear() {
  if (_controller == nullptr) return;
  if (IsLocked()) {
    // The result can be ignored, because the tab has already updated the row on success.
    _controller->TryPurchase(*this);
  } else if (!IsWearing) {
    _controller->WearAccessory(*this);
  }
}

}  // namespace tolu::kitchen::mirel
