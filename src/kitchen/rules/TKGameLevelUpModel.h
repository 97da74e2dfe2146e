#pragma once
// One purchasable upgrade track of a cuisine: "coins" (tip per served customer), "perfect" (bonus for
// a perfect round) or "time" (extra seconds per round).

#include <string>
#include <vector>

#include "kitchen/rules/TKGameLevelUpItemModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKGameLevelUpModel {
  std::string id;
  // Entry k describes upgrade level k.
  std::vector<TKGameLevelUpItemModel> items;
};

LK_JSON_RECORD(TKGameLevelUpModel, id, items)

}  // namespace tolu::kitchen
