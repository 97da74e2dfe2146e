#pragma once
// One cuisine (game mode) of the configuration: its ingredients, round length, unlock price,
// level-up curve, upgrade tracks and dress-up items. Read-only at run time.

#include <string>
#include <vector>

#include "kitchen/rules/TKComboModel.h"
#include "kitchen/rules/TKGameLevelUpModel.h"
#include "kitchen/rules/TKGameModeAccessoriesModel.h"
#include "kitchen/rules/TKIngredModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKGameModeModel {
  // Cuisine id ("american", "chinese", "japanese", "mexican"); the middle segment of sprite paths.
  std::string id;
  // Coins needed to unlock; 0 means unlocked from the start.
  int unlockFee = 0;
  // Round length in seconds, before the "time" upgrade.
  int duration = 0;
  // Every ingredient, in the order of the kitchen's ingredient buttons.
  std::vector<TKIngredModel> ingreds;
  std::vector<TKComboModel> food;
  std::vector<TKComboModel> drinks;
  std::vector<std::string> sides;
  // Customers served to leave level 0; level L needs initLevelUp × (L + 1).
  int initLevelUp = 0;
  std::vector<TKGameLevelUpModel> levelUps;
  std::vector<TKGameModeAccessoriesModel> accessories;

  // The items of the first upgrade track whose id matches (trimmed, case-insensitive); nullptr when none.
  const std::vector<TKGameLevelUpItemModel>* GetLevelUpItems(const std::string& lvlUpId) const;

  // The first ingredient, in ingreds order, with 0 < lvlToUnlock <= curLvlIdx whose id is not in
  // unlockedIngreds (exact comparison): what a level-up announces. nullptr when there is none.
  const TKIngredModel* GetNextUnlockedIngred(int curLvlIdx, const std::vector<std::string>& unlockedIngreds) const;
};

LK_JSON_RECORD(TKGameModeModel, id, unlockFee, duration, ingreds, food,
               drinks, sides, initLevelUp, levelUps, accessories)

}  // namespace tolu::kitchen
