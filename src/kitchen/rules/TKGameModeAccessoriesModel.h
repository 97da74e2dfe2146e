#pragma once
// One dress-up item for a cuisine's chef, bought and worn by its id.

#include <string>
#include <vector>
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKGameModeAccessoriesModel {
  std::string id;
  // Price in coins.
  int fee = 0;
  // Accessory pieces shown on the chef while the item is worn, matched against the chef's slots.
  std::vector<std::string> accIds;
};

LK_JSON_RECORD(TKGameModeAccessoriesModel, id, fee, accIds)

}  // namespace tolu::kitchen
