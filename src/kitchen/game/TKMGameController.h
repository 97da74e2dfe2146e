#pragma once
// One round in the kitchen: a countdown during which customers come one at a time, each with a random
// order that the player builds by tapping ingredient buttons. A served customer pays a coin per
// ingredient plus the tip; a customer whose patience runs out leaves. When the time is up the
// current customer is still finished, then the round ends: the cuisine's level progress is added and
// the ending takes over.
//
// The scene controller of the kitchen scene; it owns and wires every kitchen component (customers,
// order bubble, tray, ingredient buttons, chef, HUD, pause panel). The round's clock stands still
// during the two-second start, while paused, and while a customer walks in or out.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ISceneStarter.h"
#include "core/NObservable.h"
#include "core/ObservableTimer.h"
#include "core/ToluTimeTracker.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKGameEndingModel.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "kitchen/rules/TKOrderGenerator.h"
#include "kitchen/rules/TKOrderModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {
class NEngine;
}
namespace platform {
class Camera;
class RectTransform;
class SceneObject;
class TextLabel;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
class ToluCookHudTimer;
}  // namespace tolu
namespace tolu::charbuilding {
class TChBuilderConfig;
}

namespace tolu::kitchen::mirel {

class TKMSystem;
class TKMCustomer;
class TKMGameHudIngred;
class TKMGameBubble;
class TKGameChef;
class TKGameTray;
class TKHudCustomer;
class TKHudCoins;
class TKMGamePause;
class TKGameTxtIntro;

class TKMGameController : public platform::Component, public nuvo::ISceneController, public IKitchenRound {
 public:
  // Published state.
  nuvo::NObservable<bool> IsPausedState{false};
  nuvo::NObservable<bool> IsGameOver{false};
  nuvo::NObservable<bool> IsGameStarted{false};
  // The round's tally, made when the round starts.
  TKGameEndingModel EndingModel;
  // The customer objects of the scene.
  std::vector<TKMCustomer*> AllCustomers;
  // The current customer's order.
  TKOrderModel CurOrder;

  // Scene data.
  std::shared_ptr<const charbuilding::TChBuilderConfig> characterConfig;
  platform::Camera* renderCamera = nullptr;
  platform::TemplatePtr customerTemplate;
  platform::SceneObject* parentCustomer = nullptr;
  // Customer objects made (at least 2: the next customer is always another one).
  int maxCustomer = 4;
  // The ingredient buttons, in screen order.
  std::vector<TKMGameHudIngred*> hudIngreds;
  TKMGameBubble* bubbleOrder = nullptr;
  TKGameChef* chef = nullptr;
  TKGameTray* tray = nullptr;
  platform::TextLabel* txtLevel = nullptr;
  TKHudCustomer* hudCustomer = nullptr;
  tolu::ToluCookHudTimer* hudTimer = nullptr;
  TKHudCoins* hudCoins = nullptr;
  // Where the ending screen goes.
  platform::RectTransform* rootCanvas = nullptr;
  TKMGamePause* pause = nullptr;
  TKGameTxtIntro* txtIntro = nullptr;
  // The template path of the ending screen.
  std::string endingPath = "game/Ending";

  // IKitchenGameController.
  bool CanUpdateGameProgress() const override;
  nuvo::NObservable<bool>& IsPaused() override { return IsPausedState; }
  nuvo::ISceneStarter* SceneStarter() const override { return _sceneStarter; }
  platform::Camera* RenderCamera() const override { return renderCamera; }

  // IKitchenRound: the cuisine being played (the game system's current one when the scene started).
  const TKGameModeBundleModel& CurMode() const override { return *_curMode; }
  const std::string& CurModeId() const override;
  int CurLevelIdx() const override;
  std::shared_ptr<const charbuilding::TChBuilderConfig> CharacterConfig() const override { return characterConfig; }

  nuvo::NEngine* Engine() const;
  // Whole seconds left on the round's clock; 0 before the round starts.
  int RemainingTime() const { return _countdown ? _countdown->RemainingTime() : 0; }
  // The customer being served; nullptr between customers.
  TKMCustomer* CurCustomer() const { return _curCustomer; }
  bool IsTimeOut() const { return _isTimeOut; }
  // A customer is leaving or the next one has not arrived: taps are ignored.
  bool IsCustomerTransitioning() const { return _isCustomerTransitioning; }

  // The scene set-up, in order: HUD, customers, buttons, bubble, chef, tray, order generator; the
  // round starts when the scene has started.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;
  void StartGame();
  // "READY", and "GO" StartDelay seconds later.
  void BeginCountdown();
  void OnTapHudIngred(TKMGameHudIngred& button) override;
  void OnOrderComplete(int totalCoins) override;
  // Opens the pause panel (the pause button), closes it (the resume button).
  void Pause();
  void Resume();

  // Runs once the ending has been created (tests, the autoplayer); nothing by default.
  std::function<void()> OnGameOverShown;

 protected:
  void Update(float dt) override;

 private:
  // Pauses for something outside the round (focus, background, an overlay); not after game over.
  void PauseForInterruption();
  void GenerateNewOrder();
  void OnCustomerWorry();
  void OnCustomerLost();
  void SetGameOver();

  nuvo::ISceneStarter* _sceneStarter = nullptr;
  TKMSystem* _sys = nullptr;
  ISceneAudioController* _sfx = nullptr;
  const TKGameModeBundleModel* _curMode = nullptr;
  std::optional<TKOrderGenerator> _orderGenerator;
  std::optional<tolu::ToluTimeTracker> _countdown;
  TKMCustomer* _curCustomer = nullptr;
  bool _isTimeOut = false;
  std::optional<nuvo::ObservableTimer> _delayStartGame;
  platform::SceneObject* _ending = nullptr;
  int _extraCoins = 0;
  int _perfectBonus = 0;
  bool _isCustomerTransitioning = false;
  // "GO" is due: set by the start delay's end, acted on in the same frame's step.
  bool _startPending = false;
  // The focus went (or the app left, or an overlay came) while the pause panel slid.
  bool _pauseAfterSlide = false;
  // The round was set up under an ad and waits for it to close before its countdown.
  bool _heldByOverlay = false;
  std::vector<platform::ScopedConnection> _links;
};

}  // namespace tolu::kitchen::mirel
