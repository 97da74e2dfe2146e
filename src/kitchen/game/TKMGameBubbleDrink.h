#pragma once
// The drink part of the order bubble: the ordered cup base, liquid and topping drawn as one drink.
// Its layers must be served in the order's layer order (base, liquid, topping); a wrong one sends the
// part back to the first layer.

#include <string>
#include <vector>

#include "kitchen/game/TKMGameBubbleItemBase.h"

namespace tolu::kitchen::mirel {

class TKMGameBubbleDrink : public TKMGameBubbleItemBase {
 public:
  // One sprite per drink layer, drawn bottom, liquid, top.
  platform::SpriteRenderer* srLiquid = nullptr;
  platform::SpriteRenderer* srTop = nullptr;
  platform::SpriteRenderer* srBottom = nullptr;

  // Refuses when done (or nothing is ordered). The next layer (standard id comparison) is taken, and
  // the last completes the part; anything else restarts the part at its first layer and is refused.
  bool HandleOrder(const std::string& orderId) override;
  // The base behaviour; then each layer sprite shows the first ordered id with its prefix ("liquid",
  // "top", "bottom"), or nothing when there is none.
  void SetOrder(const std::vector<std::string>& orders) override;

  // The next layer to serve.
  int CurIdx() const { return _curIdx; }
  std::string NextWanted() const override;

 private:
  int _curIdx = 0;
};

}  // namespace tolu::kitchen::mirel
