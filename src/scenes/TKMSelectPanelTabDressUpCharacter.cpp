/*
 * Dresses the preview chef by matching the configured piece ids to the accessory slots found below
 * it.
 */
#include "scenes/TKMSelectPanelTabDressUpCharacter.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "scenes/TKMSelectPanelTabDressUpCharacterAccessory.h"

namespace tolu::kitchen::mirel {

void TKMSelectPanelTabDressUpCharacter::Init(TKMSelectPanelTabDressUpItem& item, std::string_view gameModeId,
                                             const TKGameModeAccessoriesModel& originModel) {
  (void)item;
  _accessories = Owner().GetComponentsInChildren<TKMSelectPanelTabDressUpCharacterAccessory>(true);
  for (TKMSelectPanelTabDressUpCharacterAccessory* slot : _accessories) {
    std::string piece;
    // A slot with the id "neck" would take a piece called "neck_01". The order of accIds decides
    // between two pieces for one slot, and a piece left empty makes the slot hide itself.
    for (const std::string& accId : originModel.accIds) {
      if (accId.starts_with(slot->id)) {
        piece = accId;
        break;
      }
    }
    slot->Set(gameModeId, piece);
  }
}

}  // namespace tolu::kitchen::mirel
