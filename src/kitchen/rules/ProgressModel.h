#pragma once
// The coin balance, saved as "tkm.json": {"c":10} for a new player.

#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct ProgressModel {
  // Coins owned.
  int c = 0;

  ProgressModel() = default;
  // A new player's record holding the starting coins (TKMConstants.InitCoins).
  explicit ProgressModel(int initCoins) : c(initCoins) {}
};

LK_JSON_RECORD(ProgressModel, c)

}  // namespace tolu::kitchen
