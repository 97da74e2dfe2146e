#pragma once
// Every cuisine's saved progress, "gp.json": {"modes":[…],"taught":0}, one record per configured
// cuisine in the configuration's order, then the records of cuisines the configuration does not
// offer (kept for when they return), and how many orders the player has served right while the
// kitchen was still showing the way (a document without it reads as a new player's 0).

#include <vector>

#include "kitchen/rules/TKGameConfig.h"
#include "kitchen/rules/TKProgressGameModeModel.h"
#include "platform/json/JsonRecord.h"

namespace tolu::kitchen {

struct TKProgressGameModel {
  std::vector<TKProgressGameModeModel> modes;
  // Orders served without a mistake while the finger was teaching; counts up to the kitchen's need.
  // Any number reads (a hand-edited negative one as none taught), so it never costs the progress.
  int taught = 0;

  TKProgressGameModel() = default;
  // A new player's progress: one new cuisine record per configured mode, in order.
  explicit TKProgressGameModel(const std::vector<TKGameModeModel>& configModes);

  // A loaded record made to pair by position with config: one record per configured cuisine, in
  // configuration order, each the loaded record with a matching id (the first one) reconciled with its
  // mode, or a new player's record when none was saved; then the records of cuisines not configured,
  // unchanged, in their saved order (one per id; repeats and records without an id are dropped).
  static TKProgressGameModel Reconcile(const TKGameConfig& config, TKProgressGameModel loaded);

  bool operator==(const TKProgressGameModel&) const = default;
};

LK_JSON_RECORD(TKProgressGameModel, modes, taught)

}  // namespace tolu::kitchen
