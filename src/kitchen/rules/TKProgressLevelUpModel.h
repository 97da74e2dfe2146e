#pragma once
// The player's level on one upgrade track of a cuisine.

#include <string>
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKProgressLevelUpModel {
  // The configured track's id.
  std::string id;
  // Index into the configured track's items; 0 for a new player.
  int curLevel = 0;

  bool operator==(const TKProgressLevelUpModel&) const = default;
};

LK_JSON_RECORD(TKProgressLevelUpModel, id, curLevel)

}  // namespace tolu::kitchen
