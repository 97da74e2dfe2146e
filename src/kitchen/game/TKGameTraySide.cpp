#include "kitchen/game/TKGameTraySide.h"

#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TKGameTraySide::HandleOrder(const std::string& orderId) {
  if (srTarget != nullptr) srTarget->sprite = IngredSprite(orderId);
  _lastPlaced = srTarget;
}

void TKGameTraySide::ResetOrder() {
  if (srTarget != nullptr) srTarget->sprite = nullptr;
  _lastPlaced = nullptr;
}

}  // namespace tolu::kitchen::mirel
