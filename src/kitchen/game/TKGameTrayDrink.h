#pragma once
// The drink on the serving tray: the glass appears with the first drink layer, and each layer shows
// in its own slot (cup base, liquid, topping).

#include <string>

#include "kitchen/game/TKGameTrayItemBase.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace tolu::kitchen::mirel {

class TKGameTrayDrink : public TKGameTrayItemBase {
 public:
  platform::SpriteRenderer* srLiquid = nullptr;
  platform::SpriteRenderer* srTop = nullptr;
  platform::SpriteRenderer* srBottom = nullptr;
  // The empty glass, shown only while the tray holds a drink.
  platform::SceneObject* groupGlass = nullptr;

  // Shows the glass; an id beginning "liquid", "top" or "bottom" fills that slot, any other changes
  // nothing.
  void HandleOrder(const std::string& orderId) override;
  // Clears the three slots and hides the glass.
  void ResetOrder() override;
  // The base behaviour; the glass starts hidden.
  void Init(TKGameTray& tray) override;
};

}  // namespace tolu::kitchen::mirel
