#include "kitchen/game/TKMSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ads/AdType.h"
#include "ads/TBQAdSystem.h"
#include "core/CrossPlatformSerializer.h"
#include "core/NEngine.h"
#include "core/StringExt.h"
#include "kitchen/game/TKMConstants.h"
#include "platform/base/Log.h"
#include "platform/os/Power.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {
namespace {

// Takes a long long so that a sum beyond the range of int arrives intact. A balance of 5 less 10
// gives 0, not -5.
int ClampCoins(long long coins) {
  return static_cast<int>(std::clamp<long long>(coins, 0, ProgressModel::MaxCoins));
}

// The record stored under path (with its unfit fields at their defaults), or fallback when there is
// none or it cannot be used (the serializer has then reported it and kept the document).
template <class T>
T LoadOr(nuvo::IDataSerializer& serializer, const char* path, T fallback) {
  nuvo::DataLoad<T> loaded = serializer.Load<T>(path, fallback);
  if (!loaded.Loaded()) return fallback;
  return std::move(*loaded.value);
}

}  // namespace

platform::TemplatePtr TKMSystem::Template(std::shared_ptr<const TKGameConfig> config, std::string startModeId) {
  // The captures are copied into the system, not moved, so the builder can run again for another
  // instance.
  return platform::Template::Create(
      "TKMSystem", [config = std::move(config), startModeId = std::move(startModeId)](platform::SceneObject& root) {
        auto& system = root.AddComponent<TKMSystem>();
        system.gameConfig = config;
        system.startModeId = startModeId;
      });
}

void TKMSystem::InitSystem() {
  platform::Power::KeepScreenOn(true);
  if (!gameConfig) {
    platform::Log::Error("TKMSystem: no game configuration; playing with no cuisines");
    gameConfig = std::make_shared<const TKGameConfig>();
  }
  if (!serializer) serializer = nuvo::CrossPlatformSerializer::Create();
  // A purchase or a round's takings interrupted between its writes is finished first.
  serializer->RecoverGroup();

  _progressModel = LoadOr(*serializer, ProgressPath, ProgressModel(TKMConstants::InitCoins));
  _progressModel.c = ClampCoins(_progressModel.c);
  _settingsModel = LoadOr(*serializer, SettingsPath, SettingsModel{});
  nuvo::DataLoad<TKProgressGameModel> progress = serializer->Load<TKProgressGameModel>(GameProgressPath);
  _gameProgress = progress.Loaded() ? TKProgressGameModel::Reconcile(*gameConfig, std::move(*progress.value))
                                    : TKProgressGameModel(gameConfig->Modes());
  if (progress.Loaded() && _gameProgress.modes.size() > gameConfig->Modes().size())
    platform::Log::Info(
        "TKMSystem: keeping the progress of {} cuisine(s) this version does not offer, for when they return",
        _gameProgress.modes.size() - gameConfig->Modes().size());
  RebuildBundles();
  for (std::size_t i = 0; i < _bundleModes.size(); ++i)
    if (!startModeId.empty() && _bundleModes[i].Origin().id == startModeId) CurModeIdx = static_cast<int>(i);
  SaveAllProgress();

  _switchWatch.clear();
  _isBgmOn.Value = _settingsModel.isBgmOn;
  _isSfxOn.Value = _settingsModel.isSfxOn;
  _switchWatch.emplace_back(_isBgmOn.Subscribe([this](bool on) { _settingsModel.isBgmOn = on; }));
  _switchWatch.emplace_back(_isSfxOn.Subscribe([this](bool on) { _settingsModel.isSfxOn = on; }));
}

void TKMSystem::StartSystem(nuvo::NEngine& gameEngine) { _ads = gameEngine.GetSystem<nuvo::TBQAdSystem>(true); }

void TKMSystem::ChangeCoins(int deltaCoins, bool notify) {
  // The cast makes this a long long addition; adding two ints could overflow before ClampCoins saw
  // the result.
  _progressModel.c = ClampCoins(static_cast<long long>(_progressModel.c) + deltaCoins);
  SaveProgress();
  if (notify) OnCoinsChanged.Invoke(_progressModel.c);
}

void TKMSystem::Pay(int fee) {
  _progressModel.c = ClampCoins(static_cast<long long>(_progressModel.c) - fee);
  SaveCoinsAndProgress();
  OnCoinsChanged.Invoke(_progressModel.c);
}

bool TKMSystem::SaveCoinsAndProgress() {
  return serializer->SaveGroup({nuvo::IDataSerializer::Entry(ProgressPath, _progressModel),
                                nuvo::IDataSerializer::Entry(GameProgressPath, _gameProgress)});
}

std::string TKMSystem::BankRound(int coins, int deltaCustomer) {
  std::string announced = AddCurLvlProgress(deltaCustomer);
  _progressModel.c = ClampCoins(static_cast<long long>(_progressModel.c) + std::max(coins, 0));
  SaveCoinsAndProgress();
  return announced;
}

bool TKMSystem::TryUnlockGameMode(const std::string& gameModeId) {
  TKGameModeBundleModel* bundle = FindBundle(gameModeId);
  if (bundle == nullptr) return false;
  const int fee = bundle->Origin().unlockFee;
  if (Coins() < fee) return false;
  bundle->Progress().isUnlocked = true;
  Pay(fee);
  return true;
}

int TKMSystem::NextLevelUpFee(const std::string& lvlUpId) const {
  const TKGameModeBundleModel* current = CurBundle();
  if (current == nullptr) return -1;
  const TKProgressLevelUpModel* track = current->Progress().GetLevelUpModel(lvlUpId);
  const std::vector<TKGameLevelUpItemModel>* items = current->Origin().GetLevelUpItems(lvlUpId);
  if (track == nullptr || items == nullptr) return -1;
  const auto next = static_cast<std::size_t>(track->curLevel) + 1;
  if (track->curLevel < 0 || next >= items->size()) return -1;
  return (*items)[next].fee;
}

bool TKMSystem::TryLevelUp(const std::string& lvlUpId) {
  const int fee = NextLevelUpFee(lvlUpId);
  if (fee < 0) return false;
  platform::Log::Info("TKMSystem: level-up \"{}\" costs {}, coins {}{}", lvlUpId, fee, Coins(),
                      (Coins() >= fee ? ": enough" : ": not enough"));
  if (Coins() < fee) return false;
  CurBundle()->Progress().GetLevelUpModel(lvlUpId)->curLevel += 1;
  Pay(fee);
  return true;
}

bool TKMSystem::TryPurchaseDressUpItem(const std::string& accId) {
  const TKGameModeBundleModel* current = CurBundle();
  if (current == nullptr) return false;
  const TKGameModeBundleModel& mode = *current;
  const auto& items = mode.Origin().accessories;
  const auto item = std::find_if(items.begin(), items.end(), [&](const TKGameModeAccessoriesModel& a) {
    return nuvo::StringExt::CompareStandard(a.id, accId);
  });
  if (item == items.end()) return false;
  const auto& owned = mode.Progress().accessories;
  const bool alreadyOwned = std::any_of(owned.begin(), owned.end(), [&](const TKProgressAccessoriesModel& a) {
    return a.isUnlocked && nuvo::StringExt::CompareStandard(a.id, accId);
  });
  if (alreadyOwned) {
    WearAccessory(item->id);
    return true;
  }
  if (Coins() < item->fee) return false;
  mode.Progress().UnlockAccessory(accId);
  mode.Progress().character.accId = item->id;
  Pay(item->fee);
  return true;
}

// Checks neither that the item exists nor that it is owned; TryPurchaseDressUpItem settles both
// before calling.
void TKMSystem::WearAccessory(const std::string& accId) {
  const TKGameModeBundleModel* current = CurBundle();
  if (current == nullptr) return;
  current->Progress().character.accId = accId;
  SaveGameProgress();
}

std::string TKMSystem::AddCurLvlProgress(int deltaCustomer) {
  const TKGameModeBundleModel* current = CurBundle();
  if (current == nullptr) return "";
  TKProgressGameModeModel& record = current->Progress();
  const TKGameModeModel& origin = current->Origin();
  // The customers are added to the record even when no level is gained, so the early return below
  // loses nothing.
  const bool gained = record.AddLevelProgress(deltaCustomer, origin);
  platform::Log::Info(std::string("TKMSystem: level gained: ") + (gained ? "yes" : "no"));
  if (!gained) return "";
  // Uses the level as it stands after the gain and the ids announced so far. One call announces at
  // most one ingredient, and storing its id keeps the next call from choosing it again.
  const TKIngredModel* next = origin.GetNextUnlockedIngred(record.lvl, record.unlockedIngreds);
  if (next == nullptr) return "";
  record.unlockedIngreds.push_back(next->id);
  return next->id;
}

int TKMSystem::OnGameDone() {
  ++_playCounter;
  SaveGameProgress();
  if (_ads != nullptr) {
    const TKGameModeBundleModel* played = CurBundle();
    _ads->ShowInterstitialAfterRound(_playCounter, played != nullptr ? played->Origin().id : std::string());
  }
  return _playCounter;
}

void TKMSystem::AddTaughtOrder() {
  _gameProgress.taught = TaughtOrders() < 1'000'000 ? TaughtOrders() + 1 : TaughtOrders();
  SaveGameProgress();
}

void TKMSystem::ResetGame() {
  _progressModel = ProgressModel(_progressModel.c);
  _gameProgress = TKProgressGameModel(gameConfig->Modes());
  // The old bundles belong to the records just replaced, so they are rebuilt before anything uses
  // them.
  RebuildBundles();
  SaveProgress();
  SaveGameProgress();
}

bool TKMSystem::SaveProgress() { return serializer->Save(_progressModel, ProgressPath); }
bool TKMSystem::SaveGameProgress() { return serializer->Save(_gameProgress, GameProgressPath); }
bool TKMSystem::SaveSettings() { return serializer->Save(_settingsModel, SettingsPath); }

bool TKMSystem::SaveAllProgress() {
  // Each result is stored first: joining the calls directly with && would skip the later saves
  // after one failure.
  const bool progress = SaveProgress();
  const bool settings = SaveSettings();
  const bool game = SaveGameProgress();
  return progress && settings && game;
}

void TKMSystem::RebuildBundles() {
  _bundleModes.clear();
  const std::vector<TKGameModeModel>& modes = gameConfig->Modes();
  // The progress pairs with the configuration by position (Reconcile and a new record both make it
  // so); a shorter one would mean a bug, and pairs only what it can.
  const std::size_t count = std::min(modes.size(), _gameProgress.modes.size());
  if (count != modes.size()) platform::Log::Error("TKMSystem: progress does not cover every cuisine");
  _bundleModes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) _bundleModes.emplace_back(modes[i], _gameProgress.modes[i]);
  // An index outside the new list falls back to the first cuisine; with no bundles it is 0 and
  // still out of range, which CurBundle checks.
  if (CurModeIdx < 0 || static_cast<std::size_t>(CurModeIdx) >= _bundleModes.size()) CurModeIdx = 0;
}

const TKGameModeBundleModel* TKMSystem::CurBundle() const {
  if (CurModeIdx < 0 || static_cast<std::size_t>(CurModeIdx) >= _bundleModes.size()) return nullptr;
  return &_bundleModes[static_cast<std::size_t>(CurModeIdx)];
}

// The pointer leads into _bundleModes, so it must not be kept across RebuildBundles.
TKGameModeBundleModel* TKMSystem::FindBundle(const std::string& gameModeId) {
  for (TKGameModeBundleModel& bundle : _bundleModes)
    if (nuvo::StringExt::CompareStandard(bundle.Origin().id, gameModeId)) return &bundle;
  return nullptr;
}

}  // namespace tolu::kitchen::mirel
