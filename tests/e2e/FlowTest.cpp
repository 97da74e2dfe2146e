// The whole game from a first start, in-process on the headless backend from the built assets, played
// by the test's finger through pointer events only: the splash, the menu, the select scene, a round
// of "american" in the kitchen, its ending and home to the select scene, an upgrade, a dress-up item,
// the coin shop's rewarded ad watched to its end and one closed early, the music and sound switches,
// and the reset question answered no and then yes. After each step the three saved documents on disk
// must say what the player did. Every step's screen is drawn into LK_RENDER_DIR/flow-<step>.png.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/TBQAdSystem.h"
#include "app/GameContext.h"
#include "content/SplashScene.h"
#include "content/kitchen/GameScene.h"
#include "content/menu/MenuScene.h"
#include "content/select/SelectScene.h"
#include "core/NEngine.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMEndingReceipt.h"
#include "kitchen/game/TKMEndingResult.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMGameEnding.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/ads/HouseAdView.h"
#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMMenuBtnPlay.h"
#include "scenes/TKMMenuController.h"
#include "scenes/TKMMenuTitle.h"
#include "scenes/TKMSelectCharacter.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectPanel.h"
#include "scenes/TKMSelectPanelTabDressUp.h"
#include "scenes/TKMSelectPanelTabDressUpItem.h"
#include "scenes/TKMSelectPanelTabProgressItem.h"
#include "shell/ToluParentalGate.h"
#include "shell/ToluConstants.h"
#include "shell/ToluIconMoreGames.h"
#include "scenes/panels/TKMParentsCorner.h"
#include "platform/os/LinkOpener.h"
#include "shell/ToluSceneLoader.h"
#include "scenes/panels/TBQSettingsBtnToggle.h"
#include "scenes/panels/TBQStoreAlert.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/TKMStore.h"
#include "support/HeadlessGame.h"
#include "support/KitchenFinger.h"
#include "support/TestLinks.h"
#include "tween/ToluResponsiveText.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::TKOrderType;
using tolu::kitchen::mirel::TKMGameController;
using tolu::kitchen::mirel::TKMGameEnding;
using tolu::kitchen::mirel::TKMGameHudIngred;
using tolu::kitchen::mirel::TKMSelectController;
using tolu::kitchen::mirel::TKMSettings;
using tolu::kitchen::mirel::TKMStore;
using tolu::kitchen::mirel::TKMSystem;

constexpr float kFlowDt = platform::App::kHeadlessDt;
constexpr int kFlowFinger = 0;
constexpr const char* kFlowCuisine = "american";
// The coin shop's reward for a watched ad.
constexpr int kFlowAdReward = 25;

int FlowFrames(float seconds) { return static_cast<int>(std::lround(seconds / kFlowDt)); }

class FlowTest : public test_support::HeadlessGameTest {
 protected:
  // Opens the app on a 1920 x 1080 headless screen that can be drawn, and loads the first scene of the
  // build, as the game starts. No bot plays: every tap is the test's.
  void Open() {
    OpenApp(1920, 1080, 20261224);
    game.RegisterScenes(application.Scenes());
    app::GameLaunch launch;
    launch.quit = [this] { application.RequestQuit(); };
    game.SetLaunch(std::move(launch));
    platform::LinkOpener::Reset();
    platform::LinkOpener::SetRecording(true);
    sceneLoads = application.Scenes().OnSceneLoaded.Add([this](platform::Scene&) { ++loads; });
    ASSERT_TRUE(game.Start(application.Scenes(), content::kSplashScene));
    ASSERT_EQ(ActiveScene().BuildIndex(), 0);
    Step();
    sys = nuvo::NEngine::Instance()->GetSystem<TKMSystem>();
    loader = nuvo::NEngine::Instance()->GetSystem<tolu::ToluSceneLoader>();
    store = nuvo::NEngine::Instance()->GetSystem<TKMStore>();
    ads = nuvo::NEngine::Instance()->GetSystem<nuvo::TBQAdSystem>();
    ASSERT_NE(sys, nullptr);
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(ads, nullptr);
  }

  platform::Scene& ActiveScene() { return *application.Scenes().ActiveScene(); }
  std::string Active() { return ActiveScene().Name(); }
  SceneObject* Find(const std::string& path) { return ActiveScene().Find(path); }

  void Step() {
    application.PointerEvents().AdvanceTime(kFlowDt);
    application.RunFrame(kFlowDt);
  }
  // The scene is name, its controllers have started and the loader's overlay has gone.
  bool Settled(const std::string& name) {
    return Active() == name && !loader->IsBusy() && !loader->canvasGroup->Owner().ActiveSelf();
  }

  // The screen point (pixels, y up) at the middle of a UI object, or of a sprite's bounds.
  static Vec2 ScreenPoint(const SceneObject& obj) {
    auto& o = const_cast<SceneObject&>(obj);
    if (auto* sr = o.GetComponent<platform::SpriteRenderer>())
      return platform::Camera::Main()->WorldToScreenPoint(sr->Bounds().center).XY();
    const auto corners = platform::RectTransform::Of(o).GetWorldCorners();
    const platform::Vec3 middle = (corners[0] + corners[2]) * 0.5F;
    const platform::Canvas* canvas = platform::Canvas::RootOf(o);
    const platform::Camera* camera = canvas != nullptr ? canvas->EffectiveCamera() : platform::Camera::Main();
    return camera != nullptr ? camera->WorldToScreenPoint(middle).XY() : middle.XY();
  }
  // A finger's press, a frame, its release at the same point, a frame.
  void TapScreen(Vec2 at) {
    backend->InjectPointerDown(kFlowFinger, at.x, at.y);
    Step();
    backend->InjectPointerUp(kFlowFinger, at.x, at.y);
    Step();
  }
  void Tap(const SceneObject& obj) { TapScreen(ScreenPoint(obj)); }
  // Taps the object at path in the active scene, then lets the answer play out.
  void Tap(const std::string& path, float settle = 0.5F) {
    SceneObject* obj = Find(path);
    ASSERT_NE(obj, nullptr) << path;
    Tap(*obj);
    Run(settle);
  }

  // A saved document as text ("" when missing), and parsed (null when missing or broken).
  std::string Text(const char* name) const {
    std::ifstream in(dataDir / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  json Doc(const char* name) const {
    const json doc = json::parse(Text(name), nullptr, false);
    return doc.is_discarded() ? json() : doc;
  }
  int SavedCoins() const { return Doc(TKMSystem::ProgressPath).value("c", -1); }
  // The cuisine's record in "gp.json".
  json SavedMode(const std::string& cuisine) const {
    const json doc = Doc(TKMSystem::GameProgressPath);
    if (doc.contains("modes"))
      for (const json& mode : doc["modes"])
        if (mode.value("id", "") == cuisine) return mode;
    return {};
  }
  static json Entry(const json& list, const std::string& id) {
    for (const json& e : list)
      if (e.value("id", "") == id) return e;
    return {};
  }

  // Draws the frame the game shows now into LK_RENDER_DIR/flow-<step>.png.
  void Shot(const std::string& step) { HeadlessGameTest::Shot(fs::path(LK_RENDER_DIR) / ("flow-" + step + ".png")); }

  TKMSelectController* SelectController() {
    SceneObject* obj = Find("SelectController");
    return obj != nullptr ? obj->GetComponent<TKMSelectController>() : nullptr;
  }
  // Waits for the select scene to settle with its controller started.
  void WaitForSelect() {
    ASSERT_TRUE(RunUntil([this] { return Settled(content::kSelectScene); }, 15.0F)) << Active();
    select = SelectController();
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(RunUntil([this] { return select->SceneStarter() != nullptr; }, 1.0F));
  }

  // A full-screen house ad open over the game, of the kind named by root ("HouseInterstitialAd",
  // "HouseRewardedAd"), or nullptr.
  platform::HouseAdView* OpenAd(const char* root) {
    SceneObject* obj = application.Scenes().PersistentScene().Find(root);
    return obj != nullptr ? obj->GetComponent<platform::HouseAdView>() : nullptr;
  }
  // Taps the ad's close button once it works and waits for the ad to go.
  void CloseAd(const char* root) {
    platform::HouseAdView* view = OpenAd(root);
    ASSERT_NE(view, nullptr) << root;
    ASSERT_TRUE(RunUntil([view] { return view->CanClose(); }, platform::HouseAdSettings::kMaxCloseDelay + 1.0F));
    Tap(*view->CloseButton());
    ASSERT_TRUE(RunUntil([&] { return OpenAd(root) == nullptr; }, 2.0F)) << root << " stays open";
  }

  // The parental gate's card when it is up, else nullptr.
  static tolu::ToluParentalGate* Gate() {
    tolu::ToluParentalGate* gate = tolu::ToluParentalGate::Instance();
    return gate != nullptr && gate->IsOpen() ? gate : nullptr;
  }
  // Answers the gate by tapping its keys as a grown-up reads them: the code, or with its last digit
  // wrong. Either way the card goes.
  void AnswerGateByTaps(bool right) {
    tolu::ToluParentalGate* gate = Gate();
    ASSERT_NE(gate, nullptr) << "no gate was asked";
    const auto code = gate->Code();
    for (std::size_t i = 0; i < code.size(); ++i) {
      const bool last = i + 1 == code.size();
      const int digit = last && !right ? (code[i] + 1) % tolu::ToluParentalGate::DigitCount : code[i];
      SceneObject* key = gate->view->Find("Board/Key" + std::to_string(gate->KeyOf(digit)));
      ASSERT_NE(key, nullptr);
      Tap(*key);
    }
    Run(0.2F);
    EXPECT_EQ(Gate(), nullptr);
  }
  // A button that leaves the game: its tap only asks the gate; the gate's close button and a wrong
  // answer open nothing; the right answer opens the link expected() names just before that tap.
  void LinkBehindTheGate(const SceneObject& button, const std::function<std::string()>& expected) {
    const std::size_t before = platform::LinkOpener::Recorded().size();
    Tap(button);
    ASSERT_NE(Gate(), nullptr) << button.Name() << " asked no gate";
    EXPECT_EQ(platform::LinkOpener::Recorded().size(), before) << "nothing opened before the answer";
    Tap(*Gate()->view->Find("Board/BtnClose"));
    EXPECT_EQ(Gate(), nullptr);
    Tap(button);
    ASSERT_NO_FATAL_FAILURE(AnswerGateByTaps(false));
    EXPECT_EQ(platform::LinkOpener::Recorded().size(), before) << "nothing opened after a wrong answer";
    const std::string url = expected();
    ASSERT_FALSE(url.empty());
    Tap(button);
    ASSERT_NO_FATAL_FAILURE(AnswerGateByTaps(true));
    ASSERT_EQ(platform::LinkOpener::Recorded().size(), before + 1);
    EXPECT_EQ(platform::LinkOpener::Recorded().back(), url);
  }

  // The round, played by the finger: whenever a customer waits at the counter, the ingredient the
  // bubble wants next, at a quick child's pace, until the round is over.
  void PlayRound(TKMGameController& round) {
    int frames = FlowFrames(400.0F);
    while (!round.IsGameOver.Value && frames-- > 0) {
      TKMGameHudIngred* button = test_support::RoundWaitsForTap(round) ? test_support::NextWantedButton(round) : nullptr;
      if (button == nullptr) {
        Step();
        continue;
      }
      Tap(button->Owner());
      Run(0.35F);
    }
    ASSERT_TRUE(round.IsGameOver.Value) << "the round did not end";
  }

  // ---- The steps, in the order a child plays them.

  // The splash, the menu's entrance, play, the select scene with the centred chef.
  void SplashMenuSelect() {
    // A first start writes a new player's three documents.
    EXPECT_EQ(Doc(TKMSystem::ProgressPath), json::parse(R"({"c":10})"));
    EXPECT_EQ(Doc(TKMSystem::SettingsPath), json::parse(R"({"isBgmOn":true,"isSfxOn":true})"));
    newPlayer = Doc(TKMSystem::GameProgressPath);
    ASSERT_TRUE(newPlayer.contains("modes"));
    ASSERT_EQ(newPlayer["modes"].size(), sys->BundleModes().size());
    for (std::size_t i = 0; i < sys->BundleModes().size(); ++i) {
      const auto& origin = sys->BundleModes()[i].Origin();
      const json& mode = newPlayer["modes"][i];
      SCOPED_TRACE(origin.id);
      EXPECT_EQ(mode.value("id", ""), origin.id);
      EXPECT_EQ(mode.value("isUnlocked", false), origin.unlockFee == 0);
      EXPECT_EQ(mode.value("lvl", -1), 0);
      EXPECT_EQ(mode.value("curLvlProgress", -1), 0);
      EXPECT_EQ(mode.value("maxLvlProgress", -1), origin.initLevelUp);
      for (const json& track : mode["levelUps"]) EXPECT_EQ(track.value("curLevel", -1), 0);
      for (const json& item : mode["accessories"]) EXPECT_FALSE(item.value("isUnlocked", true));
      EXPECT_EQ(mode["character"].value("accId", "?"), "");
    }
    Run(1.5F);
    Shot("1-splash");

    ASSERT_TRUE(RunUntil([this] { return Settled(content::kMenuScene); }, 20.0F)) << Active();
    SceneObject* play = Find("BtnPlay");
    ASSERT_NE(play, nullptr);
    auto* btnPlay = play->GetComponent<tolu::kitchen::mirel::TKMMenuBtnPlay>();
    ASSERT_TRUE(RunUntil([btnPlay] { return btnPlay->CanTap(); }, 10.0F));
    Run(0.5F);
    Shot("1-menu");
    // The menu's ways out of the game: rate us, and each promoted game of the more-games icon.
    SceneObject* rateUs = Find("Canvas/BtnRateUs");
    ASSERT_NE(rateUs, nullptr);
    ASSERT_NO_FATAL_FAILURE(LinkBehindTheGate(*rateUs, [] { return tolu::ToluConstants::RateUsUrl().Get(); }));
    SceneObject* moreGames = Find("Canvas/MoreGamesSlot/MoreGames");
    ASSERT_NE(moreGames, nullptr);
    auto* icon = moreGames->GetComponent<tolu::ToluIconMoreGames>();
    ASSERT_TRUE(RunUntil([icon] { return icon->icon->Owner().ActiveSelf() && !icon->IsMoving(); }, 5.0F));
    ASSERT_NO_FATAL_FAILURE(LinkBehindTheGate(icon->icon->Owner(), [icon] { return icon->CurModel()->Url(); }));
    EXPECT_EQ(Doc(TKMSystem::GameProgressPath), newPlayer);
    Tap("BtnPlay/Sprite", 0.0F);
    ASSERT_NO_FATAL_FAILURE(WaitForSelect());
    Run(0.5F);
    Shot("1-select");
    ASSERT_NE(select->CurCharacter(), nullptr);
    EXPECT_EQ(select->CurCharacter()->Id, kFlowCuisine);
    EXPECT_TRUE(select->CurCharacter()->IsUnlocked);
    EXPECT_EQ(Doc(TKMSystem::GameProgressPath), newPlayer) << "nothing changed on the way";
  }

  // The centred chef, the round, the ending's OK and home, and back in the select scene.
  void RoundAndBack() {
    const int before = sys->Coins();
    const platform::Vec3 chest = select->CurCharacter()->GetTransform().Position() + platform::Vec3{0.0F, 0.8F, 0.0F};
    TapScreen(select->renderCamera->WorldToScreenPoint(chest).XY());
    ASSERT_TRUE(RunUntil([this] { return Settled(content::kGameScene); }, 15.0F)) << Active();
    SceneObject* obj = Find("GameController");
    ASSERT_NE(obj, nullptr);
    auto* round = obj->GetComponent<TKMGameController>();
    ASSERT_EQ(round->CurModeId(), kFlowCuisine);
    ASSERT_TRUE(RunUntil([round] { return round->IsGameStarted.Value; }, 10.0F));
    Run(3.0F);
    Shot("2-round");
    // The pause panel's more games, behind the gate; the round stays paused until resumed.
    Tap("Canvas/Hud/BtnPause");
    ASSERT_TRUE(round->IsPausedState.Value);
    SceneObject* pauseMore = Find("Canvas/Pause/Panel/BtnMoreGames");
    ASSERT_NE(pauseMore, nullptr);
    ASSERT_NO_FATAL_FAILURE(LinkBehindTheGate(*pauseMore, [] { return tolu::ToluConstants::MoreGamesUrl().Get(); }));
    EXPECT_TRUE(round->IsPausedState.Value);
    Tap("Canvas/Pause/Panel/BtnResume");
    ASSERT_TRUE(RunUntil([round] { return !round->IsPausedState.Value; }, 2.0F));
    ASSERT_NO_FATAL_FAILURE(PlayRound(*round));
    // Customers take turns at random: over a whole round every one of them comes to the counter.
    for (const auto* customer : round->AllCustomers) EXPECT_GT(customer->Likes, 0) << "a customer never came";

    SceneObject* endingObj = Find("Canvas/Ending");
    ASSERT_NE(endingObj, nullptr);
    auto* ending = endingObj->GetComponent<TKMGameEnding>();
    ASSERT_NE(ending, nullptr);
    const int total = round->EndingModel.TotalCoins();
    const int served = round->EndingModel.DeltaProgress;
    const std::string unlocked = round->EndingModel.UnlockedIngredId;
    EXPECT_GT(total, 0);
    ASSERT_TRUE(RunUntil([ending] { return ending->IsCounted(); }, 30.0F));
    EXPECT_EQ(sys->Coins(), before + total);
    EXPECT_EQ(SavedCoins(), before + total);
    Run(0.5F);
    Shot("2-receipt");

    Tap(ending->receipt->btnOk->Owner());
    ASSERT_TRUE(RunUntil([ending] { return ending->result->btnOk->Owner().ActiveSelf(); }, 10.0F));
    Run(1.0F);
    Shot("2-result");
    // A new level announces its ingredient first (OK), and then home is offered beside it.
    if (!unlocked.empty()) {
      Tap(ending->result->btnOk->Owner());
      Run(1.0F);
    }
    ASSERT_TRUE(RunUntil([ending] { return ending->btnHome->ActiveInHierarchy(); }, 10.0F));
    Run(0.5F);
    Shot("2-home");
    Tap(*ending->btnHome);
    // Leaving asks for an interstitial, which the player closes over the select scene.
    ASSERT_NO_FATAL_FAILURE(WaitForSelect());
    if (OpenAd("HouseInterstitialAd") != nullptr) {
      Shot("2-interstitial");
      ASSERT_NO_FATAL_FAILURE(CloseAd("HouseInterstitialAd"));
    }
    Run(0.5F);
    Shot("2-back");

    EXPECT_EQ(sys->PlayCounter(), 1);
    EXPECT_EQ(sys->Coins(), before + total);
    EXPECT_EQ(SavedCoins(), before + total) << "banked once";
    // The round's served customers went into the cuisine's level, saved on leaving.
    const json mode = SavedMode(kFlowCuisine);
    ASSERT_FALSE(mode.is_null());
    const int need = sys->CurMode().Origin().initLevelUp;
    EXPECT_EQ(mode.value("curLvlProgress", -1) + need * mode.value("lvl", -1), served);
    EXPECT_EQ(mode.value("lvl", -1), served >= need ? 1 : 0);
    if (!unlocked.empty()) {
      EXPECT_EQ(mode["unlockedIngreds"], json::array({unlocked}));
    }
    EXPECT_EQ(select->CurCharacter()->Id, kFlowCuisine) << "the cuisine just played stays centred";
  }

  // The progress tab: the next level of the "coins" track.
  void BuyUpgrade() {
    const auto* levels = sys->CurMode().Origin().GetLevelUpItems("coins");
    ASSERT_TRUE(levels != nullptr && levels->size() > 1);
    const int fee = (*levels)[1].fee;
    const int before = sys->Coins();
    ASSERT_GE(before, fee) << "the round earned too little to buy";
    const json kept = SavedMode(kFlowCuisine);
    Tap("Canvas/Panel/TabProgress/Track_coins/BtnBuy");
    EXPECT_EQ(sys->Coins(), before - fee);
    EXPECT_EQ(SavedCoins(), before - fee);
    json mode = SavedMode(kFlowCuisine);
    EXPECT_EQ(Entry(mode["levelUps"], "coins").value("curLevel", -1), 1);
    EXPECT_EQ(Entry(mode["levelUps"], "perfect").value("curLevel", -1), 0);
    // Nothing else of the cuisine changed.
    mode["levelUps"] = kept["levelUps"];
    EXPECT_EQ(mode, kept);
    SceneObject* lvl = Find("Canvas/Panel/TabProgress/Track_coins/Lvl");
    ASSERT_NE(lvl, nullptr);
    EXPECT_EQ(lvl->GetComponent<platform::TextLabel>()->text, "LEVEL 2");
    Shot("3-upgrade");
  }

  // The dress-up tab: the first item bought, which the chef puts on; tapping it again does nothing.
  void BuyAndWear() {
    Tap("Canvas/Panel/TabBtnDressUp");
    SceneObject* tabObj = Find("Canvas/Panel/TabDressUp");
    ASSERT_NE(tabObj, nullptr);
    const auto& items = tabObj->GetComponent<tolu::kitchen::mirel::TKMSelectPanelTabDressUp>()->Items();
    ASSERT_FALSE(items.empty());
    const std::string id = items[0]->Id();
    const int fee = items[0]->Fee();
    const int before = sys->Coins();
    ASSERT_GE(before, fee);
    Tap(items[0]->Owner());
    Run(0.5F);
    EXPECT_EQ(sys->Coins(), before - fee);
    EXPECT_EQ(SavedCoins(), before - fee);
    const json mode = SavedMode(kFlowCuisine);
    EXPECT_TRUE(Entry(mode["accessories"], id).value("isUnlocked", false)) << mode.dump();
    EXPECT_EQ(mode["character"].value("accId", ""), id);
    EXPECT_FALSE(items[0]->IsLocked());
    EXPECT_TRUE(items[0]->IsWearing);
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(items[i]->IsWearing) << items[i]->Id();
    // The chef on the strip wears it.
    const auto& slots = select->CurCharacter()->Accessories();
    const bool shown = std::any_of(slots.begin(), slots.end(), [](const auto* slot) { return slot->Owner().ActiveSelf(); });
    EXPECT_TRUE(shown);
    Shot("4-dressup");

    const std::string saved = Text(TKMSystem::GameProgressPath);
    Tap(items[0]->Owner());
    Run(0.5F);
    EXPECT_EQ(sys->Coins(), before - fee) << "the worn item is not paid again";
    EXPECT_EQ(Text(TKMSystem::GameProgressPath), saved);
  }

  // The coin shop from the coin counter: an ad watched to its end, +25; one closed early, nothing.
  void CoinShopAds() {
    Tap("Canvas/Top/HudCoins", 0.0F);
    ASSERT_TRUE(RunUntil([this] { return store->IsVisible() && !store->IsAnimating(); }, 3.0F));
    SceneObject* watch = store->Owner().Find("CoinShop/PanelWatchAd/BtnWatch");
    ASSERT_NE(watch, nullptr);
    Shot("5-shop");

    const int before = sys->Coins();
    const std::string progress = Text(TKMSystem::GameProgressPath);
    const std::string switches = Text(TKMSystem::SettingsPath);
    ASSERT_TRUE(RunUntil([this] { return ads->IsRewardedReady(); }, 30.0F));
    Tap(*watch);
    platform::HouseAdView* view = OpenAd("HouseRewardedAd");
    ASSERT_NE(view, nullptr) << "the watch button opened no ad";
    Run(1.0F);
    Shot("5-ad");
    ASSERT_TRUE(RunUntil([&] { return sys->Coins() != before; }, 15.0F));
    EXPECT_EQ(sys->Coins(), before + kFlowAdReward);
    EXPECT_EQ(SavedCoins(), before + kFlowAdReward);
    ASSERT_NO_FATAL_FAILURE(CloseAd("HouseRewardedAd"));
    Run(1.0F);
    EXPECT_EQ(sys->Coins(), before + kFlowAdReward) << "granted once";

    // The next one closed as soon as it lets the player: nothing.
    const std::string saved = Text(TKMSystem::ProgressPath);
    ASSERT_TRUE(RunUntil([this] { return ads->IsRewardedReady(); }, 30.0F));
    Tap(*watch);
    view = OpenAd("HouseRewardedAd");
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(CloseAd("HouseRewardedAd"));
    Run(12.0F);  // past the time the ad would have granted its reward
    EXPECT_EQ(sys->Coins(), before + kFlowAdReward);
    EXPECT_EQ(Text(TKMSystem::ProgressPath), saved);
    EXPECT_FALSE(store->alert->Owner().ActiveSelf()) << "no message for an ad closed early";

    SceneObject* close = store->Owner().Find("CoinShop/Close/BtnClose");
    ASSERT_NE(close, nullptr);
    Tap(*close);
    ASSERT_TRUE(RunUntil([this] { return !store->IsVisible(); }, 3.0F));
    EXPECT_EQ(Active(), content::kSelectScene);
    EXPECT_EQ(Text(TKMSystem::GameProgressPath), progress);
    EXPECT_EQ(Text(TKMSystem::SettingsPath), switches);
  }

  // The settings panel: music off, then sound off, each saved at once.
  void SwitchesOff() {
    TKMSettings* settings = select->popSettings;
    ASSERT_NE(settings, nullptr);
    const std::string coins = Text(TKMSystem::ProgressPath);
    const std::string progress = Text(TKMSystem::GameProgressPath);
    Tap("Canvas/Top/BtnSettings", 0.0F);
    ASSERT_TRUE(RunUntil([settings] { return settings->Owner().ActiveSelf() && !settings->IsAnimating(); }, 3.0F));
    Tap(settings->btnBgm->Owner());
    Run(0.3F);
    EXPECT_FALSE(sys->IsBgmOn().Value);
    EXPECT_EQ(Doc(TKMSystem::SettingsPath), json::parse(R"({"isBgmOn":false,"isSfxOn":true})"));
    Tap(settings->btnSfx->Owner());
    Run(0.3F);
    EXPECT_FALSE(sys->IsSfxOn().Value);
    EXPECT_EQ(Doc(TKMSystem::SettingsPath), json::parse(R"({"isBgmOn":false,"isSfxOn":false})"));
    EXPECT_EQ(Text(TKMSystem::ProgressPath), coins);
    EXPECT_EQ(Text(TKMSystem::GameProgressPath), progress);
    Shot("6-settings");
  }

  // The parents' corner, behind the gate from the settings panel: its choices saved in prefs.json.
  void ParentsCorner() {
    TKMSettings* settings = select->popSettings;
    tolu::kitchen::mirel::TKMParentsCorner* corner = settings->parentsCorner;
    ASSERT_NE(corner, nullptr);
    const std::string coins = Text(TKMSystem::ProgressPath);
    const std::string progress = Text(TKMSystem::GameProgressPath);
    SceneObject* parents = settings->Owner().Find("Panel/BtnParents");
    ASSERT_NE(parents, nullptr);
    Tap(*parents);
    ASSERT_NO_FATAL_FAILURE(AnswerGateByTaps(false));
    EXPECT_FALSE(corner->IsOpen()) << "a wrong answer opens nothing";
    Tap(*parents);
    Shot("7-gate");
    ASSERT_NO_FATAL_FAILURE(AnswerGateByTaps(true));
    ASSERT_TRUE(corner->IsOpen());
    Run(0.3F);
    Shot("7-corner");
    SceneObject& board = *corner->Owner().Find("Panel");
    Tap(*board.Find("SwitchHouseAds"));
    Tap(*board.Find("SwitchRelaxed"));
    Tap(*board.Find("BtnConsentNo"));
    Run(0.3F);
    const json prefs = Doc("prefs.json");
    EXPECT_EQ(prefs.value("ads.house", true), false) << prefs.dump();
    EXPECT_EQ(prefs.value("play.relaxed", false), true);
    EXPECT_EQ(prefs.value("ads.consent", 0), 2);
    EXPECT_FALSE(ads->AdsAllowed());
    EXPECT_EQ(Text(TKMSystem::ProgressPath), coins);
    EXPECT_EQ(Text(TKMSystem::GameProgressPath), progress);
  }

  // The corner's reset: no changes nothing on disk; yes starts the progress over and restarts the
  // scene; the corner's choices stay.
  void ResetNoThenYes() {
    TKMSettings* settings = select->popSettings;
    SceneObject* reset = settings->parentsCorner->Owner().Find("Panel/BtnReset");
    ASSERT_NE(reset, nullptr);
    const std::string prefs = Text("prefs.json");
    SceneObject* notifObj = Find("Canvas/Notif");
    ASSERT_NE(notifObj, nullptr);
    auto* notif = notifObj->GetComponent<tolu::ToluCookNotif>();
    ASSERT_NE(notif, nullptr);
    auto asked = [notif] { return notif->IsVisible() && !notif->IsAnimating(); };
    const std::string coins = Text(TKMSystem::ProgressPath);
    const std::string progress = Text(TKMSystem::GameProgressPath);
    const std::string switches = Text(TKMSystem::SettingsPath);
    ASSERT_NE(Doc(TKMSystem::GameProgressPath), newPlayer);

    Tap(*reset);
    ASSERT_TRUE(RunUntil(asked, 2.0F));
    Shot("7-question");
    Tap(*notif->btnNo);
    ASSERT_TRUE(RunUntil([notif] { return !notif->IsVisible(); }, 1.0F));
    Run(1.0F);
    EXPECT_EQ(Text(TKMSystem::ProgressPath), coins);
    EXPECT_EQ(Text(TKMSystem::GameProgressPath), progress);
    EXPECT_EQ(Text(TKMSystem::SettingsPath), switches);
    EXPECT_EQ(Active(), content::kSelectScene);

    const int loadsBefore = loads;
    const int balance = sys->Coins();
    Tap(*reset);
    ASSERT_TRUE(RunUntil(asked, 2.0F));
    Tap(*notif->btnYes);
    ASSERT_TRUE(RunUntil([&] { return loads > loadsBefore; }, 5.0F)) << "the scene was not restarted";
    ASSERT_NO_FATAL_FAILURE(WaitForSelect());
    Run(0.5F);
    Shot("7-reset");
    EXPECT_EQ(loads, loadsBefore + 1);
    EXPECT_EQ(Doc(TKMSystem::GameProgressPath), newPlayer) << "a new player's progress";
    EXPECT_EQ(sys->Coins(), balance) << "the coins are kept";
    EXPECT_EQ(SavedCoins(), balance);
    EXPECT_EQ(Text(TKMSystem::SettingsPath), switches) << "the switches are kept";
    EXPECT_EQ(Text("prefs.json"), prefs) << "the corner's choices are kept";
    SceneObject* level = Find("Canvas/Top/Level/Text");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetComponent<platform::TextLabel>()->text, "LEVEL 1");
    EXPECT_EQ(select->CurCharacter()->Id, kFlowCuisine);
  }

  TKMSystem* sys = nullptr;
  tolu::ToluSceneLoader* loader = nullptr;
  TKMStore* store = nullptr;
  nuvo::TBQAdSystem* ads = nullptr;
  TKMSelectController* select = nullptr;
  // "gp.json" as a first start wrote it.
  json newPlayer;
  int loads = 0;
  platform::ScopedConnection sceneLoads;
};

TEST_F(FlowTest, AFirstStartPlayedThroughByTapsSavesEveryStep) {
  const test_support::TestLinks links;  // store pages, so that every way out of the game is tried
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(SplashMenuSelect());
  ASSERT_NO_FATAL_FAILURE(RoundAndBack());
  ASSERT_NO_FATAL_FAILURE(BuyUpgrade());
  ASSERT_NO_FATAL_FAILURE(BuyAndWear());
  ASSERT_NO_FATAL_FAILURE(CoinShopAds());
  ASSERT_NO_FATAL_FAILURE(SwitchesOff());
  ASSERT_NO_FATAL_FAILURE(ParentsCorner());
  ASSERT_NO_FATAL_FAILURE(ResetNoThenYes());
}

// The shipped links are empty until the game has real store pages: rate us, the more-games icons of
// the menu and of the ending and the pause panel's more games are not there at all, and the screens
// around them are drawn to flow-shipped-*.png.
TEST_F(FlowTest, WithTheShippedLinksNoButtonLeadsOutOfTheGame) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(RunUntil([this] { return Settled(content::kMenuScene); }, 20.0F)) << Active();
  Run(6.0F);  // long past the icon's entrance
  Shot("shipped-menu");
  SceneObject* rateUs = Find("Canvas/BtnRateUs");
  ASSERT_NE(rateUs, nullptr);
  EXPECT_FALSE(rateUs->ActiveInHierarchy());
  auto* menuIcon = Find("Canvas/MoreGamesSlot/MoreGames")->GetComponent<tolu::ToluIconMoreGames>();
  EXPECT_TRUE(menuIcon->models.empty());
  EXPECT_FALSE(menuIcon->icon->Owner().ActiveSelf());

  Tap("BtnPlay/Sprite", 0.0F);
  ASSERT_NO_FATAL_FAILURE(WaitForSelect());
  const platform::Vec3 chest = select->CurCharacter()->GetTransform().Position() + platform::Vec3{0.0F, 0.8F, 0.0F};
  TapScreen(select->renderCamera->WorldToScreenPoint(chest).XY());
  ASSERT_TRUE(RunUntil([this] { return Settled(content::kGameScene); }, 15.0F)) << Active();
  auto* round = Find("GameController")->GetComponent<TKMGameController>();
  ASSERT_TRUE(RunUntil([round] { return round->IsGameStarted.Value; }, 10.0F));
  Tap("Canvas/Hud/BtnPause");
  Run(1.0F);
  Shot("shipped-pause");
  SceneObject* pauseMore = Find("Canvas/Pause/Panel/BtnMoreGames");
  ASSERT_NE(pauseMore, nullptr);
  EXPECT_FALSE(pauseMore->ActiveInHierarchy());
  const float musicX = platform::RectTransform::Of(*Find("Canvas/Pause/Panel/BtnMusic")).AnchoredPosition().x;
  const float soundX = platform::RectTransform::Of(*Find("Canvas/Pause/Panel/BtnSound")).AnchoredPosition().x;
  EXPECT_FLOAT_EQ(musicX, -soundX) << "the two switches sit centred, with no gap where more games was";
  Tap("Canvas/Pause/Panel/BtnResume");
  ASSERT_TRUE(RunUntil([round] { return !round->IsPausedState.Value; }, 2.0F));
  ASSERT_NO_FATAL_FAILURE(PlayRound(*round));

  auto* ending = Find("Canvas/Ending")->GetComponent<TKMGameEnding>();
  ASSERT_TRUE(RunUntil([ending] { return ending->IsCounted(); }, 30.0F));
  Tap(ending->receipt->btnOk->Owner());
  if (!round->EndingModel.UnlockedIngredId.empty()) {
    ASSERT_TRUE(RunUntil([ending] { return ending->result->btnOk->Owner().ActiveSelf(); }, 10.0F));
    Run(1.0F);
    Tap(ending->result->btnOk->Owner());
  }
  ASSERT_TRUE(RunUntil([ending] { return ending->btnHome->ActiveInHierarchy(); }, 10.0F));
  Run(2.0F);
  Shot("shipped-ending");
  ASSERT_NE(ending->moreGames, nullptr);
  EXPECT_FALSE(ending->moreGames->icon->Owner().ActiveSelf());
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty());
}

// The splash fades into the menu behind the scene loader's overlay: the switch happens while the
// overlay covers the screen, and in every frame in which the menu shows through it the menu is whole
// (the settings panel closed, the coin counter at the player's coins) and its entrance under way by
// the time the overlay has gone.
TEST_F(FlowTest, TheSplashFadesIntoAMenuThatIsNeverSeenHalfBuilt) {
  ASSERT_NO_FATAL_FAILURE(Open());
  auto overlay = [this] {
    const platform::CanvasGroup* group = loader->canvasGroup;
    return group->Owner().ActiveInHierarchy() ? group->alpha : 0.0F;
  };
  int menuFrames = 0;
  for (int i = FlowFrames(10.0F); i > 0 && !Settled(content::kMenuScene); --i) {
    Step();
    if (Active() != content::kMenuScene) continue;
    auto* menu = Find("MenuController")->GetComponent<tolu::kitchen::mirel::TKMMenuController>();
    ASSERT_NE(menu, nullptr);
    if (menuFrames++ == 0) {
      EXPECT_FLOAT_EQ(overlay(), 1.0F) << "the menu's first frame is under the whole overlay: a fade, not a cut";
    }
    if (overlay() >= 1.0F) continue;
    SCOPED_TRACE("menu frame " + std::to_string(menuFrames));
    EXPECT_FALSE(menu->popSettings->Owner().ActiveInHierarchy()) << "no settings panel before it is opened";
    ASSERT_NE(menu->hudCoins->txt, nullptr);
    EXPECT_EQ(menu->hudCoins->txt->Text->text, std::to_string(sys->Coins()));
  }
  ASSERT_TRUE(Settled(content::kMenuScene)) << Active();
  auto* menu = Find("MenuController")->GetComponent<tolu::kitchen::mirel::TKMMenuController>();
  EXPECT_TRUE(menu->title->IsAnimating());
  EXPECT_LT(menu->title->GetTransform().Position().y, menu->title->StartPos().y) << "the title drops as the overlay goes";
}

}  // namespace
