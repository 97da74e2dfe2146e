#include "kitchen/rules/TKProgressGameModel.h"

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
  return out;
}

}  // namespace tolu::kitchen
