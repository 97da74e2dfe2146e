#include "kitchen/game/TKGameTrayDrink.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKGameTrayDrink::Init(TKGameTray& tray) {
  // The base keeps the tray, without which IngredSprite returns nullptr.
  TKGameTrayItemBase::Init(tray);
  if (groupGlass != nullptr) groupGlass->SetActive(false);
}

void TKGameTrayDrink::HandleOrder(const std::string& orderId) {
  if (groupGlass != nullptr) groupGlass->SetActive(true);
  platform::SpriteRenderer* slot = nullptr;
  if (orderId.starts_with("liquid")) {
    slot = srLiquid;
  } else if (orderId.starts_with("top")) {
    slot = srTop;
  } else if (orderId.starts_with("bottom")) {
    slot = srBottom;
  }
  if (slot != nullptr) slot->sprite = IngredSprite(orderId);
  _lastPlaced = slot;
}

void TKGameTrayDrink::ResetOrder() {
  for (platform::SpriteRenderer* slot : {srLiquid, srTop, srBottom})
    if (slot != nullptr) slot->sprite = nullptr;
  if (groupGlass != nullptr) groupGlass->SetActive(false);
  _lastPlaced = nullptr;
}

}  // namespace tolu::kitchen::mirel
