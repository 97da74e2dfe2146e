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
//
// The round owns the order's progress: a tap is judged by the bubble, shown on the tray, and only then
// is a completed order paid and served. Taps count only while a customer waits at the counter with
// the order shown (never while one walks in or out).
//
// Teaching: until the player has served teachOrders orders without a mistake (remembered in the
// saves), the tutorial finger points at the button of the next ingredient, which glows; the clock and
// the patience hold until the first right tap of each order; the finger comes back after hintDelay
// seconds without a tap.
//
// Relaxed play (the preference "play.relaxed"): the clock runs, but a customer never leaves angry,
// a wrong ingredient bounces off leaving the right ones, and the round ends once relaxedCustomers
// customers have been served.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterModel.h"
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

class TBQGameTutorFinger;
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
  // The tutorial finger; none for no teaching.
  TBQGameTutorFinger* tutorFinger = nullptr;
  // Whether this kitchen teaches a new player (a bot plays as one who has learnt).
  bool teach = true;
  // Orders served right after which the player needs no more help.
  int teachOrders = 3;
  // Seconds without a tap before the finger shows the way again.
  float hintDelay = 4.0F;
  // Customers a relaxed round serves.
  int relaxedCustomers = 6;
  // The preference that switches relaxed play on.
  static constexpr const char* RelaxedPref = "play.relaxed";
  // The particle pool's effects of the serve moment.
  static constexpr const char* FxCheer = "cheer";
  static constexpr const char* FxSparkle = "sparkle";

  // IKitchenGameController. While teaching, also false until the first right tap of the order.
  bool CanUpdateGameProgress() const override;
  bool IsRelaxed() const override { return _relaxed; }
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
  // A customer waits at the counter with the order shown: taps are judged.
  bool IsOrderStanding() const { return _orderStanding; }
  // This round shows the way (the player has not learnt yet).
  bool IsTeaching() const { return _teaching; }
  // The button the finger points at; nullptr while no hint shows.
  TKMGameHudIngred* HintButton() const { return _hintButton; }
  // The clock and patience wait for the order's first right tap.
  bool IsHoldingForTeaching() const { return _holdForTeaching; }

  // The models the round's count customers wear: the player's own characters (own, from the
  // character builder) take up to half of the places, drawn at random and copied (a round never
  // changes what the player made), the game's random customers the rest.
  static std::vector<charbuilding::CharacterModelPtr> CustomerModels(
      int count, const std::vector<charbuilding::CharacterModelPtr>& own);

  // The scene set-up, in order: HUD, customers, buttons, bubble, chef, tray, order generator; the
  // round starts when the scene has started.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;
  void StartGame();
  // "READY", and "GO" StartDelay seconds later.
  void BeginCountdown();
  void OnTapHudIngred(TKMGameHudIngred& button) override;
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
  // The customer has arrived: the bubble and the tray show the order; taps count from now.
  void OnOrderArrived();
  // Pays a completed order (totalCoins, one per ingredient id) and serves it; after the bubble and
  // the tray have both shown the last tap.
  void CompleteOrder(int totalCoins);
  // The finger at the button of the bubble's next ingredient, which glows; HideHint takes both away.
  void ShowHint();
  void HideHint();
  TKMGameHudIngred* ButtonFor(const std::string& id) const;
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
  bool _orderStanding = false;
  bool _relaxed = false;
  bool _teaching = false;
  bool _holdForTeaching = false;
  bool _orderMistake = false;
  float _sinceTap = 0.0F;
  TKMGameHudIngred* _hintButton = nullptr;
  // "GO" is due: set by the start delay's end, acted on in the same frame's step.
  bool _startPending = false;
  // The focus went (or the app left, or an overlay came) while the pause panel slid.
  bool _pauseAfterSlide = false;
  // The round was set up under an ad and waits for it to close before its countdown.
  bool _heldByOverlay = false;
  std::vector<platform::ScopedConnection> _links;
};

}  // namespace tolu::kitchen::mirel
