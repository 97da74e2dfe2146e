#include "kitchen/rules/TKProgressGameModel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/StringExt.h"

namespace tolu::kitchen {

TKProgressGameModel::TKProgressGameModel(const std::vector<TKGameModeModel>& configModes) {
  modes.reserve(configModes.size());
  for (const TKGameModeModel& mode : configModes) modes.emplace_back(mode);
}

TKProgressGameModel TKProgressGameModel::Reconcile(const TKGameConfig& config, TKProgressGameModel loaded) {
  TKProgressGameModel out;
  out.taught = loaded.taught;
  out.modes.reserve(config.Modes().size());
  // Each saved record serves at most one configured cuisine, so duplicates cannot be paired twice.
  std::vector<bool> used(loaded.modes.size(), false);
  for (const TKGameModeModel& mode : config.Modes()) {
    std::size_t found = loaded.modes.size();
    for (std::size_t i = 0; i < loaded.modes.size(); ++i) {
      if (!used[i] && nuvo::StringExt::CompareStandard(loaded.modes[i].id, mode.id)) {
        found = i;
        break;
      }
    }
    if (found == loaded.modes.size()) {
      out.modes.emplace_back(mode);
      continue;
    }
    used[found] = true;
    out.modes.push_back(TKProgressGameModeModel::Reconcile(mode, std::move(loaded.modes[found])));
  }
  // Records of cuisines this configuration does not offer stay, as read, after the configured ones,
  // so a cuisine that was renamed back or returns in a later version finds its progress. A repeat of
  // a configured or an already kept id, or a record without an id, can never be paired: dropped.
  for (std::size_t i = 0; i < loaded.modes.size(); ++i) {
    TKProgressGameModeModel& record = loaded.modes[i];
    if (used[i] || nuvo::StringExt::Standardize(record.id).empty()) continue;
    const bool known = std::any_of(out.modes.begin(), out.modes.end(), [&](const TKProgressGameModeModel& kept) {
      return nuvo::StringExt::CompareStandard(kept.id, record.id);
    });
    if (!known) out.modes.push_back(std::move(record));
  }
  return out;
}

}  // namespace tolu::kitchen
