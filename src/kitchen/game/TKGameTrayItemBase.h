#pragma once
// One part of the serving tray (food, drink or side): shows what the player has put on the tray for
// that part of the order.

#include <string>

#include "kitchen/rules/TKOrderType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TKGameTray;

class TKGameTrayItemBase : public platform::Component {
 public:
  // Which part of the order it holds (scene data).
  TKOrderType orderType = TKOrderType::Food;

  // Puts an accepted ingredient on the tray.
  virtual void HandleOrder(const std::string& orderId) = 0;
  // Empties the part.
  virtual void ResetOrder() = 0;
  // Keeps the tray.
  virtual void Init(TKGameTray& tray) { _tray = &tray; }
  // The picture the last accepted ingredient went into; nullptr after ResetOrder or before any.
  platform::SpriteRenderer* LastPlaced() const { return _lastPlaced; }
  // The cuisine's sprite for an ingredient id; nullptr when it is missing.
  platform::SpritePtr IngredSprite(const std::string& id) const;

 protected:
  TKGameTray* _tray = nullptr;
  platform::SpriteRenderer* _lastPlaced = nullptr;
};

}  // namespace tolu::kitchen::mirel
