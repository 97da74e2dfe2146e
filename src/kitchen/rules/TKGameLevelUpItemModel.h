#pragma once
// One level of an upgrade track.

#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKGameLevelUpItemModel {
  // Coins to buy this level; never charged for entry 0, which every cuisine starts with.
  int fee = 0;
  // The effect at this level: coins ("coins", "perfect") or seconds ("time").
  int value = 0;
};

LK_JSON_RECORD(TKGameLevelUpItemModel, fee, value)

}  // namespace tolu::kitchen
