#pragma once
// Records shaped like the game's three save documents, for the serializer, crash and fuzz tests.

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace savetest {

// Like "tkm.json".
struct CoinsRecord {
  int c = 10;
  bool operator==(const CoinsRecord&) const = default;
  static bool Validate(const CoinsRecord& r, std::string* why) {
    return platform::JsonCheckRange("c", r.c, 0, 1'000'000'000, why);
  }
};
LK_JSON_RECORD(CoinsRecord, c)

// Like "sts.json".
struct SwitchesRecord {
  bool isBgmOn = true;
  bool isSfxOn = true;
  bool operator==(const SwitchesRecord&) const = default;
};
LK_JSON_RECORD(SwitchesRecord, isBgmOn, isSfxOn)

// Like "gp.json".
struct TrackRecord {
  std::string id;
  int curLevel = 0;
  bool operator==(const TrackRecord&) const = default;
};
LK_JSON_RECORD(TrackRecord, id, curLevel)

struct CuisineRecord {
  std::string id;
  bool isUnlocked = false;
  int lvl = 0;
  int curLvlProgress = 0;
  int maxLvlProgress = 5;
  std::vector<std::string> unlockedIngreds;
  std::vector<TrackRecord> levelUps;
  bool operator==(const CuisineRecord&) const = default;
  static bool Validate(const CuisineRecord& r, std::string* why) {
    return platform::JsonCheckRange("lvl", r.lvl, 0, 10'000, why) &&
           platform::JsonCheckRange("curLvlProgress", r.curLvlProgress, 0, 1'000'000, why) &&
           platform::JsonCheckRange("maxLvlProgress", r.maxLvlProgress, 1, 1'000'000, why);
  }
};
LK_JSON_RECORD(CuisineRecord, id, isUnlocked, lvl, curLvlProgress, maxLvlProgress, unlockedIngreds, levelUps)

struct GameRecord {
  std::vector<CuisineRecord> modes;
  bool operator==(const GameRecord&) const = default;
};
LK_JSON_RECORD(GameRecord, modes)

inline GameRecord SampleGame() {
  GameRecord game;
  game.modes.push_back({"american", true, 2, 3, 15, {"cheese", "bacon"}, {{"coins", 1}, {"time", 2}}});
  game.modes.push_back({"japanese", false, 0, 0, 5, {}, {{"coins", 0}}});
  return game;
}

// What the crash test's helper saves over and over; the padding makes each write take several
// system calls.
struct CounterRecord {
  long long counter = 0;
  std::string padding;
  bool operator==(const CounterRecord&) const = default;
};
LK_JSON_RECORD(CounterRecord, counter, padding)

}  // namespace savetest
