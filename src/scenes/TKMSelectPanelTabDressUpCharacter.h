#pragma once
// The small chef of a dress-up item (a template loaded from resources, "select/character/<cuisine>"):
// the cuisine's chef wearing the item's pieces in its accessory slots.

#include <string_view>
#include <vector>

#include "kitchen/rules/TKGameModeAccessoriesModel.h"
#include "platform/scene/Component.h"

namespace tolu::kitchen::mirel {

class TKMSelectPanelTabDressUpCharacterAccessory;
class TKMSelectPanelTabDressUpItem;

class TKMSelectPanelTabDressUpCharacter : public platform::Component {
 public:
  // Resource folder of the preview templates; a cuisine's is "<TemplateFolder>/<cuisine id>".
  static constexpr const char* TemplateFolder = "select/character";

  // Every slot below it (inactive ones too) shows the first of originModel.accIds that starts with the
  // slot's id (exact prefix), and is hidden when none does.
  void Init(TKMSelectPanelTabDressUpItem& item, std::string_view gameModeId, const TKGameModeAccessoriesModel& originModel);

  const std::vector<TKMSelectPanelTabDressUpCharacterAccessory*>& Accessories() const { return _accessories; }

 private:
  std::vector<TKMSelectPanelTabDressUpCharacterAccessory*> _accessories;
};

}  // namespace tolu::kitchen::mirel
