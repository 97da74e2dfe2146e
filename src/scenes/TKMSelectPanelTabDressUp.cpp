#include "scenes/TKMSelectPanelTabDressUp.h"

#include "core/StringExt.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectPanelTabDressUpItem.h"

namespace tolu::kitchen::mirel {

void TKMSelectPanelTabDressUp::Set(const TKGameModeBundleModel& bundle) {
  TKMSelectPanelTabBase::Set(bundle);
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) Owner().GetChild(i)->Destroy();
  // The old pointers belong to the children destroyed above; clearing them also restarts the row's
  // index at 0.
  _items.clear();

  _curModels = &bundle.Origin().accessories;
  TKProgressGameModeModel& progress = bundle.Progress();
  if (templateItem != nullptr && parentItem != nullptr) {
    for (const TKGameModeAccessoriesModel& model : *_curModels) {
      // The item keeps this address, so progress.accessories must not reallocate before the next
      // Set.
      TKProgressAccessoriesModel* record = nullptr;
      for (TKProgressAccessoriesModel& entry : progress.accessories) {
        if (nuvo::StringExt::CompareStandard(entry.id, model.id)) {
          record = &entry;
          break;
        }
      }
      platform::SceneObject& obj = platform::Instantiate(templateItem, parentItem);
      // Counts the items kept so far, so a skipped one leaves no gap. With the default step of
      // 300, the third item stands 600 along x from firstItemPosition.
      const float index = static_cast<float>(_items.size());
      platform::RectTransform::Of(obj).SetAnchoredPosition(firstItemPosition + itemStep * index);
      auto* item = obj.GetComponent<TKMSelectPanelTabDressUpItem>();
      if (item == nullptr) {
        platform::Log::Error("the dress-up item template has no TKMSelectPanelTabDressUpItem");
        obj.Destroy();
        continue;
      }
      item->Init(*this, model, record);
      // Has to follow Init, because SetWearing reads the lock state from the record that Init
      // stores.
      item->SetWearing(nuvo::StringExt::CompareStandard(progress.character.accId, model.id));
      _items.push_back(item);
    }
  }
  platform::Resources::ReleaseUnused();
}

void TKMSelectPanelTabDressUp::WearAccessory(TKMSelectPanelTabDressUpItem& item) {
  if (TKMSelectController* controller = SelectController()) controller->WearAccessory(item.Id());
  // The item worn before must offer its wear button again, so telling only the tapped item would
  // not be enough.
  for (TKMSelectPanelTabDressUpItem* other : _items) other->SetWearing(other == &item);
}

bool TKMSelectPanelTabDressUp::TryPurchase(TKMSelectPanelTabDressUpItem& item) {
  TKMSelectController* controller = SelectController();
  // A refused purchase leaves the row as it was.
  if (controller == nullptr || !controller->TryPurchaseDressUpItem(item)) return false;
  for (TKMSelectPanelTabDressUpItem* other : _items) {
    other->SetWearing(other == &item);
    other->Refresh();
  }
  return true;
}

}  // namespace tolu::kitchen::mirel
