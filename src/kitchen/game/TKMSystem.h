#pragma once
// The game system: the player's saved state, paired with the configuration into one bundle per
// cuisine; the current cuisine; every change to coins and progress; the music and sound switches.
//
// Three documents in the data folder, each saved the moment it changes:
//   "tkm.json"  the coins                 {"c":10} for a new player
//   "sts.json"  the music/sound switches  {"isBgmOn":true,"isSfxOn":true}
//   "gp.json"   every cuisine's progress, one record per configured cuisine in configuration order
// A stored document with unfit fields keeps its good ones (the original is kept aside by the
// serializer); one that cannot be used at all is kept aside and replaced by a new player's record;
// one that cannot be read is left as it is and not saved over in this run. A "gp.json" from another
// configuration is reconciled by cuisine id, so progress that still fits is kept, and the records of
// cuisines this configuration does not offer are kept after the configured ones. A save that fails
// is logged and leaves the old document and the state in memory as they were; the next save writes
// the state whole again.
//
// Coins change in three ways only, each saved at once: ChangeCoins (a gift, the coin shop), a
// purchase (the Try… operations), and BankRound at game over. A purchase and a banked round change
// "tkm.json" and "gp.json" together and are saved as one step (the serializer's group save), so no
// interruption can keep the fee without the purchase, or the level progress without the coins.
//
// Ids given to the operations match by the standard comparison (trimmed, case-insensitive).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/ISettingsProvider.h"
#include "core/IDataSerializer.h"
#include "core/NObservable.h"
#include "kitchen/rules/ProgressModel.h"
#include "kitchen/rules/SettingsModel.h"
#include "kitchen/rules/TKGameConfig.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "kitchen/rules/TKProgressGameModel.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {
class TBQAdSystem;
}

namespace tolu::kitchen::mirel {

class TKMSystem : public platform::Component, public ISettingsProvider {
 public:
  static constexpr const char* ProgressPath = "tkm.json";
  static constexpr const char* GameProgressPath = "gp.json";
  static constexpr const char* SettingsPath = "sts.json";

  // The configuration; set before the engine initialises the system, and kept for the whole run.
  std::shared_ptr<const TKGameConfig> gameConfig;
  // Where the documents go; unset, CrossPlatformSerializer::Create() at InitSystem (tests put their
  // own store here).
  std::unique_ptr<nuvo::IDataSerializer> serializer;

  // Raised with the new balance by ChangeCoins(..., true); any number of listeners.
  platform::Event<int> OnCoinsChanged;

  // Index into BundleModes of the cuisine being played; set by the select scene.
  int CurModeIdx = 0;

  // The cuisine to start with (exact id), instead of the first; "" for the first. For a run asked to
  // play one cuisine (the command line); not saved.
  std::string startModeId;

  // The template "TKMSystem" for the engine's list: a root carrying the system with this config.
  static platform::TemplatePtr Template(std::shared_ptr<const TKGameConfig> config, std::string startModeId = {});

  // Loads or creates the three documents, builds the bundles and saves all three (so they exist
  // after a first start).
  void InitSystem() override;
  // Takes the ad system. The window's loop already runs at 60 frames per second without vertical
  // sync, which is what the game wants.
  void StartSystem(nuvo::NEngine& gameEngine) override;
  void UpdateSystem(float dt) override { (void)dt; }

  nuvo::NObservable<bool>& IsBgmOn() override { return _isBgmOn; }
  nuvo::NObservable<bool>& IsSfxOn() override { return _isSfxOn; }

  // One bundle per configured cuisine, in configuration order.
  const std::vector<TKGameModeBundleModel>& BundleModes() const { return _bundleModes; }
  // BundleModes()[CurModeIdx]; CurModeIdx must be in range.
  const TKGameModeBundleModel& CurMode() const { return _bundleModes.at(static_cast<std::size_t>(CurModeIdx)); }
  const TKProgressGameModel& GameProgress() const { return _gameProgress; }
  const SettingsModel& Settings() const { return _settingsModel; }
  // Rounds finished in this run; not saved.
  int PlayCounter() const { return _playCounter; }

  // The balance, kept inside 0..ProgressModel::MaxCoins.
  int Coins() const { return _progressModel.c; }

  // coins += deltaCoins (kept inside 0..MaxCoins), saved; notify raises OnCoinsChanged.
  void ChangeCoins(int deltaCoins, bool notify);
  // Unlocks the cuisine gameModeId, paying its unlock fee. False, changing nothing, for an unknown id
  // or too few coins.
  bool TryUnlockGameMode(const std::string& gameModeId);
  // Buys the next level of the current cuisine's upgrade track lvlUpId. False, changing nothing, for
  // an unknown track, a track at its top level or too few coins.
  bool TryLevelUp(const std::string& lvlUpId);
  // The price of that next level; -1 for an unknown track or one at its top level.
  int NextLevelUpFee(const std::string& lvlUpId) const;
  // Buys the current cuisine's dress-up item accId and puts it on. An item already owned is put on
  // without being paid for again. False, changing nothing, for an unknown item or too few coins.
  bool TryPurchaseDressUpItem(const std::string& accId);
  // Puts on the current cuisine's item accId ("" takes it off), saved.
  void WearAccessory(const std::string& accId);
  // Adds a round's served customers to the current cuisine's level; when that gains a level and the
  // new level makes an ingredient available, the ingredient is remembered as announced and its id
  // returned; otherwise "". Not saved here (BankRound and OnGameDone save).
  std::string AddCurLvlProgress(int deltaCustomer);
  // Banks a finished round at game over: its coins (no notice: the ending shows them) and its served
  // customers as level progress (AddCurLvlProgress), saved together as one step. The ingredient a
  // level-up announced, or "".
  std::string BankRound(int coins, int deltaCustomer);
  // Orders the player has served right while the kitchen taught (saved in "gp.json"; a reset of
  // the game starts it over).
  int TaughtOrders() const { return _gameProgress.taught > 0 ? _gameProgress.taught : 0; }
  // One more such order, saved.
  void AddTaughtOrder();
  // Counts a finished round, saves the progress and offers the ad system an interstitial after it (its
  // rules decide whether one shows; the cuisine just played is not promoted). The new PlayCounter.
  int OnGameDone();
  // Starts the progress over, keeping the coins, the settings and CurModeIdx; saved.
  void ResetGame();

  // Each writes one document (one line); false when the write failed (logged; nothing lost in memory).
  bool SaveProgress();
  bool SaveGameProgress();
  bool SaveSettings();
  // SaveProgress, SaveSettings, SaveGameProgress, in that order; false when any failed.
  bool SaveAllProgress();

 private:
  void RebuildBundles();
  // Takes fee from the balance, saves coins and progress as one step and raises OnCoinsChanged.
  void Pay(int fee);
  bool SaveCoinsAndProgress();
  // The current cuisine's bundle; nullptr when CurModeIdx is out of range.
  const TKGameModeBundleModel* CurBundle() const;
  TKGameModeBundleModel* FindBundle(const std::string& gameModeId);

  ProgressModel _progressModel;
  SettingsModel _settingsModel;
  TKProgressGameModel _gameProgress;
  std::vector<TKGameModeBundleModel> _bundleModes;
  nuvo::NObservable<bool> _isBgmOn;
  nuvo::NObservable<bool> _isSfxOn;
  std::vector<platform::ScopedConnection> _switchWatch;
  nuvo::TBQAdSystem* _ads = nullptr;
  int _playCounter = 0;
};

}  // namespace tolu::kitchen::mirel
