#pragma once
// Whether the player owns one dress-up item of a cuisine.

#include <string>
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKProgressAccessoriesModel {
  // The configured dress-up item's id.
  std::string id;
  bool isUnlocked = false;

  // Marks the item as owned.
  void Unlock() { isUnlocked = true; }

  bool operator==(const TKProgressAccessoriesModel&) const = default;
};

LK_JSON_RECORD(TKProgressAccessoriesModel, id, isUnlocked)

}  // namespace tolu::kitchen
