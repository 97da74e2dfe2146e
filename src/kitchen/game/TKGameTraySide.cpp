/*
 * Shows one side dish at a time: a new ingredient replaces the sprite, and a reset clears it.
 */
#include "kitchen/game/TKGameTraySide.h"

#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TKGameTraySide::HandleOrder(const std::string& orderId) {
  if (srTarget != nullptr) srTarget->sprite = IngredSprite(orderId);
}

void TKGameTraySide::ResetOrder() {
  if (srTarget != nullptr) srTarget->sprite = nullptr;
}

}  // namespace tolu::kitchen::mirel
