#pragma once
// A named combination of ingredient ids, authored with a cuisine; no rule of the game reads it.

#include <string>
#include <vector>
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKComboModel {
  std::string id;
  std::vector<std::string> ingreds;
};

LK_JSON_RECORD(TKComboModel, id, ingreds)

}  // namespace tolu::kitchen
