#pragma once
// The builder's sprite grid: one item per sprite variant of the selected part, showing that variant's
// icon tinted with the part's colour; the part's current variant is marked. Tapping another variant
// selects it and reports its sprite id. Items come from a cache and are reused from part to part.

#include <memory>
#include <string>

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

class TChBuilderUIPartPickerItem : public platform::Component {
 public:
  // Scene data; the item's object carries an NTappableUI.
  platform::Image* imgBase = nullptr;
  platform::Image* imgContent = nullptr;
  platform::Color colSelected{1.0F, 0.82F, 0.32F, 1.0F};
  // Raised on a tap; cleared whenever the item goes back to the cache.
  platform::Event<> OnTap;
  bool IsSelected = false;

  // imgBase takes colSelected or white.
  void SetSelected(bool flag);
};

class TChBuilderUIPartPicker : public platform::Component, public IChBuilderObject {
 public:
  // The largest side, canvas units, that an item's icon is shown at (smaller icons keep their size).
  static constexpr float MaxIconSide = 92.5F;

  // Scene data: the item (inactive, built from a template) copied into parentItem; the grid's cell
  // size and column count, the first cell's centre from parentItem's centre.
  TChBuilderUIPartPickerItem* templateItem = nullptr;
  platform::SceneObject* parentItem = nullptr;
  platform::Vec2 cellSize{136.0F, 136.0F};
  int columns = 5;
  platform::Vec2 firstCell{-272.0F, 204.0F};
  // A variant other than the selected one was tapped: its sprite id.
  platform::Event<const std::string&> OnChange;

  void InitObject(TChBuilderController& controller) override;
  // Takes every item back (hidden, renamed "Idle", tap cleared), then one item "Sprite_<id>" per
  // sprite id of selection, in order: the icon partIconPath/<part id>_<sprite id> tinted with the
  // part's colour, selected when it is the part's sprite id (exact). A null selection leaves the grid
  // empty.
  TChBuilderUIPartPicker& SetModel(const CharPartSelectionModel* selection, const CharacterPartModelPtr& part);
  void Show(bool flag);

  const std::vector<TChBuilderUIPartPickerItem*>& ActiveItems() const;

 private:
  void OnTapItem(TChBuilderUIPartPickerItem& item, const std::string& spriteId);

  TChBuilderController* _controller = nullptr;
  std::unique_ptr<ToluCacheGO<TChBuilderUIPartPickerItem>> _cacheObject;
};

}  // namespace tolu::charbuilding
