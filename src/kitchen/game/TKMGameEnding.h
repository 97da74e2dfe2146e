#pragma once
// The kitchen round's ending, placed over the kitchen at game over: the receipt prints, its total
// flies into the coin counter (which starts at the player's coins before the round), the OK button
// rises and the coins are banked and saved, once. OK opens the result screen; its OK replays the
// kitchen, or first presents the ingredient the round unlocked. The home button, hidden until the
// result has finished (or the ingredient is shown), leaves for the select scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kitchen/game/TKGameEndingModel.h"
#include "kitchen/game/TKMEndingResult.h"
#include "platform/scene/Component.h"

namespace nuvo {
class ISceneStarter;
}
namespace platform {
class SceneObject;
}
namespace tolu {
class ISceneAudioController;
class NTaskQueue;
class ToluIconMoreGames;
}  // namespace tolu

namespace tolu::kitchen::mirel {

class TKHudCoins;
class TKHudUnlockedIngred;
class TKMEndingReceipt;
class TKMEndingResult;
class TKMGameController;
class TKMSystem;

class TKMGameEnding : public platform::Component {
 public:
  static constexpr const char* SfxTap = "tap";
  static constexpr const char* SfxUnlocked = "win";
  // The resource path of the unlocked-ingredient notice.
  static constexpr const char* UnlockedIngredPath = "game/UnlockedIngred";

  // Scene data.
  TKMEndingReceipt* receipt = nullptr;
  TKMEndingResult* result = nullptr;
  TKHudCoins* hudCoins = nullptr;
  platform::SceneObject* btnHome = nullptr;
  // The more-games icon, initialised and shown as the ending starts (may be null).
  ToluIconMoreGames* moreGames = nullptr;

  // What the ending shows of a round.
  struct Round {
    TKGameEndingModel model;
    std::vector<TKMEndingResult::Guest> guests;
    std::shared_ptr<const charbuilding::TChBuilderConfig> config;
    std::string modeId;
  };

  // Runs the whole sequence; called once, right after game over, when the round has its scene starter.
  void Init(TKMGameController& gc);
  // The same for a round given by its parts; the engine's systems come through starter.
  void Init(Round round, nuvo::ISceneStarter& starter);
  // The home button: to the select scene (the menu while there is none).
  void ToSelect();
  // A new round of the same cuisine.
  void SetNext();

  // Whether the receipt has counted the round's coins into the counter (they were banked at game
  // over) and raised its OK button.
  bool IsCounted() const { return _counted; }
  TKHudUnlockedIngred* UnlockedIngred() const { return _unlockedIngred; }

 private:
  void ShowUnlockedIngred();
  void Leave(const std::string& sceneName);
  void Play(const char* name);

  Round _round;
  TKHudUnlockedIngred* _unlockedIngred = nullptr;
  NTaskQueue* _loader = nullptr;
  TKMSystem* _sys = nullptr;
  ISceneAudioController* _sfx = nullptr;
  bool _counted = false;
  bool _leaving = false;
};

}  // namespace tolu::kitchen::mirel
