#include "kitchen/rules/TKProgressGameModeModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/StringExt.h"

namespace tolu::kitchen {
namespace {

using nuvo::StringExt;

// initLevelUp × (lvl + 1), saturated so that a corrupt saved level cannot overflow.
int LevelNeed(int initLevelUp, int lvl) {
  // Both factors are widened before the addition and the product, so even lvl at the int maximum
  // stays exact until the clamp. With initLevelUp 10, level 2 needs 10 × 3 = 30.
  const std::int64_t need = static_cast<std::int64_t>(initLevelUp) * (static_cast<std::int64_t>(lvl) + 1);
  return static_cast<int>(std::clamp<std::int64_t>(need, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The first item whose id matches (trimmed, case-insensitive); nullptr when none. Const follows the list.
template <class List>
auto FindMatching(List& list, const std::string& id) -> decltype(&list.front()) {
  for (auto& item : list)
    if (StringExt::CompareStandard(item.id, id)) return &item;
  return nullptr;
}

}  // namespace

TKProgressGameModeModel::TKProgressGameModeModel(const TKGameModeModel& mode)
    : id(mode.id), isUnlocked(mode.unlockFee == 0), maxLvlProgress(mode.initLevelUp) {
  levelUps.reserve(mode.levelUps.size());
  for (const TKGameLevelUpModel& track : mode.levelUps) levelUps.push_back(TKProgressLevelUpModel{track.id, 0});
  accessories.reserve(mode.accessories.size());
  for (const TKGameModeAccessoriesModel& item : mode.accessories)
    accessories.push_back(TKProgressAccessoriesModel{item.id, false});
}

int TKProgressGameModeModel::GetLevelUpValue(const std::string& lvlUpId, const TKGameModeModel& origin) const {
  const auto progress = std::find_if(levelUps.begin(), levelUps.end(),
                                     [&](const TKProgressLevelUpModel& t) { return t.id == lvlUpId; });
  if (progress == levelUps.end()) return 0;
  const auto track = std::find_if(origin.levelUps.begin(), origin.levelUps.end(),
                                  [&](const TKGameLevelUpModel& t) { return t.id == lvlUpId; });
  if (track == origin.levelUps.end()) return 0;
  // The sign is tested before the cast, since a negative level would turn into a huge unsigned
  // index. With three items, levels 0 to 2 are read and 3 yields 0.
  if (progress->curLevel < 0 || static_cast<std::size_t>(progress->curLevel) >= track->items.size()) return 0;
  return track->items[static_cast<std::size_t>(progress->curLevel)].value;
}

TKProgressLevelUpModel* TKProgressGameModeModel::GetLevelUpModel(const std::string& lvlUpId) {
  return FindMatching(levelUps, lvlUpId);
}

const TKProgressLevelUpModel* TKProgressGameModeModel::GetLevelUpModel(const std::string& lvlUpId) const {
  return FindMatching(levelUps, lvlUpId);
}

void TKProgressGameModeModel::UnlockAccessory(const std::string& accId) {
  if (TKProgressAccessoriesModel* item = FindMatching(accessories, accId)) item->Unlock();
}

// With initLevelUp 10, a record at 8 of 10 that receives 5 becomes level 1 at 3 of 20. A large
// delta is not lost: 35 from zero gives level 1 at 25 of 20, and the next call, even with delta 0,
// gives level 2 at 5 of 30.
bool TKProgressGameModeModel::AddLevelProgress(int delta, const TKGameModeModel& mode) {
  curLvlProgress += delta;
  if (curLvlProgress < maxLvlProgress) return false;
  lvl += 1;
  // The finished level's need must be subtracted before the next line replaces it with the new
  // level's.
  curLvlProgress -= maxLvlProgress;
  maxLvlProgress = LevelNeed(mode.initLevelUp, lvl);
  return true;
}

TKProgressGameModeModel TKProgressGameModeModel::Reconcile(const TKGameModeModel& mode,
                                                           TKProgressGameModeModel loaded) {
  TKProgressGameModeModel out(mode);
  out.isUnlocked = out.isUnlocked || loaded.isUnlocked;
  out.lvl = std::max(loaded.lvl, 0);
  out.curLvlProgress = std::max(loaded.curLvlProgress, 0);
  // A positive saved need is kept even if initLevelUp has changed since; the new curve applies
  // from the next level gained.
  out.maxLvlProgress = loaded.maxLvlProgress > 0 ? loaded.maxLvlProgress : LevelNeed(mode.initLevelUp, out.lvl);

  for (const std::string& ingredId : loaded.unlockedIngreds) {
    const auto configured = std::find_if(mode.ingreds.begin(), mode.ingreds.end(), [&](const TKIngredModel& i) {
      return StringExt::CompareStandard(i.id, ingredId);
    });
    if (configured == mode.ingreds.end()) continue;
    // Exact comparison is enough because only configured spellings are stored: "Egg" and "egg" in
    // a save both become the configured id, and the second is dropped. GetNextUnlockedIngred also
    // compares exactly, so another spelling would be announced again.
    if (std::find(out.unlockedIngreds.begin(), out.unlockedIngreds.end(), configured->id) != out.unlockedIngreds.end())
      continue;
    out.unlockedIngreds.push_back(configured->id);
  }

  for (std::size_t i = 0; i < out.levelUps.size(); ++i) {
    const TKProgressLevelUpModel* saved = FindMatching(loaded.levelUps, out.levelUps[i].id);
    if (saved == nullptr) continue;
    // A shortened track keeps the player at its top level.
    const int top = std::max(static_cast<int>(mode.levelUps[i].items.size()) - 1, 0);
    // With three items left, a saved level of 5 becomes 2 and -1 becomes 0. For a track without
    // items top is held at 0, which keeps the clamp's bounds in order.
    out.levelUps[i].curLevel = std::clamp(saved->curLevel, 0, top);
  }

  for (TKProgressAccessoriesModel& item : out.accessories)
    if (const TKProgressAccessoriesModel* saved = FindMatching(loaded.accessories, item.id)) item.isUnlocked = saved->isUnlocked;

  if (!loaded.character.accId.empty()) {
    if (const TKProgressAccessoriesModel* worn = FindMatching(out.accessories, loaded.character.accId))
      out.character.accId = worn->id;
  }
  return out;
}

}  // namespace tolu::kitchen
