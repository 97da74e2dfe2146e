#pragma once
// The game's configuration asset, read and checked once at start-up. A configuration that fails the
// checks is not played: each fault is one line naming the cuisine and the entry, for the author.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/rules/TKGameConfig.h"

namespace tolu::kitchen::mirel {

struct GameConfigLoad {
  // The configuration; null when it could not be read or failed a check.
  std::shared_ptr<const TKGameConfig> config;
  // Why not, one line each; empty when config is set.
  std::vector<std::string> errors;
};

// Reads the resource at path ("config/game") and checks it: every cuisine has a chef
// (TKMConstants::GameCharacters), every dress-up piece fits one of accessorySlots, and every
// ingredient's sprite and button picture and every piece's sprite exists among the resources.
GameConfigLoad LoadGameConfig(std::string_view path, const std::vector<std::string>& accessorySlots);

}  // namespace tolu::kitchen::mirel
