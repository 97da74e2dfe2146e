#pragma once
// One cuisine's saved progress: unlocked, level, level progress, upgrades, dress-up items, the worn
// item and the ingredients that level-ups announced. Fields are in their stored order.

#include <string>
#include <vector>

#include "kitchen/rules/TKGameModeModel.h"
#include "kitchen/rules/TKProgressAccessoriesModel.h"
#include "kitchen/rules/TKProgressCharacterModel.h"
#include "kitchen/rules/TKProgressLevelUpModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKProgressGameModeModel {
  // The cuisine id, as configured.
  std::string id;
  bool isUnlocked = false;
  // Cuisine level, 0-based (shown as lvl + 1).
  int lvl = 0;
  // Customers served inside the current level.
  int curLvlProgress = 0;
  // Customers needed to finish the current level.
  int maxLvlProgress = 0;
  // Ingredients announced by level-ups, in the order announced.
  std::vector<std::string> unlockedIngreds;
  // One entry per configured upgrade track, in configuration order.
  std::vector<TKProgressLevelUpModel> levelUps;
  // One entry per configured dress-up item, in configuration order.
  std::vector<TKProgressAccessoriesModel> accessories;
  TKProgressCharacterModel character;

  TKProgressGameModeModel() = default;
  // A new player's record for mode: unlocked when it is free, level 0 of initLevelUp, every track at
  // level 0 and every dress-up item locked, in configuration order.
  explicit TKProgressGameModeModel(const TKGameModeModel& mode);

  // The value of origin's track with an id equal to lvlUpId (exact comparison) at this record's
  // curLevel on the equal track; 0 when either track is missing or curLevel is outside its items.
  int GetLevelUpValue(const std::string& lvlUpId, const TKGameModeModel& origin) const;
  // Extra coins per served customer ("coins" track).
  int GetExtraCoins(const TKGameModeModel& origin) const { return GetLevelUpValue("coins", origin); }
  // Bonus coins for a perfect round ("perfect" track).
  int GetPerfectBonus(const TKGameModeModel& origin) const { return GetLevelUpValue("perfect", origin); }
  // Extra round seconds ("time" track).
  int GetExtraTime(const TKGameModeModel& origin) const { return GetLevelUpValue("time", origin); }

  // The track with a matching id (trimmed, case-insensitive); nullptr when none.
  TKProgressLevelUpModel* GetLevelUpModel(const std::string& lvlUpId);
  const TKProgressLevelUpModel* GetLevelUpModel(const std::string& lvlUpId) const;

  // Unlocks the dress-up entry with a matching id; nothing when there is none.
  void UnlockAccessory(const std::string& accId);

  // Adds delta served customers and gains at most one level, carrying the remainder to the next call;
  // the new level needs mode.initLevelUp × (lvl + 1). True when a level was gained.
  bool AddLevelProgress(int delta, const TKGameModeModel& mode);

  // loaded made to fit mode, matched by id: kept tracks, items and announced ingredients stay, new
  // ones get a new player's defaults, removed ones and a worn item that no longer exists are dropped,
  // levels are clamped into range, ids take the configured spelling, and a cuisine that became free is
  // unlocked.
  static TKProgressGameModeModel Reconcile(const TKGameModeModel& mode, TKProgressGameModeModel loaded);

  bool operator==(const TKProgressGameModeModel&) const = default;
};

LK_JSON_RECORD(TKProgressGameModeModel, id, isUnlocked, lvl, curLvlProgress, maxLvlProgress,
               unlockedIngreds, levelUps, accessories, character)

}  // namespace tolu::kitchen
