#pragma once
// The player's coin counter in the menu, the select scene and the coin shop: follows every notified
// change of the game system's coins, counting to the new total with its sound.
//
// The game system has one coins-changed callback; counters share it by chaining: each new counter
// calls the one before it, and a counter that goes away takes itself out of the chain.

#include "kitchen/game/TDZHudCollectibleBase.h"

namespace tolu::kitchen::mirel {

class TBQHudCoins : public TDZHudCollectibleBase {
 public:
  // The base Init, then follows TKMSystem::OnCoinsChanged.
  void Init(nuvo::NEngine& engine, int defaultValue) override;
  // coins is the new total: Set(coins, true).
  void OnCoinsAdded(int coins) { Set(coins, true); }

 protected:
  // Leaves the chain, if the game system still exists.
  void OnDestroy() override;

 private:
  void Unsubscribe();
  bool _subscribed = false;
};

}  // namespace tolu::kitchen::mirel
