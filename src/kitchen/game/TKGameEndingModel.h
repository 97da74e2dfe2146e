#pragma once
// The tally of one round in the kitchen, collected by the kitchen controller and shown by the round
// ending. All counters start at 0.

#include <string>

namespace tolu::kitchen::mirel {

struct TKGameEndingModel {
  // Customers who ran out of patience.
  int CustLeft = 0;
  // Ingredient taps that fitted the order, and those that did not.
  int IngredUsed = 0;
  int IngredWasted = 0;
  // Coins earned from orders (one per ingredient id of each completed order).
  int Coins = 0;
  // Tip coins: the cuisine's extra coins per completed order.
  int Tips = 0;
  // The perfect-round bonus, set at game over when the round was perfect.
  int PerfectBonus = 0;
  // The cuisine's level index when the round started.
  int CurLevelIdx = 0;
  // Level progress before this round's points were added, and what the level needed then.
  int CurProgress = 0;
  int MaxProgress = 0;
  // What the level after this round's level-up needs (the level rule's next need); 0 when unknown,
  // and then the bar doubles MaxProgress.
  int NextMaxProgress = 0;
  // Customers served: one progress point each.
  int DeltaProgress = 0;
  // The ingredient a level-up of this round announced; "" when none.
  std::string UnlockedIngredId;

  bool IsPerfect() const { return IngredWasted == 0 && CustLeft == 0; }
  int TotalCoins() const { return Coins + Tips + PerfectBonus; }
};

}  // namespace tolu::kitchen::mirel
