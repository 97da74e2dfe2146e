#include "kitchen/game/TKMGameController.h"

#include <string>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "characters/IChBuilderDataProvider.h"
#include "core/ListExt.h"
#include "core/NEngine.h"
#include "input_ui/NParticlePool.h"
#include "kitchen/game/TBQGameTutorFinger.h"
#include "kitchen/game/TKGameChef.h"
#include "kitchen/game/TKGameTray.h"
#include "kitchen/game/TKGameTxtIntro.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudCustomer.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "kitchen/game/TKMGameEnding.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/game/TKMGamePause.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/game/ToluCookHudTimer.h"
#include "platform/app/AppEvents.h"
#include "platform/base/Log.h"
#include "platform/device/Random.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Preferences.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "core/StringExt.h"
#include "shell/ToluTexts.h"

namespace tolu::kitchen::mirel {
namespace {

constexpr float kStartDelay = 2.0F;  // seconds between "READY" and "GO"

}  // namespace

nuvo::NEngine* TKMGameController::Engine() const { return _sceneStarter != nullptr ? _sceneStarter->Engine() : nullptr; }

// Reads through _curMode, so it must not be called before InitSceneController has found a cuisine;
// the same holds for CurLevelIdx and CurMode.
const std::string& TKMGameController::CurModeId() const { return _curMode->Origin().id; }

int TKMGameController::CurLevelIdx() const { return _curMode->Progress().lvl; }

bool TKMGameController::CanUpdateGameProgress() const {
  return IsGameStarted.Value && !IsPausedState.Value && !_holdForTeaching &&
         (_curCustomer == nullptr || !_curCustomer->IsMoving());
}

std::vector<charbuilding::CharacterModelPtr> TKMGameController::CustomerModels(
    int count, const std::vector<charbuilding::CharacterModelPtr>& own) {
  std::vector<charbuilding::CharacterModelPtr> usable;
  for (const charbuilding::CharacterModelPtr& model : own)
    if (model != nullptr && !model->parts.empty()) usable.push_back(model);
  std::vector<charbuilding::CharacterModelPtr> models;
  for (const charbuilding::CharacterModelPtr& model : nuvo::ListExt::PickRandoms(usable, count / 2)) {
    platform::JsonResult<charbuilding::CharacterModel> copy = charbuilding::CharacterModel::FromJson(model->ToJson());
    if (copy) models.push_back(std::make_shared<charbuilding::CharacterModel>(std::move(copy).Value()));
  }
  while (static_cast<int>(models.size()) < count) models.push_back(TKMConstants::RandomCharModel());
  return models;
}

void TKMGameController::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  _sceneStarter = &sceneStarter;
  nuvo::NEngine* engine = Engine();
  _sys = engine != nullptr ? engine->GetSystem<TKMSystem>(true) : nullptr;
  _sfx = sceneStarter.GetController<ISceneAudioController>(true);
  if (_sys == nullptr || _sys->BundleModes().empty()) {
    platform::Log::Error("TKMGameController: no game system with a cuisine; the round cannot start");
    return;
  }

  hudCustomer->Init();
  hudTimer->Init();
  hudCoins->Init(sceneStarter, 0);  // the round's earnings, from 0
  pause->Init(*this);

  const auto* own = engine != nullptr ? engine->GetSystem<charbuilding::IChBuilderDataProvider>(false) : nullptr;
  const std::vector<charbuilding::CharacterModelPtr> models =
      CustomerModels(maxCustomer, own != nullptr ? own->UnlockedCharacters() : std::vector<charbuilding::CharacterModelPtr>{});
  for (const charbuilding::CharacterModelPtr& model : models) {
    platform::SceneObject& obj = platform::Instantiate(customerTemplate, parentCustomer);
    auto* customer = obj.GetComponent<TKMCustomer>();
    if (customer == nullptr) {
      platform::Log::Error("TKMGameController: the customer template has no TKMCustomer");
      continue;
    }
    customer->Init(*this, characterConfig, model, nuvo::RangeData(0.0F));
    AllCustomers.push_back(customer);
  }

  _curMode = &_sys->CurMode();
  _relaxed = platform::Preferences::GetBool(RelaxedPref, false);
  if (txtLevel != nullptr) txtLevel->text = ToluTexts::Level(CurLevelIdx());

  const auto& ingreds = _curMode->Origin().ingreds;
  for (std::size_t i = 0; i < hudIngreds.size(); ++i) {
    if (i >= ingreds.size()) break;
    const TKIngredModel& ingred = ingreds[i];
    hudIngreds[i]->Init(*this, ingred.id, ingred.orderType, CurLevelIdx() < ingred.lvlToUnlock, ingred.lvlToUnlock + 1);
  }

  bubbleOrder->Init(*this);
  _links.emplace_back(bubbleOrder->OnWorry.Add([this] { OnCustomerWorry(); }));
  _links.emplace_back(bubbleOrder->OnAngry.Add([this] { OnCustomerLost(); }));
  chef->Init(*this);
  tray->Init(*this);
  txtIntro->Init();
  if (tutorFinger != nullptr) tutorFinger->Init();

  _orderGenerator.emplace(*_curMode);
  _links.emplace_back(sceneStarter.OnStartSceneController().Add([this](nuvo::ISceneStarter&) { StartGame(); }));

  // A round stops when the child cannot play it: the window lost the focus, the app went to the
  // background, or an ad covers the kitchen. The pause panel is then open, so coming back is one tap
  // on resume. An ad that already covers the round as it begins (one shown as the last round was
  // left) only holds its start: the countdown begins when the ad closes, with no pause panel.
  _links.emplace_back(platform::AppEvents::OnFocusChanged.Add([this](bool hasFocus) {
    if (!hasFocus) PauseForInterruption();
  }));
  _links.emplace_back(platform::AppEvents::OnPause.Add([this](bool paused) {
    if (paused) PauseForInterruption();
  }));
  _links.emplace_back(platform::AppEvents::OnOverlayChanged.Add([this](bool up) {
    if (up && !_heldByOverlay) PauseForInterruption();
    if (!up && _heldByOverlay) {
      _heldByOverlay = false;
      BeginCountdown();
    }
  }));
}

void TKMGameController::PauseForInterruption() {
  if (_curMode == nullptr || IsGameOver.Value) return;
  // A sliding panel takes no Show, and one sliding away after resume would end the pause: pause
  // again once the slide is over.
  if (pause->IsAnimating()) _pauseAfterSlide = true;
  // Does nothing while the state is still paused, as it is until a resuming panel has slid away;
  // the flag set above then makes Update try again.
  Pause();
}

void TKMGameController::StartGame() {
  if (_curMode == nullptr) return;
  const TKGameModeModel& origin = _curMode->Origin();
  const TKProgressGameModeModel& progress = _curMode->Progress();
  EndingModel = TKGameEndingModel{};
  EndingModel.CurLevelIdx = progress.lvl;
  _teaching = teach && tutorFinger != nullptr && _sys->TaughtOrders() < teachOrders;
  _extraCoins = progress.GetExtraCoins(origin);
  _perfectBonus = progress.GetPerfectBonus(origin);
  const int seconds = origin.duration + progress.GetExtraTime(origin);

  tolu::ToluTimeTracker::Options options;
  options.Steps = {seconds};
  _countdown.emplace(options);
  _links.emplace_back(_countdown->Progress.Subscribe(
      [this](const tolu::ToluTimeTracker::ProgressEv&) { hudTimer->SetText(std::to_string(_countdown->RemainingTime())); }));
  _links.emplace_back(_countdown->OnDone.Add([this] {
    // A relaxed round closes after its customers, not on the clock.
    if (_relaxed) return;
    if (_sfx != nullptr) _sfx->Play("whistle");
    _isTimeOut = true;
    hudTimer->SetClosed();
  }));
  hudTimer->SetText(std::to_string(seconds));
  hudTimer->AnimateShow();
  if (platform::AppEvents::overlayUp) {
    _heldByOverlay = true;
    return;
  }
  BeginCountdown();
}

void TKMGameController::BeginCountdown() {
  if (_sfx != nullptr) _sfx->Play("ready");
  // "READY" stands until just before "GO" comes.
  txtIntro->SetText(ToluTexts::Get("ready", "READY"), kStartDelay - TKGameTxtIntro::PopDuration - TKGameTxtIntro::FadeDuration - 0.1F);
  _delayStartGame.emplace(kStartDelay);
  _links.emplace_back(_delayStartGame->OnDone.Add([this] {
    // The timer is disarmed before OnDone; dropping it waits for the end of this frame's step.
    _startPending = true;
  }));
}

void TKMGameController::Update(float dt) {
  if (_pauseAfterSlide && !pause->IsAnimating()) {
    _pauseAfterSlide = false;
    PauseForInterruption();
  }
  if (IsPausedState.Value) return;
  if (_delayStartGame) {
    _delayStartGame->UpdateTimer(dt);
    if (_startPending) {
      _startPending = false;
      _delayStartGame.reset();
      if (_sfx != nullptr) _sfx->Play("go");
      txtIntro->SetText(ToluTexts::Get("go", "GO"));
      IsGameStarted.Next(true);
      GenerateNewOrder();
    }
  }
  if (_countdown && CanUpdateGameProgress() && !_isTimeOut) _countdown->Tick(dt);
  if (_teaching && _orderStanding && _hintButton == nullptr) {
    _sinceTap += dt;
    if (_sinceTap >= hintDelay) ShowHint();
  }
}

void TKMGameController::GenerateNewOrder() {
  if (_isTimeOut) {
    SetGameOver();
    return;
  }
  _isCustomerTransitioning = false;
  if (AllCustomers.empty()) return;
  // The same customer object never serves two orders in a row; the others are equally likely
  // (Random::Range excludes its upper end).
  TKMCustomer* next = nullptr;
  if (_curCustomer == nullptr || AllCustomers.size() < 2) {
    next = AllCustomers[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(AllCustomers.size())))];
  } else {
    std::vector<TKMCustomer*> others;
    for (TKMCustomer* c : AllCustomers)
      if (c != _curCustomer) others.push_back(c);
    next = others[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(others.size())))];
  }
  CurOrder = _orderGenerator->GenerateOrder();
  _curCustomer = next;
  next->Show([this] { OnOrderArrived(); });
}

void TKMGameController::OnOrderArrived() {
  bubbleOrder->SetOrder(CurOrder);
  tray->SetOrder(CurOrder);
  _orderStanding = true;
  _orderMistake = false;
  _sinceTap = 0.0F;
  if (_teaching && _sys->TaughtOrders() >= teachOrders) _teaching = false;
  _holdForTeaching = _teaching;
  if (_teaching) ShowHint();
}

TKMGameHudIngred* TKMGameController::ButtonFor(const std::string& id) const {
  for (TKMGameHudIngred* b : hudIngreds)
    if (b != nullptr && b->IsInitialised() && !b->IsLocked && nuvo::StringExt::CompareStandard(b->Id, id)) return b;
  return nullptr;
}

void TKMGameController::ShowHint() {
  HideHint();
  // What a player reads off the bubble: the food from the bottom up, then the drink, then the side.
  for (TKOrderType type : {TKOrderType::Food, TKOrderType::Drink, TKOrderType::Side}) {
    const TKMGameBubbleItemBase* part = bubbleOrder->Handler(type);
    const std::string id = part != nullptr ? part->NextWanted() : std::string();
    if (id.empty()) continue;
    _hintButton = ButtonFor(id);
    break;
  }
  if (_hintButton == nullptr || tutorFinger == nullptr) {
    _hintButton = nullptr;
    return;
  }
  _hintButton->SetGlow(true);
  tutorFinger->Tap(_hintButton->GetTransform().Position());
}

void TKMGameController::HideHint() {
  if (_hintButton != nullptr) _hintButton->SetGlow(false);
  _hintButton = nullptr;
  if (tutorFinger != nullptr) tutorFinger->Hide();
}

void TKMGameController::OnTapHudIngred(TKMGameHudIngred& button) {
  // Only an order that stands at the counter is judged: not before "GO", nor while a customer walks
  // in (the bubble still shows the last order) or out, nor after game over.
  if (!IsGameStarted.Value || _isCustomerTransitioning || !_orderStanding) return;
  const bool handled = bubbleOrder->HandleOrder(button.OrderType, button.Id);
  if (handled) {
    chef->OnCorrectIngred();
    EndingModel.IngredUsed += 1;
    _holdForTeaching = false;
  } else {
    chef->OnIncorrectIngred();
    EndingModel.IngredWasted += 1;
    _orderMistake = true;
    button.Shake();
  }
  tray->HandleOrder(button.OrderType, button.Id, handled, button.GetTransform().Position());
  _sinceTap = 0.0F;
  if (_teaching) {
    HideHint();
    // Right away to the next ingredient while the player follows the finger; after a slip the
    // finger waits, as it does when nobody taps.
    if (handled) ShowHint();
  }
  // The bubble and the tray both show the tap: now the round pays and serves a finished order.
  if (handled && bubbleOrder->IsAllComplete()) CompleteOrder(bubbleOrder->OrderCoins());
}

void TKMGameController::CompleteOrder(int totalCoins) {
  _orderStanding = false;
  HideHint();
  if (_teaching && !_orderMistake) _sys->AddTaughtOrder();
  if (_relaxed && EndingModel.DeltaProgress + 1 >= relaxedCustomers) {
    // The relaxed round's last customer: the kitchen closes once this one has gone.
    if (_sfx != nullptr) _sfx->Play("whistle");
    _isTimeOut = true;
    hudTimer->SetClosed();
  }
  EndingModel.DeltaProgress += 1;
  hudCustomer->Increment();
  EndingModel.Coins += totalCoins;
  EndingModel.Tips += _extraCoins;
  _isCustomerTransitioning = true;
  if (_curCustomer == nullptr) {
    hudCoins->Add(totalCoins + _extraCoins, nullptr);
    tray->SetComplete(nullptr);
    return;
  }
  // The serve moment: the tray goes to the customer, who cheers; the coins fly from the customer to
  // the counter; a perfect order sparkles with a chime.
  if (!_orderMistake) _curCustomer->PerfectOrders += 1;
  const platform::Vec3 at = _curCustomer->GetTransform().Position();
  tray->ServeTo(at);
  hudCoins->SetCur(hudCoins->Cur() + totalCoins + _extraCoins);
  hudCoins->AnimateAddCoins(totalCoins + _extraCoins, nullptr, at + platform::Vec3{0.0F, 2.0F, 0.0F});
  if (auto* fx = _sceneStarter->GetController<nuvo::NParticlePool>(false)) {
    fx->Activate(FxCheer, at + platform::Vec3{0.0F, 2.5F, 0.0F});
    if (!_orderMistake) fx->Activate(FxSparkle, tray->GetTransform().Position());
  }
  if (!_orderMistake && _sfx != nullptr) _sfx->Play("chime");
  _curCustomer->SetComplete();
  _curCustomer->Hide([this] { GenerateNewOrder(); });
}

void TKMGameController::OnCustomerWorry() {
  if (_curCustomer != nullptr) _curCustomer->SetWorry();
}

void TKMGameController::OnCustomerLost() {
  _isCustomerTransitioning = true;
  _orderStanding = false;
  HideHint();
  EndingModel.CustLeft += 1;
  if (_curCustomer == nullptr) return;
  _curCustomer->SetAngry();
  _curCustomer->Hide([this] { GenerateNewOrder(); });
}

void TKMGameController::SetGameOver() {
  _isCustomerTransitioning = true;
  _orderStanding = false;
  HideHint();
  bubbleOrder->Hide();
  const TKProgressGameModeModel& progress = _curMode->Progress();
  EndingModel.CurProgress = progress.curLvlProgress;
  EndingModel.MaxProgress = progress.maxLvlProgress;
  const int levelBefore = progress.lvl;
  if (EndingModel.IsPerfect()) EndingModel.PerfectBonus = _perfectBonus;
  // The round's takings and served customers are banked and saved here, as one step; the ending only
  // shows them, so closing the game during the receipt loses nothing.
  EndingModel.UnlockedIngredId = _sys->BankRound(EndingModel.TotalCoins(), EndingModel.DeltaProgress);
  // The bundle shows the saved progress: after a level-up it holds the new level's real need.
  const TKProgressGameModeModel& after = _curMode->Progress();
  if (after.lvl > levelBefore) EndingModel.NextMaxProgress = after.maxLvlProgress;
  IsGameOver.Next(true);
  if (const platform::TemplatePtr ending = platform::Resources::LoadTemplate(endingPath)) {
    _ending = &platform::Instantiate(ending, rootCanvas != nullptr ? &rootCanvas->Owner() : nullptr);
    if (auto* panel = _ending->GetComponent<TKMGameEnding>()) panel->Init(*this);
  }
  if (OnGameOverShown) OnGameOverShown();
}

void TKMGameController::Pause() {
  if (IsPausedState.Value) return;
  IsPausedState.Next(true);
  pause->Show();
}

void TKMGameController::Resume() {
  // The round stays paused until the panel reports that it is gone, so the clock does not run
  // behind the sliding panel.
  pause->Hide([this] { IsPausedState.Next(false); });
}

}  // namespace tolu::kitchen::mirel
