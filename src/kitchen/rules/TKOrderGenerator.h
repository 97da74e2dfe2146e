#pragma once
// Draws customers' orders from the ingredients a cuisine had unlocked when the generator was built.
// The lists are fixed for the generator's life (one round): a level gained during the round changes
// nothing until the next generator. Draws come from the platform's random source.

#include <string>
#include <vector>

#include "kitchen/rules/TKGameModeBundleModel.h"
#include "kitchen/rules/TKIngredModel.h"
#include "kitchen/rules/TKOrderModel.h"

namespace tolu::kitchen {

class TKOrderGenerator {
 public:
  // Takes the cuisine's ingredients with lvlToUnlock <= its current level and sorts them by type.
  explicit TKOrderGenerator(TKGameModeBundleModel gameMode);

  // A fair coin: true or false with equal chance on every call.
  bool YesOrNo() const;

  // A new order that is never empty: each part comes with a fair coin, and an order that got no part
  // is a plain food order.
  TKOrderModel GenerateOrder() const;
  // "bun_bottom", n distinct fillings in draw order, "bun_top", with n = RandomBetween(1, fillings
  // clamped to 1…4): 1 or 2 for two or three fillings, 1 to 3 for four or more, never four.
  std::vector<std::string> GenerateFoodOrder() const;
  // Layer order: by coin the first "bottom…" drink, one random "liquid…" drink, by coin the first
  // "top…" drink. Empty when no "liquid…" drink is unlocked, so a drink never lacks its liquid.
  std::vector<std::string> GenerateDrinkOrder() const;

  // The cuisine this generator was built for.
  const TKGameModeBundleModel& GameMode() const { return _gameMode; }

 private:
  TKGameModeBundleModel _gameMode;
  std::vector<TKIngredModel> _unlockedIngreds;
  std::vector<TKIngredModel> _food;
  std::vector<TKIngredModel> _drinks;
  std::vector<TKIngredModel> _sides;
};

}  // namespace tolu::kitchen
