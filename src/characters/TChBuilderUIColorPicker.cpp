#include "characters/TChBuilderUIColorPicker.h"

#include <algorithm>

#include "characters/TChBuilderController.h"
#include "characters/TChBuilderUIColorSlider.h"
#include "input_ui/NTappableUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tolu::charbuilding {

void TChBuilderUIColorPickerItem::SetSelected(bool flag) {
  _isSelected = flag;
  if (imgCheck != nullptr) imgCheck->Owner().SetActive(flag);
}

void TChBuilderUIColorPickerItem::Recolor() {
  if (imgTarget != nullptr) imgTarget->color = Color();
}

void TChBuilderUIColorPicker::InitObject(TChBuilderController& controller) {
  _controller = &controller;
  if (slider != nullptr) {
    slider->InitSlider(controller);
    slider->OnChangeValue.AddForever([this](float v) { OnSliderValue(v); });
  }
  if (templateItem == nullptr) return;
  platform::Camera* camera = controller.RenderCamera();
  _cacheObject = std::make_unique<ToluCacheGO<TChBuilderUIColorPickerItem>>(*templateItem, parentItem);
  _cacheObject->OnCreate.AddForever([camera](TChBuilderUIColorPickerItem& item) {
    if (auto* tap = item.Owner().GetComponent<nuvo::NTappableUI>()) {
      tap->InitTappable(camera);
      auto* it = &item;
      tap->OnEndInside.AddForever([it](const platform::PointerEventData&) { it->OnTap.Invoke(); });
    }
  });
}

TChBuilderUIColorPicker& TChBuilderUIColorPicker::SetModel(const CharPartSelectionModel* selection,
                                                           CharacterPartModelPtr part) {
  _curPartModel = std::move(part);
  _selectionModel.reset();
  if (selection != nullptr) _selectionModel = *selection;
  SelectedItem = nullptr;
  if (_cacheObject != nullptr) {
    _cacheObject->Retain([](TChBuilderUIColorPickerItem& item) {
      item.Owner().SetActive(false);
      item.Owner().SetName("Idle");
      item.OnTap.Clear();
      item.SetSelected(false);
    });
  }
  if (_cacheObject != nullptr && _selectionModel && _curPartModel != nullptr) {
    const int cols = std::max(1, columns);
    int index = 0;
    for (const TChColorRangeData& range : _selectionModel->colors) {
      TChBuilderUIColorPickerItem* item = _cacheObject->Release();
      if (item == nullptr) break;
      platform::SceneObject& obj = item->Owner();
      obj.SetName("Color_" + range.id);
      obj.SetActive(true);
      platform::RectTransform::Of(obj).SetAnchoredPosition(
          {firstCell.x + static_cast<float>(index % cols) * cellSize.x,
           firstCell.y - static_cast<float>(index / cols) * cellSize.y});
      ++index;
      const bool worn = _curPartModel->color.has_value() && _curPartModel->color->id == range.id;
      // The first showing of a range starts where the part stands when it wears it, so the slider
      // opens at the character's own shade.
      const auto [at, added] = _cacheColorValues.try_emplace({_curPartModel->id, range.id}, worn ? _curPartModel->color->value : 0.5F);
      (void)added;
      item->SetRange(range);
      item->Value = at->second;
      item->Recolor();
      item->SetSelected(worn);
      if (worn) SelectedItem = item;
      item->OnTap.AddForever([this, item] { OnTapItem(*item); });
    }
  }
  UpdateSliderState();
  return *this;
}

void TChBuilderUIColorPicker::Show(bool flag) { Owner().SetActive(flag); }

void TChBuilderUIColorPicker::OnTapItem(TChBuilderUIColorPickerItem& item) {
  if (_cacheObject == nullptr || _curPartModel == nullptr) return;
  for (TChBuilderUIColorPickerItem* other : _cacheObject->ActiveItems()) other->SetSelected(other == &item);
  // The model is written before OnChange, since the controller hands the model itself to the
  // character. When the slider is shown, UpdateSliderState then reports the same colour a second
  // time through SetData.
  _curPartModel->color = ColorModel(item.Id(), item.Value);
  SelectedItem = &item;
  if (_controller != nullptr) _controller->PlayTapSfx();
  OnChange.Invoke(item.Color());
  UpdateSliderState();
}

void TChBuilderUIColorPicker::OnSliderValue(float v) {
  // HasColor guards the dereference of the optional colour below. Nothing here may set the slider,
  // because its refresh would call this method again without end.
  if (_curPartModel == nullptr || !_curPartModel->HasColor() || SelectedItem == nullptr) return;
  _cacheColorValues[{_curPartModel->id, _curPartModel->color->id}] = v;
  _curPartModel->color->value = v;
  SelectedItem->Value = v;
  SelectedItem->Recolor();
  OnChange.Invoke(SelectedItem->Color());
}

void TChBuilderUIColorPicker::UpdateSliderState() {
  if (slider == nullptr) return;
  const TChColorRangeData* range = nullptr;
  if (_curPartModel != nullptr && _curPartModel->HasColor() && _selectionModel)
    range = _selectionModel->GetRangeData(_curPartModel->color->id);
  // A colour id with no range in the selection hides the slider too, as there is no gradient to
  // draw.
  if (range == nullptr || SelectedItem == nullptr) {
    slider->Show(false);
    return;
  }
  slider->Show(true);
  slider->SetData(*range, SelectedItem->Value);
}

const std::vector<TChBuilderUIColorPickerItem*>& TChBuilderUIColorPicker::ActiveItems() const {
  // Static, so the returned reference stays valid when there is no cache.
  static const std::vector<TChBuilderUIColorPickerItem*> kNone;
  return _cacheObject != nullptr ? _cacheObject->ActiveItems() : kNone;
}

std::optional<float> TChBuilderUIColorPicker::CachedValue(const std::string& partId,
                                                           const std::string& colorId) const {
  const auto found = _cacheColorValues.find({partId, colorId});
  if (found == _cacheColorValues.end()) return std::nullopt;
  return found->second;
}

}  // namespace tolu::charbuilding
