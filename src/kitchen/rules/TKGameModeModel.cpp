#include "kitchen/rules/TKGameModeModel.h"

#include <algorithm>

#include "core/StringExt.h"

namespace tolu::kitchen {

const std::vector<TKGameLevelUpItemModel>* TKGameModeModel::GetLevelUpItems(const std::string& lvlUpId) const {
  for (const TKGameLevelUpModel& track : levelUps)
    if (nuvo::StringExt::CompareStandard(track.id, lvlUpId)) return &track.items;
  return nullptr;
}

const TKIngredModel* TKGameModeModel::GetNextUnlockedIngred(int curLvlIdx,
                                                           const std::vector<std::string>& unlockedIngreds) const {
  for (const TKIngredModel& ingred : ingreds) {
    // At curLvlIdx 2, an ingredient with lvlToUnlock 0 is skipped as a starter, never announced,
    // and one with 3 as too early.
    if (ingred.lvlToUnlock <= 0 || ingred.lvlToUnlock > curLvlIdx) continue;
    if (std::find(unlockedIngreds.begin(), unlockedIngreds.end(), ingred.id) != unlockedIngreds.end()) continue;
    return &ingred;
  }
  return nullptr;
}

}  // namespace tolu::kitchen
