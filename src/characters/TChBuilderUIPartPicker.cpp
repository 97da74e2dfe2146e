#include "characters/TChBuilderUIPartPicker.h"

#include <algorithm>

#include "characters/TChBuilderController.h"
#include "input_ui/NTappableUI.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tolu::charbuilding {

void TChBuilderUIPartPickerItem::SetSelected(bool flag) {
  IsSelected = flag;
  if (imgBase != nullptr) imgBase->color = flag ? colSelected : platform::Color::White();
}

void TChBuilderUIPartPicker::InitObject(TChBuilderController& controller) {
  _controller = &controller;
  if (templateItem == nullptr) return;
  platform::Camera* camera = controller.RenderCamera();
  _cacheObject = std::make_unique<ToluCacheGO<TChBuilderUIPartPickerItem>>(*templateItem, parentItem);
  _cacheObject->OnCreate.AddForever([camera](TChBuilderUIPartPickerItem& item) {
    if (auto* tap = item.Owner().GetComponent<nuvo::NTappableUI>()) {
      tap->InitTappable(camera);
      auto* it = &item;
      tap->OnEndInside.AddForever([it](const platform::PointerEventData&) { it->OnTap.Invoke(); });
    }
  });
}

TChBuilderUIPartPicker& TChBuilderUIPartPicker::SetModel(const CharPartSelectionModel* selection,
                                                         const CharacterPartModelPtr& part) {
  if (_cacheObject == nullptr) return *this;
  _cacheObject->Retain([](TChBuilderUIPartPickerItem& item) {
    item.Owner().SetActive(false);
    item.Owner().SetName("Idle");
    item.OnTap.Clear();
  });
  if (selection == nullptr || part == nullptr || _controller == nullptr) return *this;
  const std::shared_ptr<const TChBuilderConfig>& config = _controller->Config();
  const platform::Color tint = selection->GetColor(part->color);
  const int cols = std::max(1, columns);
  int index = 0;
  for (const std::string& s : selection->path) {
    TChBuilderUIPartPickerItem* item = _cacheObject->Release();
    if (item == nullptr) break;
    platform::SceneObject& obj = item->Owner();
    obj.SetName("Sprite_" + s);
    obj.SetActive(true);
    platform::RectTransform::Of(obj).SetAnchoredPosition(
        {firstCell.x + static_cast<float>(index % cols) * cellSize.x,
         firstCell.y - static_cast<float>(index / cols) * cellSize.y});
    ++index;
    if (item->imgContent != nullptr) {
      platform::Image& img = *item->imgContent;
      const std::string path = config != nullptr ? config->partIconPath + "/" + selection->id + "_" + s : std::string();
      img.sprite = platform::Resources::Load<platform::Sprite>(path);
      img.color = tint;
      if (img.sprite) {
        img.SetNativeSize();
        platform::RectTransform& rt = img.GetRectTransform();
        const platform::Vec2 size = rt.SizeDelta();
        const float side = std::max(size.x, size.y);
        if (side > MaxIconSide) rt.SetSizeDelta(size * (MaxIconSide / side));
      }
    }
    item->SetSelected(s == part->spriteId);
    item->OnTap.AddForever([this, item, s] { OnTapItem(*item, s); });
  }
  return *this;
}

void TChBuilderUIPartPicker::OnTapItem(TChBuilderUIPartPickerItem& item, const std::string& spriteId) {
  // Tapping the marked variant reports nothing, so OnChange means a real change; the marks are
  // moved before it is raised.
  if (item.IsSelected || _cacheObject == nullptr) return;
  for (TChBuilderUIPartPickerItem* other : _cacheObject->ActiveItems()) other->SetSelected(other == &item);
  OnChange.Invoke(spriteId);
}

void TChBuilderUIPartPicker::Show(bool flag) { Owner().SetActive(flag); }

const std::vector<TChBuilderUIPartPickerItem*>& TChBuilderUIPartPicker::ActiveItems() const {
  // Gives callers a valid empty list to refer to while no cache exists.
  static const std::vector<TChBuilderUIPartPickerItem*> kNone;
  return _cacheObject != nullptr ? _cacheObject->ActiveItems() : kNone;
}

}  // namespace tolu::charbuilding
