#pragma once
// The music and sound switches, saved as "sts.json": {"isBgmOn":true,"isSfxOn":true} for a new player.

#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct SettingsModel {
  bool isBgmOn = true;
  bool isSfxOn = true;

  bool operator==(const SettingsModel&) const = default;
};

LK_JSON_RECORD(SettingsModel, isBgmOn, isSfxOn)

}  // namespace tolu::kitchen
