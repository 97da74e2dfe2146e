#pragma once
// The list of cuisines. Its order is the order of cuisines everywhere: the select scene, the current
// cuisine index, and the pairing with the progress records.

#include <vector>

#include "kitchen/rules/TKGameModeModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKGameModel {
  std::vector<TKGameModeModel> modes;
};

LK_JSON_RECORD(TKGameModel, modes)

}  // namespace tolu::kitchen
