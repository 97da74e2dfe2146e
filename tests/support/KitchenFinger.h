#pragma once
// What a test's finger needs to serve orders in a kitchen round: whether the round waits for a tap,
// and the ingredient button the order bubble wants next.

#include <gtest/gtest.h>

#include <string>

#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "platform/scene/SceneObject.h"

namespace test_support {

// A customer stands at the counter with an order, the round runs and takes taps.
inline bool RoundWaitsForTap(const tolu::kitchen::mirel::TKMGameController& round) {
  const auto* customer = round.CurCustomer();
  return round.IsGameStarted.Value && !round.IsPausedState.Value && customer != nullptr && !customer->IsMoving() &&
         !round.IsCustomerTransitioning();
}

// The button of the ingredient the bubble wants next (food, then drink, then side); nullptr when the
// order wants nothing more. A wanted ingredient without a usable button fails the test.
inline tolu::kitchen::mirel::TKMGameHudIngred* NextWantedButton(const tolu::kitchen::mirel::TKMGameController& round) {
  using tolu::kitchen::TKOrderType;
  for (TKOrderType type : {TKOrderType::Food, TKOrderType::Drink, TKOrderType::Side}) {
    const auto* part = round.bubbleOrder->Handler(type);
    const std::string id = part != nullptr ? part->NextWanted() : std::string();
    if (id.empty()) continue;
    for (tolu::kitchen::mirel::TKMGameHudIngred* b : round.hudIngreds)
      if (b != nullptr && b->Id == id && !b->IsLocked && b->Owner().ActiveInHierarchy()) return b;
    ADD_FAILURE() << "no button for " << id;
    return nullptr;
  }
  return nullptr;
}

}  // namespace test_support
