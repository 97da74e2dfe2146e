#include "kitchen/rules/TKOrderGenerator.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/ListExt.h"
#include "core/MathExtensions.h"
#include "core/StringExt.h"
#include "kitchen/rules/IngredIds.h"

namespace tolu::kitchen {
namespace {

using nuvo::StringExt;

// A stack holds fewer fillings than this.
constexpr int kFillingsCap = 4;

const TKIngredModel* FirstWithPrefix(const std::vector<TKIngredModel>& list, std::string_view prefix) {
  for (const TKIngredModel& ingred : list)
    if (HasIdPrefix(ingred.id, prefix)) return &ingred;
  return nullptr;
}

}  // namespace

TKOrderGenerator::TKOrderGenerator(TKGameModeBundleModel gameMode) : _gameMode(gameMode) {
  const int level = _gameMode.CurLevelIdx();
  for (const TKIngredModel& ingred : _gameMode.Origin().ingreds) {
    if (ingred.lvlToUnlock > level) continue;
    _unlockedIngreds.push_back(ingred);
    switch (ingred.orderType) {
      case TKOrderType::Food:
        // The buns stay out of the fillings because GenerateFoodOrder adds both itself; left in,
        // they could be drawn between the two halves.
        if (!StringExt::CompareStandard(ingred.id, kBunBottom) && !StringExt::CompareStandard(ingred.id, kBunTop))
          _food.push_back(ingred);
        break;
      case TKOrderType::Drink:
        _drinks.push_back(ingred);
        break;
      case TKOrderType::Side:
        _sides.push_back(ingred);
        break;
    }
  }
}

// RandomBetween excludes its upper bound, so this draws 0 or 1.
bool TKOrderGenerator::YesOrNo() const { return nuvo::MathExtensions::RandomBetween(0, 2) == 0; }

TKOrderModel TKOrderGenerator::GenerateOrder() const {
  TKOrderModel order;
  std::vector<std::string> stack = GenerateFoodOrder();
  if (YesOrNo()) order.food = stack;
  if (YesOrNo()) order.drink = GenerateDrinkOrder();
  if (YesOrNo()) {
    const TKIngredModel* side = nuvo::ListExt::PickRandom(_sides);
    order.side = side != nullptr ? side->id : std::string();
  }
  // Reached when every coin failed, or when the chosen drink or side had nothing unlocked. The
  // stack holds at least the two buns, so the result is never empty.
  if (order.IsEmpty()) order.food = std::move(stack);
  return order;
}

std::vector<std::string> TKOrderGenerator::GenerateFoodOrder() const {
  std::vector<std::string> stack{std::string(kBunBottom)};
  const int fillings = std::clamp(static_cast<int>(_food.size()), 1, kFillingsCap);
  // The upper bound is exclusive: five fillings clamp to 4 and give 1 to 3, three give 1 or 2.
  const int count = nuvo::MathExtensions::RandomBetween(1, fillings);
  for (const TKIngredModel& filling : nuvo::ListExt::PickRandoms(_food, count)) stack.push_back(filling.id);
  stack.emplace_back(kBunTop);
  return stack;
}

std::vector<std::string> TKOrderGenerator::GenerateDrinkOrder() const {
  std::vector<std::string> drink;
  const bool withBottom = YesOrNo();
  std::vector<const TKIngredModel*> liquids;
  for (const TKIngredModel& ingred : _drinks)
    if (HasIdPrefix(ingred.id, "liquid")) liquids.push_back(&ingred);
  if (liquids.empty()) return drink;
  if (withBottom) {
    if (const TKIngredModel* bottom = FirstWithPrefix(_drinks, "bottom")) drink.push_back(bottom->id);
  }
  // The early return above guarantees a liquid here. The list holds pointers, so the pick is a
  // pointer to a pointer.
  drink.push_back((*nuvo::ListExt::PickRandom(liquids))->id);
  if (YesOrNo()) {
    if (const TKIngredModel* top = FirstWithPrefix(_drinks, "top")) drink.push_back(top->id);
  }
  return drink;
}

}  // namespace tolu::kitchen
