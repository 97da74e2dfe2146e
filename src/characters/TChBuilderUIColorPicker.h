#pragma once
// The builder's colour grid: one item per colour range of the selected part, each showing the range at
// the value last used for it during this visit, the part's range ticked; below it the slider that
// moves the ticked range's colour. Every change goes to the part's model at once and is reported.
//
// Values are remembered per part and colour range: the configuration gives each part its own ranges
// (hair's "black" is not the eyebrows' "black"), and a value carried from one part to another would
// retint the second part as soon as it is shown.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "characters/CharPartSelectionModel.h"
#include "characters/CharacterPartModel.h"
#include "characters/IChBuilderObject.h"
#include "input_ui/ToluCacheGO.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
}

namespace tolu::charbuilding {

class TChBuilderUIColorSlider;

class TChBuilderUIColorPickerItem : public platform::Component {
 public:
  // Scene data; the item's object carries an NTappableUI.
  platform::Image* imgTarget = nullptr;
  platform::Image* imgCheck = nullptr;
  // Raised on a tap; cleared whenever the item goes back to the cache.
  platform::Event<> OnTap;
  // Where in its range the item's colour stands.
  float Value = 0.5F;

  bool IsSelected() const { return _isSelected; }
  // The check mark shows exactly when selected.
  void SetSelected(bool flag);
  void SetRange(const TChColorRangeData& range) { _range = range; }
  const TChColorRangeData& Range() const { return _range; }
  const std::string& Id() const { return _range.id; }
  platform::Color Color() const { return _range.GetColor(Value); }
  // imgTarget takes Color().
  void Recolor();

 private:
  TChColorRangeData _range;
  bool _isSelected = false;
};

class TChBuilderUIColorPicker : public platform::Component, public IChBuilderObject {
 public:
  // Scene data: the item (inactive, built from a template) copied into parentItem, laid out in a grid
  // of cellSize and columns from firstCell (from parentItem's centre); the slider.
  TChBuilderUIColorPickerItem* templateItem = nullptr;
  platform::SceneObject* parentItem = nullptr;
  platform::Vec2 cellSize{112.0F, 112.0F};
  int columns = 6;
  platform::Vec2 firstCell{-280.0F, 150.0F};
  TChBuilderUIColorSlider* slider = nullptr;
  // The part's colour changed: the new tint.
  platform::Event<platform::Color> OnChange;

  TChBuilderUIColorPickerItem* SelectedItem = nullptr;

  // Starts the slider and listens to it; makes the item cache.
  void InitObject(TChBuilderController& controller) override;
  // Takes every item back, then one item "Color_<id>" per colour range of selection at its
  // remembered value (first use: the part's own value when the part wears that range, else 0.5),
  // ticked when the part's colour id is the range's (exact); then the slider follows (hidden when the
  // part has no colour). part is edited in place from here on; null selection: an empty grid.
  TChBuilderUIColorPicker& SetModel(const CharPartSelectionModel* selection, CharacterPartModelPtr part);
  void Show(bool flag);
  // A tap on item: it alone is ticked, the part takes its range at its value, "tap", OnChange, the
  // slider follows. Tapping the ticked item does the same again.
  void OnTapItem(TChBuilderUIColorPickerItem& item);

  const std::vector<TChBuilderUIColorPickerItem*>& ActiveItems() const;
  // The value remembered for a part's colour range during this visit; nullopt before its first showing.
  std::optional<float> CachedValue(const std::string& partId, const std::string& colorId) const;

 private:
  void OnSliderValue(float v);
  void UpdateSliderState();

  TChBuilderController* _controller = nullptr;
  CharacterPartModelPtr _curPartModel;
  std::optional<CharPartSelectionModel> _selectionModel;
  std::unique_ptr<ToluCacheGO<TChBuilderUIColorPickerItem>> _cacheObject;
  // (part id, colour id) -> the last value used.
  std::map<std::pair<std::string, std::string>, float> _cacheColorValues;
};

}  // namespace tolu::charbuilding
