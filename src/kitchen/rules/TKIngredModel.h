#pragma once
// One ingredient of a cuisine. Food ids "bun_bottom" and "bun_top" are the bun halves, any other Food
// is a filling; Drink ids beginning "bottom", "liquid" and "top" are cup bases, drinks and toppings.

#include <string>

#include "kitchen/rules/TKOrderType.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKIngredModel {
  // Ingredient id; also the last segment of its sprite path ("ingreds/<mode id>/<id>").
  std::string id;
  TKOrderType orderType = TKOrderType::Food;
  // Cuisine level (0-based) from which it is available; 0 or less means from the start.
  int lvlToUnlock = 0;

  // Refuses a stored orderType that names no part of an order.
  static bool Validate(const TKIngredModel& r, std::string* why) {
    return platform::JsonCheckRange("orderType", static_cast<int>(r.orderType), static_cast<int>(TKOrderType::Food),
                                    static_cast<int>(TKOrderType::Side), why);
  }
};

LK_JSON_RECORD(TKIngredModel, id, orderType, lvlToUnlock)

}  // namespace tolu::kitchen
