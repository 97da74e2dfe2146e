#pragma once
// One cuisine: its configuration paired with its saved progress. Not stored. It refers to both
// records, which its owner (the game system) keeps alive and in place while the bundle is used, so a
// change made through Progress() is the change that gets saved.

#include "kitchen/rules/TKGameModeModel.h"
#include "kitchen/rules/TKProgressGameModeModel.h"

namespace tolu::kitchen {

class TKGameModeBundleModel {
 public:
  TKGameModeBundleModel(const TKGameModeModel& origin, TKProgressGameModeModel& progress)
      : _origin(&origin), _progress(&progress) {}

  // The cuisine's configuration.
  const TKGameModeModel& Origin() const { return *_origin; }
  // The cuisine's saved progress.
  TKProgressGameModeModel& Progress() const { return *_progress; }
  // The cuisine's level, 0-based.
  int CurLevelIdx() const { return _progress->lvl; }

 private:
  const TKGameModeModel* _origin;
  TKProgressGameModeModel* _progress;
};

}  // namespace tolu::kitchen
