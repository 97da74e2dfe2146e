#pragma once
// The side part of the order bubble: one side dish, served with a single tap of exactly its id.

#include <string>
#include <vector>

#include "kitchen/game/TKMGameBubbleItemBase.h"

namespace tolu::kitchen::mirel {

class TKMGameBubbleSide : public TKMGameBubbleItemBase {
 public:
  // The side's picture.
  platform::SpriteRenderer* srTarget = nullptr;

  // Refuses when done or when the id is not ordered (exact comparison); otherwise completes the part.
  bool HandleOrder(const std::string& orderId) override;
  // The base behaviour; then srTarget shows the first id.
  void SetOrder(const std::vector<std::string>& orders) override;
};

}  // namespace tolu::kitchen::mirel
