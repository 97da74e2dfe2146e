// Fuzzes the reader of the cuisines' progress document ("gp.json") and its reconciliation with the
// shipped configuration: any bytes, never a crash; a record that is accepted pairs with the
// configuration by position afterwards, with every upgrade level inside its track, and keeps the
// records of cuisines it does not list once each.

#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzDocument.h"
#include "core/StringExt.h"
#include "kitchen/rules/TKGameConfig.h"
#include "kitchen/rules/TKProgressGameModel.h"

namespace {

using tolu::kitchen::TKGameConfig;
using tolu::kitchen::TKProgressGameModel;

const TKGameConfig& Config() {
  static const TKGameConfig config = [] {
    std::ifstream file(LK_GAME_CONFIG);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    platform::JsonResult<TKGameConfig> read = platform::FromJson<TKGameConfig>(text);
    if (!read.Ok() || read.Value().Modes().empty()) __builtin_trap();  // the fuzzer needs the real configuration
    return std::move(read).Value();
  }();
  return config;
}

bool PairsWithTheConfiguration(const TKProgressGameModel& loaded) {
  const TKProgressGameModel reconciled = TKProgressGameModel::Reconcile(Config(), loaded);
  const auto& modes = Config().Modes();
  // Then the records of cuisines not configured, kept as read, one per id.
  if (reconciled.modes.size() < modes.size()) return false;
  for (std::size_t k = modes.size(); k < reconciled.modes.size(); ++k)
    for (std::size_t j = 0; j < k; ++j)
      if (nuvo::StringExt::CompareStandard(reconciled.modes[j].id, reconciled.modes[k].id)) return false;
  for (std::size_t m = 0; m < modes.size(); ++m) {
    const auto& progress = reconciled.modes[m];
    if (progress.id != modes[m].id || progress.lvl < 0) return false;
    if (progress.levelUps.size() != modes[m].levelUps.size()) return false;
    for (std::size_t t = 0; t < progress.levelUps.size(); ++t) {
      const int level = progress.levelUps[t].curLevel;
      if (level < 0 || static_cast<std::size_t>(level) >= modes[m].levelUps[t].items.size()) return false;
    }
    if (progress.accessories.size() != modes[m].accessories.size()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lkfuzz::CheckDocument<TKProgressGameModel>(data, size, PairsWithTheConfiguration);
}
