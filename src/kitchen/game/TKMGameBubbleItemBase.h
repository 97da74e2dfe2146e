#pragma once
// One part of the order bubble (food, drink or side): shows what the customer asks for in that part,
// checks the ingredients tapped for it, and shows a check mark once it is done. A part that is not
// ordered counts as done (hidden, no check mark, no completion report).

#include <string>
#include <vector>

#include "core/NObservable.h"
#include "kitchen/rules/TKOrderType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TKMGameBubble;

class TKMGameBubbleItemBase : public platform::Component {
 public:
  // Done, or not ordered.
  nuvo::NObservable<bool> IsComplete{false};
  // Which part of the order it shows (scene data).
  TKOrderType orderType = TKOrderType::Food;
  // The check mark shown when the part is done.
  platform::SpriteRenderer* srCheck = nullptr;
  // A refused ingredient keeps what the part has taken (relaxed play) instead of starting it over.
  bool keepOnWrong = false;

  // One coin per ingredient id the part asks for.
  int Coins() const { return static_cast<int>(_curOrders.size()); }
  // The ingredient ids the part asks for, in serving order.
  const std::vector<std::string>& CurOrders() const { return _curOrders; }

  // Checks a tapped ingredient: true when the part takes it (and moves on), false when it refuses.
  virtual bool HandleOrder(const std::string& orderId) = 0;
  // Shows a new order for the part: empty asks for nothing (done, hidden); otherwise not done and shown.
  virtual void SetOrder(const std::vector<std::string>& orders);
  // Keeps the bubble; not done and hidden.
  virtual void Init(TKMGameBubble& bubble);
  // Stores the flag (notifying), shows the check mark exactly when set, and when set tells the bubble.
  void SetComplete(bool flag);
  // The ingredient id the part takes next; "" when it is done or asks for nothing. What a player
  // reads off the bubble (the autoplayer serves by it).
  virtual std::string NextWanted() const;

 protected:
  // The cuisine's sprite for an ingredient id; nullptr when it is missing.
  platform::SpritePtr IngredSprite(const std::string& id) const;

  TKMGameBubble* _bubble = nullptr;
  std::vector<std::string> _curOrders;
};

}  // namespace tolu::kitchen::mirel
