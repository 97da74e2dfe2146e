#pragma once
// The game's rules data, one read-only record tree authored as a data asset.

#include <vector>

#include "kitchen/rules/TKGameModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKGameConfig {
  TKGameModel gameModel;

  // The cuisines, in configuration order.
  const std::vector<TKGameModeModel>& Modes() const { return gameModel.modes; }
};

LK_JSON_RECORD(TKGameConfig, gameModel)

}  // namespace tolu::kitchen
