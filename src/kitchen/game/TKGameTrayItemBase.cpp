/*
 * Loads an ingredient's sprite from a path built out of the round's current mode id and the
 * ingredient id.
 */
#include "kitchen/game/TKGameTrayItemBase.h"

#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKGameTray.h"
#include "kitchen/game/TKMConstants.h"
#include "platform/resources/Resources.h"

namespace tolu::kitchen::mirel {

platform::SpritePtr TKGameTrayItemBase::IngredSprite(const std::string& id) const {
  // Both are set during the tray's Init, so a call before it yields no sprite.
  if (_tray == nullptr || _tray->GameController == nullptr) return nullptr;
  return platform::Resources::Load<platform::Sprite>(TKMConstants::GetIngredPath(_tray->GameController->CurModeId(), id));
}

}  // namespace tolu::kitchen::mirel
