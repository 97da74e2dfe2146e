#include "kitchen/game/TKMGameBubbleDrink.h"

#include "core/StringExt.h"
#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TKMGameBubbleDrink::SetOrder(const std::vector<std::string>& orders) {
  TKMGameBubbleItemBase::SetOrder(orders);
  if (orders.empty()) return;
  _curIdx = 0;
  auto show = [&](platform::SpriteRenderer* target, const char* prefix) {
    if (target == nullptr) return;
    // Cleared first, so a layer missing from this order doesn't keep the last drink's picture.
    target->sprite = nullptr;
    for (const std::string& id : orders) {
      if (id.starts_with(prefix)) {
        target->sprite = IngredSprite(id);
        return;
      }
    }
  };
  show(srLiquid, "liquid");
  show(srTop, "top");
  show(srBottom, "bottom");
}

bool TKMGameBubbleDrink::HandleOrder(const std::string& orderId) {
  if (IsComplete.Value || _curOrders.empty()) return false;
  if (!nuvo::StringExt::CompareStandard(orderId, _curOrders[static_cast<std::size_t>(_curIdx)])) {
    if (!keepOnWrong) _curIdx = 0;
    return false;
  }
  ++_curIdx;
  if (_curIdx >= static_cast<int>(_curOrders.size())) SetComplete(true);
  return true;
}

std::string TKMGameBubbleDrink::NextWanted() const {
  if (IsComplete.Value || _curIdx < 0 || static_cast<std::size_t>(_curIdx) >= _curOrders.size()) return {};
  return _curOrders[static_cast<std::size_t>(_curIdx)];
}

}  // namespace tolu::kitchen::mirel
