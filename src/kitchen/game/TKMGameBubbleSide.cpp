/*
 * Finishes the side dish on one accepted tap; the picture shows the first ordered id, while any id
 * in the list is accepted.
 */
#include "kitchen/game/TKMGameBubbleSide.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TKMGameBubbleSide::SetOrder(const std::vector<std::string>& orders) {
  TKMGameBubbleItemBase::SetOrder(orders);
  // The base has already hidden the part, and front() needs at least one id.
  if (orders.empty()) return;
  if (srTarget != nullptr) srTarget->sprite = IngredSprite(orders.front());
}

bool TKMGameBubbleSide::HandleOrder(const std::string& orderId) {
  if (IsComplete.Value || std::find(_curOrders.begin(), _curOrders.end(), orderId) == _curOrders.end()) return false;
  SetComplete(true);
  return true;
}

}  // namespace tolu::kitchen::mirel
