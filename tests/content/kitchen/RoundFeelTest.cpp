// How the kitchen's round treats a child who plays alone, in the game's own kitchen scene on the
// headless backend, played by pointer events: the order's data runs one way (the tray has the last
// ingredient before it leaves), taps while a customer walks are ignored, relaxed play forgives a
// wrong ingredient and never loses a customer, and a new player is taught by the finger.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "content/kitchen/GameScene.h"
#include "kitchen/game/TBQGameTutorFinger.h"
#include "kitchen/game/TKGameTray.h"
#include "kitchen/game/TKGameTrayFood.h"
#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/game/TKMSystem.h"
#include "core/NEngine.h"
#include "platform/app/App.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/HeadlessGame.h"

namespace {

using tolu::kitchen::TKOrderType;
using tolu::kitchen::mirel::TKGameTrayFood;
using tolu::kitchen::mirel::TKMGameController;
using tolu::kitchen::mirel::TKMGameHudIngred;
using tolu::kitchen::mirel::TKMSystem;

class RoundFeelTest : public test_support::HeadlessGameTest {
 protected:
  // Opens the kitchen of the first cuisine for a player who has served `taught` orders while taught,
  // relaxed or not; with taught at 3 or more the player has learnt.
  // modes, when given, is the saved "modes" array of "gp.json".
  void Open(bool relaxed, int taught = 3, const std::string& modes = "[]") {
    std::ofstream(dataDir / "prefs.json") << R"({"ads.consent":1,"play.relaxed":)" << (relaxed ? "true" : "false")
                                           << "}";
    if (taught > 0 || modes != "[]")
      std::ofstream(dataDir / "gp.json") << R"({"modes":)" << modes << R"(,"taught":)" << taught << "}";
    OpenApp(1920, 1080, 7);
    game.RegisterScenes(application.Scenes());
    app::GameLaunch launch;
    launch.cuisine = "american";
    launch.rounds = 1;
    launch.quit = [] {};
    game.SetLaunch(std::move(launch));
    ASSERT_TRUE(game.Start(application.Scenes(), content::kGameScene));
    Run(2.0F / 60.0F);
    gc = application.Scenes().ActiveScene()->Find("GameController")->GetComponent<TKMGameController>();
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->IsRelaxed(), relaxed);
  }

  // Runs until a customer waits with the order shown.
  void WaitForOrder() { ASSERT_TRUE(RunUntil([&] { return gc->IsOrderStanding(); }, 20.0F)); }

  // What the bubble takes next, food first, as a player reads it; "" when the order is done.
  std::string Wanted() const {
    for (TKOrderType type : {TKOrderType::Food, TKOrderType::Drink, TKOrderType::Side}) {
      const auto* part = gc->bubbleOrder->Handler(type);
      if (part != nullptr && !part->NextWanted().empty()) return part->NextWanted();
    }
    return {};
  }
  TKMGameHudIngred& Button(const std::string& id) const {
    for (TKMGameHudIngred* b : gc->hudIngreds)
      if (b->IsInitialised() && b->Id == id) return *b;
    ADD_FAILURE() << "no button " << id;
    return *gc->hudIngreds.front();
  }
  // An unlocked ingredient the bubble does not want next.
  TKMGameHudIngred& WrongButton() const {
    const std::string want = Wanted();
    for (TKMGameHudIngred* b : gc->hudIngreds)
      if (b->IsInitialised() && !b->IsLocked && b->Id != want && b->OrderType == TKOrderType::Food &&
          b->Id != gc->CurOrder.food.front())
        return *b;
    ADD_FAILURE() << "no wrong button";
    return *gc->hudIngreds.front();
  }
  void TapIngred(const std::string& id) { Tap(Button(id).Owner()); }
  // Serves the standing order to the end.
  void Serve() {
    for (int i = 0; i < 20 && !Wanted().empty(); ++i) TapIngred(Wanted());
  }
  const TKGameTrayFood& TrayFood() const {
    return *dynamic_cast<const TKGameTrayFood*>(gc->tray->Handler(TKOrderType::Food));
  }

  TKMGameController* gc = nullptr;
};

TEST_F(RoundFeelTest, TheTapThatCompletesAnOrderIsOnTheTrayBeforeItLeaves) {
  Open(false);
  WaitForOrder();
  const std::vector<std::string> food = gc->CurOrder.food;
  std::string onTrayAtServe;
  int serves = 0;
  platform::ScopedConnection link = gc->tray->OnServe.Add([&] {
    ++serves;
    const auto* side = gc->tray->Handler(TKOrderType::Side);
    onTrayAtServe = side->LastPlaced() != nullptr && side->LastPlaced()->sprite ? side->LastPlaced()->sprite->Name() : "";
  });
  // The side last: its one tap completes the order.
  for (int i = 0; i < 20; ++i) {
    const auto* foodPart = gc->bubbleOrder->Handler(TKOrderType::Food);
    const auto* drinkPart = gc->bubbleOrder->Handler(TKOrderType::Drink);
    const std::string next = !foodPart->NextWanted().empty() ? foodPart->NextWanted() : drinkPart->NextWanted();
    if (next.empty()) break;
    TapIngred(next);
  }
  ASSERT_EQ(serves, 0);
  ASSERT_FALSE(gc->CurOrder.side.empty());
  TapIngred(gc->CurOrder.side);
  EXPECT_EQ(serves, 1) << "served even before the tray had slid all the way in";
  EXPECT_NE(onTrayAtServe.find(gc->CurOrder.side), std::string::npos) << "the side was on the tray as it left";
  EXPECT_EQ(gc->EndingModel.DeltaProgress, 1);
  EXPECT_EQ(TrayFood().ActiveItems().size(), food.size());
}

TEST_F(RoundFeelTest, TapsWhileACustomerWalksInOrOutChangeNothing) {
  Open(false);
  ASSERT_TRUE(RunUntil([&] { return gc->CurCustomer() != nullptr && gc->CurCustomer()->IsMoving(); }, 10.0F));
  ASSERT_FALSE(gc->IsOrderStanding());
  Tap(Button("bun_bottom").Owner());  // walking in: the bubble still stands hidden or at the last order
  EXPECT_EQ(gc->EndingModel.IngredUsed + gc->EndingModel.IngredWasted, 0);

  WaitForOrder();
  Serve();
  ASSERT_TRUE(gc->IsCustomerTransitioning());
  const auto before = gc->EndingModel;
  for (TKMGameHudIngred* b : gc->hudIngreds)
    if (b->IsInitialised() && !b->IsLocked) {
      Tap(b->Owner());  // walking out
      break;
    }
  EXPECT_EQ(gc->EndingModel.IngredUsed, before.IngredUsed);
  EXPECT_EQ(gc->EndingModel.IngredWasted, before.IngredWasted) << "no waste while the customer leaves";
}

// The same taps, right, right, wrong, and then what the bubble wants, under both rules.
struct WrongTapCase {
  const char* name;
  bool relaxed;
  std::size_t trayLayers;  // food layers on the tray afterwards
  std::size_t nextLayer;   // the food layer the bubble wants next
};

class RoundFeelRulesTest : public RoundFeelTest, public ::testing::WithParamInterface<WrongTapCase> {};

TEST_P(RoundFeelRulesTest, AWrongIngredientUnderEitherRule) {
  const WrongTapCase& c = GetParam();
  Open(c.relaxed);
  WaitForOrder();
  const std::vector<std::string> food = gc->CurOrder.food;
  ASSERT_GE(food.size(), 4U);
  TapIngred(food[0]);
  TapIngred(food[1]);
  Tap(WrongButton().Owner());
  EXPECT_EQ(gc->EndingModel.IngredWasted, 1);
  TapIngred(Wanted());
  EXPECT_EQ(TrayFood().ActiveItems().size(), c.trayLayers);
  EXPECT_EQ(Wanted(), food[c.nextLayer]);

  // Nobody taps for a long while: relaxed, the customer waits; otherwise the customer leaves.
  Run(90.0F);
  EXPECT_EQ(gc->EndingModel.CustLeft, c.relaxed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, RoundFeelRulesTest,
                         ::testing::Values(WrongTapCase{"Standard", false, 1, 1}, WrongTapCase{"Relaxed", true, 3, 3}),
                         [](const ::testing::TestParamInfo<WrongTapCase>& p) { return std::string(p.param.name); });

TEST_F(RoundFeelTest, ARelaxedRoundEndsAfterItsCustomersWhateverTheClock) {
  // Level 2 needs 8 (the level rule: 4 a level); 7 of them are there.
  Open(true, 3, R"([{"id":"american","isUnlocked":true,"lvl":1,"curLvlProgress":7,"maxLvlProgress":8}])");
  gc->relaxedCustomers = 2;
  for (int served = 0; served < 2; ++served) {
    WaitForOrder();
    EXPECT_FALSE(gc->IsGameOver.Value);
    Serve();
  }
  EXPECT_TRUE(RunUntil([&] { return gc->IsGameOver.Value; }, 10.0F));
  EXPECT_EQ(gc->EndingModel.DeltaProgress, 2);
  EXPECT_GT(gc->RemainingTime(), 0) << "the clock had time left";
  // The level went up: the ending's bar fills the rest against level 3's real need, 12.
  EXPECT_EQ(gc->EndingModel.MaxProgress, 8);
  EXPECT_EQ(gc->EndingModel.NextMaxProgress, 12);
}

TEST_F(RoundFeelTest, ANewPlayerIsShownEachIngredientAndTheClockWaitsForTheFirstTap) {
  Open(false, 0);
  ASSERT_TRUE(gc->IsTeaching());
  WaitForOrder();
  const int clock = gc->RemainingTime();
  Run(5.0F);
  EXPECT_EQ(gc->RemainingTime(), clock) << "the clock holds until the first right tap";
  EXPECT_TRUE(gc->IsHoldingForTeaching());

  // The finger points at the button of every layer in turn, which glows.
  auto* finger = application.Scenes().ActiveScene()->Find("Canvas/Tutorial/Finger");
  ASSERT_NE(finger, nullptr);
  for (int i = 0; i < 20 && !Wanted().empty(); ++i) {
    const std::string want = Wanted();
    ASSERT_NE(gc->HintButton(), nullptr) << want;
    EXPECT_EQ(gc->HintButton()->Id, want);
    EXPECT_TRUE(gc->HintButton()->IsGlowing());
    EXPECT_TRUE(finger->ActiveSelf());
    TapIngred(want);
    EXPECT_FALSE(gc->IsHoldingForTeaching());
  }
  EXPECT_EQ(gc->HintButton(), nullptr) << "no hint while the customer leaves";
  auto* sys = nuvo::NEngine::Instance()->GetSystem<TKMSystem>(true);
  EXPECT_EQ(sys->TaughtOrders(), 1);

  // A slip: the finger waits, then comes back after a few seconds without a tap.
  WaitForOrder();
  Tap(WrongButton().Owner());
  EXPECT_EQ(gc->HintButton(), nullptr);
  Run(gc->hintDelay + 0.2F);
  ASSERT_NE(gc->HintButton(), nullptr);
  EXPECT_EQ(gc->HintButton()->Id, Wanted());
  Serve();
  EXPECT_EQ(sys->TaughtOrders(), 1) << "an order with a slip teaches nothing more";
}

TEST_F(RoundFeelTest, APlayerWhoHasLearntSeesNoFingerAndTheClockRuns) {
  Open(false, 3);
  EXPECT_FALSE(gc->IsTeaching());
  WaitForOrder();
  const int clock = gc->RemainingTime();
  Run(8.0F);
  EXPECT_EQ(gc->HintButton(), nullptr);
  EXPECT_LT(gc->RemainingTime(), clock);
}

TEST_F(RoundFeelTest, TeachingStopsOnceEnoughOrdersWereServedRightAndAResetStartsItOver) {
  Open(false, 2);
  ASSERT_TRUE(gc->IsTeaching());
  WaitForOrder();
  Serve();
  auto* sys = nuvo::NEngine::Instance()->GetSystem<TKMSystem>(true);
  EXPECT_EQ(sys->TaughtOrders(), 3);
  WaitForOrder();
  EXPECT_FALSE(gc->IsTeaching());
  EXPECT_EQ(gc->HintButton(), nullptr);
  std::ifstream saved(dataDir / "gp.json");
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(R"("taught":3)"), std::string::npos) << text;
  sys->ResetGame();
  EXPECT_EQ(sys->TaughtOrders(), 0);
}

}  // namespace
