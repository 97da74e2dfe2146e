/*
 * Builds small configuration records in memory so that rules tests need no configuration document.
 * Cuisine puts a whole mode together from Ingred, Track and Accessory, which tests also call on
 * their own to assemble or alter a mode. Other tests rely on its ids, unlock levels and track
 * values, so a change here shifts their expected numbers.
 */
#pragma once
// Small cuisines for the kitchen rules tests.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "kitchen/rules/TKGameModeModel.h"

namespace tolu::kitchen::testing {

inline TKIngredModel Ingred(std::string id, TKOrderType type, int lvlToUnlock = 0) {
  return TKIngredModel{std::move(id), type, lvlToUnlock};
}

// Item k costs 10 * k and carries values[k]: {0, 1, 2} gives fees 0, 10, 20 with values 0, 1, 2.
inline TKGameLevelUpModel Track(std::string id, std::vector<int> values) {
  TKGameLevelUpModel track{std::move(id), {}};
  for (std::size_t k = 0; k < values.size(); ++k)
    track.items.push_back(TKGameLevelUpItemModel{static_cast<int>(k) * 10, values[k]});
  return track;
}

inline TKGameModeAccessoriesModel Accessory(std::string id, int fee = 5) {
  std::string piece = "hat_" + id;  // made before id is moved from
  return TKGameModeAccessoriesModel{std::move(id), fee, {std::move(piece)}};
}

// A cuisine with fillings, drinks and sides spread over levels 0 to 2.
inline TKGameModeModel Cuisine(std::string id, int unlockFee = 0) {
  TKGameModeModel mode;
  mode.id = std::move(id);
  mode.unlockFee = unlockFee;
  mode.duration = 60;
  // With 5 here, level n needs 5 * (n + 1) progress: 5 at level 0, 15 at level 2.
  mode.initLevelUp = 5;
  mode.ingreds = {
      Ingred("bun_bottom", TKOrderType::Food), Ingred("bun_top", TKOrderType::Food),
      Ingred("patty", TKOrderType::Food),      Ingred("cheese", TKOrderType::Food),
      Ingred("lettuce", TKOrderType::Food, 1), Ingred("tomato", TKOrderType::Food, 2),
      Ingred("bottom_cup", TKOrderType::Drink), Ingred("liquid_cola", TKOrderType::Drink),
      Ingred("liquid_tea", TKOrderType::Drink, 1), Ingred("top_ice", TKOrderType::Drink, 2),
      Ingred("fries", TKOrderType::Side),       Ingred("nuggets", TKOrderType::Side, 1),
  };
  // Each track starts with value 0, so a track still at level 0 adds no bonus.
  mode.levelUps = {Track("coins", {0, 1, 2}), Track("perfect", {0, 5, 10}), Track("time", {0, 10, 20})};
  mode.accessories = {Accessory("cap"), Accessory("glasses")};
  return mode;
}

}  // namespace tolu::kitchen::testing
