#pragma once
// What a cuisine's chef wears.

#include <string>
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKProgressCharacterModel {
  // Id of the worn dress-up item; "" for none.
  std::string accId;

  bool operator==(const TKProgressCharacterModel&) const = default;
};

LK_JSON_RECORD(TKProgressCharacterModel, accId)

}  // namespace tolu::kitchen
