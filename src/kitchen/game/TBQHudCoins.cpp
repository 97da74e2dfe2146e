/*
 * Feeds the game system's coin notifications into the base counter.
 */
#include "kitchen/game/TBQHudCoins.h"

#include "kitchen/game/TKMSystem.h"

namespace tolu::kitchen::mirel {

void TBQHudCoins::Init(nuvo::NEngine& engine, int defaultValue) {
  // Dropped before the early return below, so a repeated Init without a system keeps no old link.
  _coinsChanged.Disconnect();
  TDZHudCollectibleBase::Init(engine, defaultValue);
  if (_sys == nullptr) return;
  _coinsChanged = _sys->OnCoinsChanged.Add([this](int coins) { OnCoinsAdded(coins); });
}

void TBQHudCoins::OnDestroy() { _coinsChanged.Disconnect(); }

}  // namespace tolu::kitchen::mirel
