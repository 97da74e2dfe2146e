#include "kitchen/rules/ValidateGameConfig.h"

#include <algorithm>
#include <cstddef>
#include <fmt/format.h>
#include <set>
#include <string_view>
#include <utility>

#include "core/StringExt.h"
#include "kitchen/rules/IngredIds.h"

namespace tolu::kitchen {
namespace {

using nuvo::StringExt;


std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Joined(const std::vector<std::string>& items) { return fmt::format("{}", fmt::join(items, ", ")); }

// How errors name an entry: by its id, or by its position when it has none.
std::string Named(std::string_view kind, const std::string& id, std::size_t index) {
  return id.empty() ? fmt::format("{} #{}", kind, index + 1) : fmt::format("{} {}", kind, Quoted(id));
}

// Ids name the art's files and the saved progress entries: lower-case letters, digits and "_".
bool IsPlainName(std::string_view id) {
  // The explicit ranges keep the test independent of the locale; capitals, spaces and accented
  // letters all fail.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string IngredPath(const std::string& modeId, const std::string& name) { return "ingreds/" + modeId + "/" + name; }

std::string AccessoryPath(const std::string& modeId, const std::string& piece) {
  return "accessories/" + modeId + "/" + piece;
}

class Checker {
 public:
  // Both arguments are borrowed, not copied, and must outlive the checker.
  Checker(const ValidateOptions& options, std::vector<std::string>* errors) : _options(options), _errors(errors) {}

  void Fault(const std::string& where, const std::string& what) { _errors->push_back(where + ": " + what); }

  // An entry's id: present and a plain name.
  void Id(const std::string& where, const std::string& id) {
    if (id.empty()) {
      Fault(where, "has no id");
    } else if (!IsPlainName(id)) {
      Fault(where, "the id must be lower-case letters, digits and \"_\", since it names art and saved progress");
    }
  }

  // Entries of items whose id matches (standard comparison) an earlier entry's.
  template <class T>
  void Duplicates(const std::vector<T>& items, const std::string& scope, std::string_view kind) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].id.empty()) continue;
      for (std::size_t j = 0; j < i; ++j) {
        if (StringExt::CompareStandard(items[i].id, items[j].id)) {
          Fault(scope + Named(kind, items[i].id, i),
                fmt::format("the id is used twice (entries {} and {})", j + 1, i + 1));
          break;
        }
      }
    }
  }

  void Mode(const TKGameModeModel& mode, std::size_t index) {
    const std::string cuisine = Named("cuisine", mode.id, index);
    Id(cuisine, mode.id);
    if (!mode.id.empty() &&
        std::find(_options.chefModeIds.begin(), _options.chefModeIds.end(), mode.id) == _options.chefModeIds.end())
      Fault(cuisine, fmt::format("no chef preset has this id (chefs: {})", Joined(_options.chefModeIds)));
    if (mode.unlockFee < 0) Fault(cuisine, "unlockFee must not be negative");
    if (mode.duration <= 0) Fault(cuisine, "duration must be at least 1 second");
    if (mode.initLevelUp <= 0)
      Fault(cuisine, "initLevelUp must be at least 1, or level 0 is left without serving anyone");

    Ingreds(mode, cuisine);
    Lists(mode, cuisine + ", ");
    LevelUps(mode, cuisine + ", ");
    Accessories(mode, cuisine + ", ");
  }

 private:
  void Ingreds(const TKGameModeModel& mode, const std::string& cuisine) {
    const std::string scope = cuisine + ", ";
    const std::vector<TKIngredModel>& ingreds = mode.ingreds;
    for (std::size_t i = 0; i < ingreds.size(); ++i) Id(scope + Named("ingredient", ingreds[i].id, i), ingreds[i].id);
    Duplicates(ingreds, scope, "ingredient");

    for (std::string_view bun : {kBunBottom, kBunTop}) {
      const auto found = std::find_if(ingreds.begin(), ingreds.end(), [&](const TKIngredModel& ingred) {
        return StringExt::CompareStandard(ingred.id, bun);
      });
      if (found == ingreds.end()) {
        Fault(cuisine, fmt::format("no {} ingredient, which every food order needs", Quoted(bun)));
        continue;
      }
      const std::string where = scope + "ingredient " + Quoted(found->id);
      if (found->orderType != TKOrderType::Food) Fault(where, "a bun must be Food (orderType 0)");
      if (found->lvlToUnlock > 0)
        Fault(where, "a bun must be available from level 0 (lvlToUnlock 0): every food order needs it");
    }

    bool liquidAtStart = false;
    for (std::size_t i = 0; i < ingreds.size(); ++i) {
      const TKIngredModel& drink = ingreds[i];
      if (drink.orderType != TKOrderType::Drink) continue;
      const std::string where = scope + Named("ingredient", drink.id, i);
      if (HasIdPrefix(drink.id, "liquid")) {
        liquidAtStart = liquidAtStart || drink.lvlToUnlock <= 0;
        continue;
      }
      std::string_view prefix;
      if (HasIdPrefix(drink.id, "bottom")) prefix = "bottom";
      if (HasIdPrefix(drink.id, "top")) prefix = "top";
      if (prefix.empty()) {
        Fault(where, "a drink id must begin with \"bottom\", \"liquid\" or \"top\"; no order asks for this one");
        continue;
      }
      // Orders take the first unlocked base or topping in configuration order, so one that an
      // earlier one unlocks with (or before) is never asked for.
      for (std::size_t j = 0; j < i; ++j) {
        const TKIngredModel& earlier = ingreds[j];
        if (earlier.orderType == TKOrderType::Drink && HasIdPrefix(earlier.id, prefix) &&
            std::max(earlier.lvlToUnlock, 0) <= std::max(drink.lvlToUnlock, 0)) {
          Fault(where,
                fmt::format(
                    "no order asks for it: orders take only the first unlocked \"{}\" drink, and {} comes before it",
                    prefix, Quoted(earlier.id)));
          break;
        }
      }
    }
    if (!liquidAtStart)
      Fault(cuisine,
            "no \"liquid\" drink is available from level 0 (lvlToUnlock 0), which every drink order needs");

    if (_options.ingredientButtons > 0 && ingreds.size() > static_cast<std::size_t>(_options.ingredientButtons)) {
      std::vector<std::string> left;
      for (std::size_t i = static_cast<std::size_t>(_options.ingredientButtons); i < ingreds.size(); ++i)
        left.push_back(Quoted(ingreds[i].id));
      Fault(cuisine, fmt::format("{} ingredients for {} buttons; no button serves {}", ingreds.size(),
                                 _options.ingredientButtons, Joined(left)));
    }

    if (_options.resourceExists) {
      for (std::size_t i = 0; i < ingreds.size(); ++i) {
        const TKIngredModel& ingred = ingreds[i];
        if (ingred.id.empty()) continue;
        const std::string where = scope + Named("ingredient", ingred.id, i);
        const std::string sprite = IngredPath(mode.id, ingred.id);
        const std::string thumb = IngredPath(mode.id, "thumb_" + ingred.id);
        if (!_options.resourceExists(sprite)) Fault(where, fmt::format("no sprite at {}", Quoted(sprite)));
        if (!_options.resourceExists(thumb)) Fault(where, fmt::format("no button picture at {}", Quoted(thumb)));
      }
    }
  }

  // The side list and the named combinations: the game does not read them, but a typo in them is
  // still a typo.
  void Lists(const TKGameModeModel& mode, const std::string& scope) {
    auto find = [&](const std::string& id) -> const TKIngredModel* {
      for (const TKIngredModel& ingred : mode.ingreds)
        if (StringExt::CompareStandard(ingred.id, id)) return &ingred;
      return nullptr;
    };
    for (const std::string& side : mode.sides) {
      const TKIngredModel* ingred = find(side);
      if (ingred == nullptr || ingred->orderType != TKOrderType::Side)
        Fault(scope + "sides", fmt::format("{} is no Side ingredient of the cuisine", Quoted(side)));
    }
    for (const auto* combos : {&mode.food, &mode.drinks}) {
      const std::string kind = combos == &mode.food ? "food combination" : "drink combination";
      for (std::size_t c = 0; c < combos->size(); ++c) {
        const TKComboModel& combo = (*combos)[c];
        for (const std::string& id : combo.ingreds)
          if (find(id) == nullptr)
            Fault(scope + Named(kind, combo.id, c), fmt::format("{} is no ingredient of the cuisine", Quoted(id)));
      }
    }
  }

  void LevelUps(const TKGameModeModel& mode, const std::string& scope) {
    for (std::size_t t = 0; t < mode.levelUps.size(); ++t) {
      const TKGameLevelUpModel& track = mode.levelUps[t];
      const std::string where = scope + Named("upgrade track", track.id, t);
      Id(where, track.id);
      if (track.items.empty()) Fault(where, "has no levels; entry 0 is the level every cuisine starts with");
      for (std::size_t k = 0; k < track.items.size(); ++k) {
        if (k > 0 && track.items[k].fee < 0) Fault(fmt::format("{}, items[{}]", where, k), "fee must not be negative");
        if (track.items[k].value < 0) Fault(fmt::format("{}, items[{}]", where, k), "value must not be negative");
      }
    }
    Duplicates(mode.levelUps, scope, "upgrade track");
  }

  void Accessories(const TKGameModeModel& mode, const std::string& scope) {
    for (std::size_t a = 0; a < mode.accessories.size(); ++a) {
      const TKGameModeAccessoriesModel& item = mode.accessories[a];
      const std::string where = scope + Named("accessory", item.id, a);
      Id(where, item.id);
      if (item.fee < 0) Fault(where, "fee must not be negative");
      if (item.accIds.empty()) Fault(where, "has no pieces (accIds), so wearing it shows nothing");
      std::vector<std::pair<std::string, std::string>> filled;  // slot, the piece that fills it
      for (const std::string& piece : item.accIds) {
        if (!IsPlainName(piece)) {
          Fault(where, fmt::format("piece {}: the id must be lower-case letters, digits and \"_\", since it names art",
                                   Quoted(piece)));
          continue;
        }
        if (_options.resourceExists && !_options.resourceExists(AccessoryPath(mode.id, piece)))
          Fault(where,
                fmt::format("piece {} has no sprite at {}", Quoted(piece), Quoted(AccessoryPath(mode.id, piece))));
        if (_options.accessorySlots.empty()) continue;
        const auto slot = std::find_if(_options.accessorySlots.begin(), _options.accessorySlots.end(),
                                       [&](const std::string& s) { return piece.starts_with(s); });
        if (slot == _options.accessorySlots.end()) {
          Fault(where, fmt::format("piece {} begins with no accessory slot ({})", Quoted(piece),
                                   Joined(_options.accessorySlots)));
          continue;
        }
        const auto taken = std::find_if(filled.begin(), filled.end(), [&](const auto& f) { return f.first == *slot; });
        if (taken != filled.end()) {
          Fault(where, fmt::format("pieces {} and {} both go to the slot {}, which shows only the first",
                                   Quoted(taken->second), Quoted(piece), Quoted(*slot)));
          continue;
        }
        filled.emplace_back(*slot, piece);
      }
    }
    Duplicates(mode.accessories, scope, "accessory");
  }

  const ValidateOptions& _options;
  std::vector<std::string>* _errors = nullptr;
};

}  // namespace

std::vector<std::string> ValidateGameConfig(const TKGameConfig& config, const ValidateOptions& options) {
  std::vector<std::string> errors;
  Checker check(options, &errors);
  const std::vector<TKGameModeModel>& modes = config.Modes();
  // Returning here avoids a second message: none_of is true for an empty list, so the check for a
  // free cuisine would fail as well.
  if (modes.empty()) {
    errors.emplace_back("no cuisine is configured");
    return errors;
  }
  // Uses the same test, a fee of exactly 0, by which a new progress record starts unlocked; a
  // negative fee does not count as free.
  if (std::none_of(modes.begin(), modes.end(), [](const TKGameModeModel& m) { return m.unlockFee == 0; }))
    errors.emplace_back("no cuisine is free from the start (unlockFee 0), so a new player can play none");
  for (std::size_t m = 0; m < modes.size(); ++m) check.Mode(modes[m], m);
  check.Duplicates(modes, "", "cuisine");
  return errors;
}

// Lists every sprite path the configuration implies, in configuration order and without repeats.
// The set only remembers what was added, while the vector keeps the order.
std::vector<std::string> GameConfigResources(const TKGameConfig& config) {
  std::vector<std::string> paths;
  std::set<std::string> seen;
  auto add = [&](std::string path) {
    // insert copies the path into the set, so moving it into the vector afterwards is still valid.
    // A piece shared by two accessories of one cuisine is listed once.
    if (seen.insert(path).second) paths.push_back(std::move(path));
  };
  for (const TKGameModeModel& mode : config.Modes()) {
    for (const TKIngredModel& ingred : mode.ingreds) {
      if (ingred.id.empty()) continue;
      add(IngredPath(mode.id, ingred.id));
      add(IngredPath(mode.id, "thumb_" + ingred.id));
    }
    for (const TKGameModeAccessoriesModel& item : mode.accessories)
      for (const std::string& piece : item.accIds)
        if (!piece.empty()) add(AccessoryPath(mode.id, piece));
  }
  return paths;
}

}  // namespace tolu::kitchen
