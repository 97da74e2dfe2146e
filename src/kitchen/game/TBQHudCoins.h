#pragma once
// The player's coin counter in the menu, the select scene and the coin shop: follows every notified
// change of the game system's coins, counting to the new total with its sound.

#include "kitchen/game/TDZHudCollectibleBase.h"
#include "platform/base/Event.h"

namespace tolu::kitchen::mirel {

class TBQHudCoins : public TDZHudCollectibleBase {
 public:
  // The base Init, then follows TKMSystem::OnCoinsChanged.
  void Init(nuvo::NEngine& engine, int defaultValue) override;
  // coins is the new total: Set(coins, true).
  void OnCoinsAdded(int coins) { Set(coins, true); }

 protected:
  // Stops following the game system (harmless when it has gone first).
  void OnDestroy() override;

 private:
  platform::ScopedConnection _coinsChanged;
};

}  // namespace tolu::kitchen::mirel
