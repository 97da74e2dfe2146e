#pragma once
// One customer's order: a food stack, a drink and a side, each optional.

#include <string>
#include <vector>

namespace tolu::kitchen {

struct TKOrderModel {
  // Food stack ids, bottom first: "bun_bottom", the fillings, "bun_top"; empty for no food.
  std::vector<std::string> food;
  // Drink ids in layer order: an optional "bottom…", one "liquid…", an optional "top…"; empty for no drink.
  std::vector<std::string> drink;
  // Side id; "" for no side.
  std::string side;

  // No food, no drink and no side.
  bool IsEmpty() const { return food.empty() && drink.empty() && side.empty(); }
};

}  // namespace tolu::kitchen
