#pragma once
// The side dish on the serving tray.

#include <string>

#include "kitchen/game/TKGameTrayItemBase.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TKGameTraySide : public TKGameTrayItemBase {
 public:
  platform::SpriteRenderer* srTarget = nullptr;

  // Shows the side.
  void HandleOrder(const std::string& orderId) override;
  // Clears it.
  void ResetOrder() override;
};

}  // namespace tolu::kitchen::mirel
