#pragma once
// The coin balance, saved as "tkm.json": {"c":10} for a new player.

#include <string>

#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct ProgressModel {
  // The most coins a player can hold. Balances are kept inside it, so a saved balance always loads
  // again; a stored number outside 0..MaxCoins is a damaged document.
  static constexpr int MaxCoins = 999'999'999;

  // Coins owned.
  int c = 0;

  ProgressModel() = default;
  // A new player's record holding the starting coins (TKMConstants.InitCoins).
  explicit ProgressModel(int initCoins) : c(initCoins) {}

  static bool Validate(const ProgressModel& r, std::string* why) {
    return platform::JsonCheckRange("c", r.c, 0, MaxCoins, why);
  }

  bool operator==(const ProgressModel&) const = default;
};

LK_JSON_RECORD(ProgressModel, c)

}  // namespace tolu::kitchen
