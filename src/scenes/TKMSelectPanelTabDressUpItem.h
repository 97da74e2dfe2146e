#pragma once
// One dress-up item in the select panel's dress-up tab: a small chef wearing the item, its price and a
// lock while it is not bought, a wear label once it is bought and not worn, and no button while worn.
// A tap (bound to TapPurchaseOrWear) buys a locked item or puts on a bought one.

#include <string>

#include "kitchen/rules/TKGameModeAccessoriesModel.h"
#include "kitchen/rules/TKProgressAccessoriesModel.h"
#include "platform/scene/Component.h"
#include "scenes/TKMPriceHint.h"

namespace platform {
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace tolu::kitchen::mirel {

class TKMSelectPanelTabDressUp;
class TKMSelectPanelTabDressUpCharacter;

class TKMSelectPanelTabDressUpItem : public platform::Component {
 public:
  // Scene data: the button's look, the price and wear labels, the lock and where the chef stands.
  platform::Image* imgBtn = nullptr;
  platform::TextLabel* txtFee = nullptr;
  platform::TextLabel* txtWear = nullptr;
  platform::Image* imgLocked = nullptr;
  platform::SceneObject* parentCharacter = nullptr;
  // The buy button greyed, with the coins missing, while the item is locked and too dear.
  TKMPriceHint price;

  TKGameModeAccessoriesModel OriginModel;
  // The player's record of the item; nullptr when the record has none (the item then reads as locked).
  TKProgressAccessoriesModel* ProgressModel = nullptr;
  bool IsWearing = false;

  const std::string& Id() const { return OriginModel.id; }
  int Fee() const { return OriginModel.fee; }
  bool IsLocked() const { return ProgressModel == nullptr || !ProgressModel->isUnlocked; }

  // Stores the models, shows the price, puts the cuisine's preview chef wearing the item under
  // parentCharacter as its first child (drawn behind the rest), then Refresh().
  void Init(TKMSelectPanelTabDressUp& tab, const TKGameModeAccessoriesModel& originModel,
            TKProgressAccessoriesModel* progressModel);
  // The wear label exactly when bought and not worn; a bought item's button exactly when not worn.
  TKMSelectPanelTabDressUpItem& SetWearing(bool flag);
  // The lock and the price exactly while locked; the price hint against the player's coins.
  void Refresh();
  // Locked: try to buy it; bought and not worn: put it on; worn: nothing.
  void TapPurchaseOrWear();

  TKMSelectPanelTabDressUpCharacter* Character() const { return _character; }

 private:
  TKMSelectPanelTabDressUp* _controller = nullptr;
  TKMSelectPanelTabDressUpCharacter* _character = nullptr;
};

}  // namespace tolu::kitchen::mirel
