#pragma once
// The start-up checks of the game configuration: the authoring faults that would otherwise show up
// mid-round (a chef that cannot be built, a drink order without a liquid, a button without its
// picture, a purchase the progress records cannot tell apart from another). Each error is one line
// that names the cuisine and the entry, so the author can find it in the asset.

#include <functional>
#include <string>
#include <vector>

#include "kitchen/rules/TKGameConfig.h"

namespace tolu::kitchen {

struct ValidateOptions {
  // Cuisine ids that have a chef preset; every mode id must be one of them (exact comparison, as the
  // chef lookup is). Empty: no cuisine has a chef.
  std::vector<std::string> chefModeIds;
  // Ids of the chef's accessory slots; every accessory piece must begin with one of them (exact
  // prefix, as the slots match). Empty: pieces are not checked against slots.
  std::vector<std::string> accessorySlots;
  // Ingredient buttons in the kitchen; a cuisine with more ingredients cannot serve them all. 0: not
  // checked.
  int ingredientButtons = 0;
  // Whether a resource exists at a path ("ingreds/american/patty"). Unset: sprites are not checked.
  std::function<bool(const std::string& path)> resourceExists;
};

// Every authoring fault found, one line each ("cuisine \"american\", ingredient \"patty\": ..."), in
// configuration order; empty when the configuration is sound.
std::vector<std::string> ValidateGameConfig(const TKGameConfig& config, const ValidateOptions& options);

// The resource paths the configuration names, each once, in configuration order: per cuisine each
// ingredient's sprite "ingreds/<cuisine>/<id>" and button picture "ingreds/<cuisine>/thumb_<id>", then
// each accessory piece's sprite "accessories/<cuisine>/<piece>".
std::vector<std::string> GameConfigResources(const TKGameConfig& config);

}  // namespace tolu::kitchen
