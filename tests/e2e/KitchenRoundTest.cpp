// Whole rounds in the kitchen, in-process: the game's own scenes and systems on the headless backend,
// from the built assets, played by the bot and by the test's own finger through pointer events only.
// The test keeps its own account of every round from what it sees: which button each release lands
// on, what the bubble showed when the customer arrived, which customer rose, when customers move,
// and it judges every tap by the order's rules itself. The round's tally, the clock, the level
// progress and the saved "gp.json" must agree with that account.

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "content/kitchen/GameScene.h"
#include "content/kitchen/KitchenAutoPlayer.h"
#include "core/NEngine.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudCustomer.h"
#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/game/TKMGamePause.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/game/ToluCookHudTimer.h"
#include "platform/base/Services.h"
#include "platform/app/AppEvents.h"
#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/HeadlessScene.h"

namespace {

namespace fs = std::filesystem;
using platform::InputEvent;
using platform::PointerPhase;
using platform::SceneObject;
using tolu::kitchen::TKOrderType;
using tolu::kitchen::TKProgressGameModeModel;
using tolu::kitchen::mirel::TKGameEndingModel;
using tolu::kitchen::mirel::TKMCustomer;
using tolu::kitchen::mirel::TKMGameController;
using tolu::kitchen::mirel::TKMGameHudIngred;
using tolu::kitchen::mirel::TKMSystem;

constexpr float kDt = platform::App::kHeadlessDt;
constexpr int kFinger = 0;  // the test's own taps are a finger's; the bot uses the mouse
constexpr TKOrderType kParts[] = {TKOrderType::Food, TKOrderType::Drink, TKOrderType::Side};

int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kDt)); }

// The screen point (pixels, y up) at the centre of a UI object, through its canvas' camera.
platform::Vec2 ScreenCentre(const SceneObject& obj) {
  const auto corners = platform::RectTransform::Of(const_cast<SceneObject&>(obj)).GetWorldCorners();
  const platform::Vec3 centre = (corners[0] + corners[2]) * 0.5F;
  const platform::Canvas* canvas = platform::Canvas::RootOf(obj);
  const platform::Camera* camera = canvas != nullptr ? canvas->EffectiveCamera() : platform::Camera::Main();
  const platform::Vec3 screen = camera->WorldToScreenPoint(centre);
  return {screen.x, screen.y};
}

// What the test saw of one round.
struct Account {
  // Releases on an ingredient button while an order stood (judged by the test), those after the
  // customer began to leave (the round ignores them; the bot taps only while a customer waits, so
  // none comes while the next one walks in), and bot releases that hit no usable ingredient button.
  int accepted = 0;
  int refused = 0;
  int between = 0;
  int missed = 0;
  int served = 0;
  int lost = 0;
  // One coin per ingredient id of each order the test saw completed.
  int coins = 0;
  // The customers in the order they rose to the counter.
  std::vector<const TKMCustomer*> arrivals;
  // Frames from "GO" to the whistle: the clock certainly ran (nobody moved and nothing was paused at
  // both ends of the frame), certainly stood, or a customer started or stopped moving in it.
  int clockRunning = 0;
  int clockStill = 0;
  int clockEdge = 0;
  // Each different text of the clock's label after "GO", in order.
  std::vector<std::string> clockTexts;
  // At game over.
  bool over = false;
  TKGameEndingModel ending;
  TKProgressGameModeModel progressBefore;
  TKProgressGameModeModel progressAfter;
  int hudServed = 0;
  int hudCoins = 0;
};

// The order as the test follows it: what each part of the bubble showed on arrival, and how far the
// taps have got. Food and drink take their ingredients in order and start over on a wrong one; the
// side takes any of its ids; a finished part (or one not ordered) refuses everything.
struct OrderModel {
  struct Part {
    std::vector<std::string> ids;
    std::size_t next = 0;
    bool done = false;
  };
  std::map<TKOrderType, Part> parts;

  bool Judge(TKOrderType type, const std::string& id) {
    Part& p = parts[type];
    if (p.done) return false;
    if (type == TKOrderType::Side) {
      p.done = std::find(p.ids.begin(), p.ids.end(), id) != p.ids.end();
      return p.done;
    }
    if (p.ids[p.next] != id) {
      p.next = 0;
      return false;
    }
    p.done = ++p.next == p.ids.size();
    return true;
  }
  bool Complete() const {
    return std::all_of(parts.begin(), parts.end(), [](const auto& kv) { return kv.second.done; });
  }
  int Coins() const {
    int n = 0;
    for (const auto& [type, part] : parts) n += static_cast<int>(part.ids.size());
    return n;
  }
  // The id the test would tap next; "" when the order is complete.
  std::string Wanted(TKOrderType* type) const {
    for (TKOrderType t : kParts) {
      const Part& p = parts.at(t);
      if (!p.done) {
        *type = t;
        return p.ids[t == TKOrderType::Side ? 0 : p.next];
      }
    }
    return {};
  }
};

class KitchenRoundTest : public ::testing::Test {
 protected:
  // The test's own services (data folder, resources, random source, screen), dropped last.
  platform::Services services;

  void SetUp() override {
    test_support::UseBuiltAssets();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps runs of the same test (other build trees, a parallel ctest) apart.
    dataDir = fs::temp_directory_path() / ("lk-e2e-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    platform::DataFolder::SetOverride(dataDir);
    std::vector<std::string> errors;
    ASSERT_TRUE(game.LoadGameData(&errors)) << (errors.empty() ? "" : errors.front());
  }

  void TearDown() override { fs::remove_all(dataDir); }

  // Opens the app on a 1280 x 720 headless screen and loads the kitchen of cuisine; the bot plays
  // when autoplay is set. Every pointer event reaches the scene through the test's dispatcher.
  void Open(const std::string& cuisine, bool autoplay, float mistakes, std::uint64_t rounds) {
    platform::Random::Seed(20261224);
    auto owned = std::make_unique<platform::HeadlessBackend>();
    backend = owned.get();
    platform::AppSettings settings;
    settings.width = 1280;
    settings.height = 720;
    std::string error;
    ASSERT_TRUE(application.Open(std::move(owned), settings, &error)) << error;
    application.SetInputDispatcher([this](const InputEvent& e) { Deliver(e); });
    game.RegisterScenes(application.Scenes());
    app::GameLaunch launch;
    launch.cuisine = cuisine;
    launch.autoplay = autoplay;
    launch.mistakes = mistakes;
    launch.rounds = rounds;
    launch.injectPointer = [this](const InputEvent& e) {
      botLastPhase = e.phase;
      backend->Input().Push(e);
    };
    launch.quit = [this] { application.RequestQuit(); };
    game.SetLaunch(std::move(launch));
    sceneLoads = application.Scenes().OnSceneLoaded.Add([this](platform::Scene&) { reloaded = true; });
    ASSERT_TRUE(game.Start(application.Scenes(), content::kGameScene));
    Bind();
  }

  TKMSystem& System() const { return *nuvo::NEngine::Instance()->GetSystem<TKMSystem>(); }
  platform::Scene& ActiveScene() { return *application.Scenes().ActiveScene(); }

  // Finds the round's pieces in the scene loaded now and starts a new account.
  void Bind() {
    reloaded = false;
    SceneObject* obj = ActiveScene().Find("GameController");
    ASSERT_NE(obj, nullptr);
    controller = obj->GetComponent<TKMGameController>();
    SceneObject* botObj = ActiveScene().Find("AutoPlayer");
    bot = botObj != nullptr ? botObj->GetComponent<content::KitchenAutoPlayer>() : nullptr;
    accounts.emplace_back();
    order.reset();
    live = nullptr;
    moving.clear();
    wasStill = true;
    timedOut = false;
  }

  Account& Acc() { return accounts.back(); }

  // One frame of 1/60 s, then what the test sees of it.
  void Step() {
    application.PointerEvents().AdvanceTime(kDt);
    application.RunFrame(kDt);
    if (reloaded) Bind();  // the rounds runner loaded the kitchen again
    Observe();
  }
  void Run(float seconds) {
    for (int i = Frames(seconds); i > 0; --i) Step();
  }
  template <typename Pred>
  bool RunUntil(Pred done, float maxSeconds) {
    for (int i = Frames(maxSeconds); i > 0; --i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // Every event of a frame, oldest first, on its way to the scene. A release on an ingredient
  // button is judged here, before the scene sees it, against the order as the test follows it.
  void Deliver(const InputEvent& e) {
    if (e.phase == PointerPhase::Up && controller != nullptr) {
      SceneObject* pressed = application.PointerEvents().PressedObject(e.pointerId);
      auto* button = pressed != nullptr ? pressed->GetComponent<TKMGameHudIngred>() : nullptr;
      if (button == nullptr || !button->IsInitialised() || button->IsLocked) {
        if (e.pointerId != kFinger) ++Acc().missed;  // the bot only taps ingredients it may use
      } else if (!order || controller->IsGameOver.Value) {
        ++Acc().between;
      } else if (order->Judge(button->OrderType, button->Id)) {
        ++Acc().accepted;
        if (order->Complete()) {
          ++Acc().served;
          Acc().coins += order->Coins();
        }
      } else {
        ++Acc().refused;
      }
    }
    application.PointerEvents().Dispatch(e);
  }

  // After each frame: who arrived or left, whether the clock had to run, the clock's text, game over.
  void Observe() {
    Account& a = Acc();
    const TKMGameController& c = *controller;
    if (c.Engine() == nullptr) return;  // the scene's controllers start on its first frame
    // A departure: the customer at the counter starts moving again.
    if (live != nullptr && live->IsMoving()) {
      if (order && !order->Complete()) ++a.lost;
      order.reset();
      live = nullptr;
    }
    // An arrival: a customer stops moving at its place behind the counter; the bubble now shows its order.
    bool anyMoving = false;
    for (const TKMCustomer* customer : c.AllCustomers) {
      const bool now = customer->IsMoving();
      anyMoving = anyMoving || now;
      const float y = customer->Owner().GetTransform().LocalPosition().y;
      if (moving[customer] && !now && std::abs(y - customer->ShowY()) < 1e-4F) {
        a.arrivals.push_back(customer);
        live = customer;
        order.emplace();
        for (TKOrderType t : kParts) {
          const auto& ids = c.bubbleOrder->Handler(t)->CurOrders();
          order->parts[t] = {ids, 0, ids.empty()};
        }
      }
      moving[customer] = now;
    }
    const bool still = !c.IsGameStarted.Value || c.IsPausedState.Value || anyMoving || c.IsTimeOut();
    if (c.IsGameStarted.Value && !timedOut) {
      if (still && wasStill) {
        ++a.clockStill;
      } else if (!still && !wasStill) {
        ++a.clockRunning;
      } else {
        ++a.clockEdge;
      }
    }
    if (c.IsGameStarted.Value && !a.over) {
      const std::string& text = c.hudTimer->txtTimer->text;
      if (a.clockTexts.empty() || a.clockTexts.back() != text) a.clockTexts.push_back(text);
    }
    timedOut = c.IsTimeOut();
    wasStill = still;
    if (c.IsGameOver.Value && !a.over) {
      a.over = true;
      a.ending = c.EndingModel;
      a.progressAfter = c.CurMode().Progress();
      a.hudServed = c.hudCustomer->Cur();
      a.hudCoins = c.hudCoins->Cur();
    }
    if (!c.IsGameStarted.Value) a.progressBefore = c.CurMode().Progress();
  }

  // A finger tap (press, a frame, release at the same point, a frame) at the centre of a UI object.
  void Tap(const SceneObject& obj) {
    const platform::Vec2 at = ScreenCentre(obj);
    backend->InjectPointerDown(kFinger, at.x, at.y);
    Step();
    backend->InjectPointerUp(kFinger, at.x, at.y);
    Step();
  }
  TKMGameHudIngred* ButtonFor(const std::string& id, TKOrderType type) const {
    for (TKMGameHudIngred* b : controller->hudIngreds)
      if (b->IsInitialised() && b->Id == id && b->OrderType == type) return b;
    return nullptr;
  }

  // The patience bar drains in the given seconds from full instead of the cuisine's own speed.
  void SetPatience(float seconds) {
    auto* patience = controller->bubbleOrder->hudPatience;
    auto options = patience->Options();
    options.Speed = 1.0F / seconds;
    patience->Init(*controller, options);
  }

  // The bot holds off after a finished tap, so no press is left open.
  void StopBot() {
    ASSERT_TRUE(RunUntil([this] { return botLastPhase == PointerPhase::Up; }, 1.0F));
    bot->SetEnabled(false);
  }

  // The cuisine's saved record in "gp.json".
  nlohmann::json SavedRecord(const std::string& cuisine) const {
    std::ifstream in(dataDir / TKMSystem::GameProgressPath);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("modes")) return {};
    for (const auto& mode : doc["modes"])
      if (mode.value("id", "") == cuisine) return mode;
    return {};
  }

  fs::path dataDir;
  app::GameContext game;  // before the app, whose scene builders refer to it
  platform::App application;
  platform::HeadlessBackend* backend = nullptr;
  TKMGameController* controller = nullptr;
  content::KitchenAutoPlayer* bot = nullptr;
  PointerPhase botLastPhase = PointerPhase::Up;
  std::vector<Account> accounts;
  std::optional<OrderModel> order;
  const TKMCustomer* live = nullptr;
  std::map<const TKMCustomer*, bool> moving;
  bool wasStill = true;
  bool timedOut = false;
  bool reloaded = false;
  platform::ScopedConnection sceneLoads;
};

// The tally of a finished round against what the test saw, and the level progress it added.
void ExpectTallyMatches(const Account& a, const TKMGameController& c, int extraCoins, int perfectBonus) {
  ASSERT_TRUE(a.over);
  const TKGameEndingModel& e = a.ending;
  EXPECT_EQ(a.missed, 0) << "every bot tap lands on the button it meant";
  EXPECT_EQ(e.IngredUsed, a.accepted);
  EXPECT_EQ(e.IngredWasted, a.refused);
  EXPECT_EQ(e.DeltaProgress, a.served);
  EXPECT_EQ(e.CustLeft, a.lost);
  EXPECT_EQ(e.Coins, a.coins);
  EXPECT_EQ(e.Tips, a.served * extraCoins);
  EXPECT_EQ(e.PerfectBonus, a.refused == 0 && a.lost == 0 ? perfectBonus : 0);
  EXPECT_EQ(a.hudServed, a.served);
  EXPECT_EQ(a.hudCoins, a.coins + a.served * extraCoins);
  // Every customer who came was served or left, and the round ended after the last had gone.
  EXPECT_EQ(static_cast<int>(a.arrivals.size()), a.served + a.lost);
  for (std::size_t i = 1; i < a.arrivals.size(); ++i)
    EXPECT_NE(a.arrivals[i], a.arrivals[i - 1]) << "customer " << i << " came twice in a row";
  EXPECT_EQ(static_cast<int>(c.AllCustomers.size()), c.maxCustomer);

  // The progress before the round is in the tally; the system holds it with the served customers added.
  EXPECT_EQ(e.CurLevelIdx, a.progressBefore.lvl);
  EXPECT_EQ(e.CurProgress, a.progressBefore.curLvlProgress);
  EXPECT_EQ(e.MaxProgress, a.progressBefore.maxLvlProgress);
  TKProgressGameModeModel expected = a.progressBefore;
  expected.AddLevelProgress(a.served, c.CurMode().Origin());
  EXPECT_EQ(a.progressAfter.lvl, expected.lvl);
  EXPECT_EQ(a.progressAfter.curLvlProgress, expected.curLvlProgress);
  EXPECT_EQ(a.progressAfter.maxLvlProgress, expected.maxLvlProgress);
  // A level gained announces the next ingredient that level makes available, once.
  const auto* next = expected.lvl > a.progressBefore.lvl
                         ? c.CurMode().Origin().GetNextUnlockedIngred(expected.lvl, a.progressBefore.unlockedIngreds)
                         : nullptr;
  if (next != nullptr) expected.unlockedIngreds.push_back(next->id);
  EXPECT_EQ(a.progressAfter.unlockedIngreds, expected.unlockedIngreds);
  EXPECT_EQ(e.UnlockedIngredId, next != nullptr ? next->id : "");
}

// The clock of a round of `seconds`: from "GO" to the whistle it ran in exactly seconds / dt frames,
// every one of them a frame in which nobody walked and nothing was paused. Frame by frame its label
// read every whole second from `seconds` down to 1, then "CLOSED" (the last tick writes 0 and the
// whistle replaces it at once).
void ExpectClockRanOnlyWhileNobodyMoved(const Account& a, int seconds) {
  const int ticks = Frames(static_cast<float>(seconds));
  EXPECT_LE(a.clockRunning, ticks + 1) << "the clock stood while nobody moved";
  EXPECT_GE(a.clockRunning + a.clockEdge, ticks) << "the clock ran while a customer walked";
  std::vector<std::string> expected;
  for (int s = seconds; s >= 1; --s) expected.push_back(std::to_string(s));
  expected.push_back(tolu::ToluCookHudTimer::ClosedText);
  EXPECT_EQ(a.clockTexts, expected) << ::testing::PrintToString(std::vector<std::string>(
      a.clockTexts.end() - std::min<std::ptrdiff_t>(4, std::ssize(a.clockTexts)), a.clockTexts.end()));
}

// One row: a cuisine played by the bot with a share of wrong taps, optionally with customers whose
// patience lasts only so many seconds, with the "coins" upgrade at a level, for a number of rounds.
struct RoundCase {
  const char* cuisine;
  float mistakes;
  float patienceSeconds;  // 0: the cuisine's own
  int coinsLevel;
  std::uint64_t rounds;
  // What the row is for: a perfect round, wasted taps, lost customers.
  bool perfect;
  bool wastes;
  bool loses;
};

void PrintTo(const RoundCase& row, std::ostream* os) { *os << row.cuisine << " with " << row.mistakes << " wrong"; }

const RoundCase kRounds[] = {
    // Nothing wasted, nobody left: the perfect bonus; two rounds in a row add up their progress.
    {"american", 0.0F, 0.0F, 0, 2, true, false, false},
    // Wrong taps; a tip of 3 per customer.
    {"chinese", 0.25F, 0.0F, 2, 1, false, true, false},
    // Wrong taps and impatient customers.
    {"japanese", 0.3F, 4.0F, 0, 1, false, true, true},
    // No wrong tap, but customers too impatient for the longer orders: no bonus either.
    {"mexican", 0.0F, 2.0F, 1, 1, false, false, true},
};

class KitchenCuisineRoundTest : public KitchenRoundTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(KitchenCuisineRoundTest, WholeRoundsByPointerEventsTallyWhatHappened) {
  const RoundCase& row = GetParam();
  Open(row.cuisine, true, row.mistakes, row.rounds);
  ASSERT_NE(bot, nullptr);
  TKMSystem& sys = System();
  ASSERT_EQ(sys.CurMode().Origin().id, row.cuisine);
  for (int i = 0; i < row.coinsLevel; ++i) {
    sys.ChangeCoins(1000, false);
    ASSERT_TRUE(sys.TryLevelUp("coins"));
  }
  const auto& origin = sys.CurMode().Origin();

  std::uint64_t played = 0;
  while (played < row.rounds) {
    Step();  // the scene's controllers start on the first frame
    if (row.patienceSeconds > 0.0F) SetPatience(row.patienceSeconds);
    const TKProgressGameModeModel& progress = sys.CurMode().Progress();
    const int extraCoins = progress.GetExtraCoins(origin);
    const int perfectBonus = progress.GetPerfectBonus(origin);
    const int seconds = origin.duration + progress.GetExtraTime(origin);
    ASSERT_TRUE(RunUntil([this] { return Acc().over; }, 400.0F)) << "round " << played << " never ended";
    ++played;
    SCOPED_TRACE(std::string(row.cuisine) + " round " + std::to_string(played));
    const Account a = Acc();
    ExpectTallyMatches(a, *controller, extraCoins, perfectBonus);
    ExpectClockRanOnlyWhileNobodyMoved(a, seconds);
    EXPECT_EQ(a.ending.IsPerfect(), row.perfect);
    EXPECT_GT(a.served, 3);
    EXPECT_EQ(a.refused > 0, row.wastes);
    EXPECT_EQ(a.lost > 0, row.loses);
    // The progress is saved with the round's end.
    const nlohmann::json saved = SavedRecord(row.cuisine);
    ASSERT_FALSE(saved.is_null());
    EXPECT_EQ(saved.value("lvl", -1), a.progressAfter.lvl);
    EXPECT_EQ(saved.value("curLvlProgress", -1), a.progressAfter.curLvlProgress);
    EXPECT_EQ(saved.value("maxLvlProgress", -1), a.progressAfter.maxLvlProgress);
    if (played > 1) {
      const Account& before = accounts[accounts.size() - 2];
      EXPECT_EQ(a.progressBefore.curLvlProgress, before.progressAfter.curLvlProgress);
      EXPECT_EQ(a.progressBefore.lvl, before.progressAfter.lvl);
    }
    // The rounds runner starts the next round, or ends the run after the last, once the ending has
    // had time to bank the coins.
    if (played == row.rounds) {
      EXPECT_TRUE(RunUntil([this] { return application.QuitRequested(); }, 10.0F));
    } else {
      ASSERT_TRUE(RunUntil([&] { return accounts.size() == played + 1; }, 10.0F));
      EXPECT_FALSE(application.QuitRequested());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cuisines, KitchenCuisineRoundTest, ::testing::ValuesIn(kRounds),
                         [](const auto& param) { return std::string(param.param.cuisine); });

// Play again while an ad is up: the new round loads under it, holds its "READY" until the ad closes,
// then counts down and starts, with no pause panel on the way; a focus loss still pauses as ever.
TEST_F(KitchenRoundTest, ARoundStartedUnderAnAdCountsDownWhenItClosesWithoutThePausePanel) {
  platform::AppEvents::overlayUp = true;  // the interstitial the last round's "play again" asked for
  Open("american", false, 0.0F, 1);
  Run(4.0F);
  EXPECT_FALSE(controller->IsGameStarted.Value) << "no round under the ad";
  EXPECT_FALSE(controller->IsPausedState.Value);
  EXPECT_FALSE(controller->pause->Owner().ActiveSelf()) << "and no pause panel";

  platform::AppEvents::overlayUp = false;
  platform::AppEvents::OnOverlayChanged.Invoke(false);
  Step();
  EXPECT_FALSE(controller->IsGameStarted.Value) << "the countdown's READY first";
  ASSERT_TRUE(RunUntil([this] { return controller->IsGameStarted.Value; }, 3.0F));
  EXPECT_FALSE(controller->IsPausedState.Value);
  EXPECT_FALSE(controller->pause->Owner().ActiveSelf());

  backend->InjectFocusChanged(false);
  Step();
  EXPECT_TRUE(controller->IsPausedState.Value) << "a focus loss asks for the pause panel";
}

// The pause button and a focus loss both stop the clock and the customer's patience and open the pause
// panel; the bot does not tap meanwhile; the panel's resume button lets the round go on.
TEST_F(KitchenRoundTest, PauseButtonAndFocusLossStopTheClockAndThePatience) {
  Open("american", true, 0.0F, 1);
  SceneObject* pauseButton = ActiveScene().Find("Canvas/Hud/BtnPause");
  SceneObject* resumeButton = ActiveScene().Find("Canvas/Pause/Panel/BtnResume");
  ASSERT_NE(pauseButton, nullptr);
  ASSERT_NE(resumeButton, nullptr);
  const auto* patience = controller->bubbleOrder->hudPatience;
  auto waiting = [this] { return live != nullptr && !live->IsMoving() && controller->RemainingTime() < 55; };

  for (const char* how : {"pause button", "focus loss"}) {
    SCOPED_TRACE(how);
    ASSERT_TRUE(RunUntil(waiting, 30.0F));
    if (std::string(how) == "pause button") {
      Tap(*pauseButton);
    } else {
      backend->InjectFocusChanged(false);
      Step();
    }
    ASSERT_TRUE(controller->IsPausedState.Value);
    const int clock = controller->RemainingTime();
    const float fill = patience->CurFillAmount;
    Step();  // a bot tap pressed before the pause may still be released
    const int taps = accounts.back().accepted + accounts.back().refused;
    Run(3.0F);
    EXPECT_EQ(controller->RemainingTime(), clock);
    EXPECT_FLOAT_EQ(patience->CurFillAmount, fill);
    EXPECT_EQ(accounts.back().accepted + accounts.back().refused, taps) << "taps were judged while paused";
    if (std::string(how) == "focus loss") {
      backend->InjectFocusChanged(true);
      Run(1.0F);
      EXPECT_TRUE(controller->IsPausedState.Value) << "focus coming back does not resume by itself";
    }

    Tap(*resumeButton);
    ASSERT_TRUE(RunUntil([this] { return !controller->IsPausedState.Value; }, 2.0F));
    // Customers served quickly walk most of the time, and the clock waits for them.
    EXPECT_TRUE(RunUntil([&] { return controller->RemainingTime() < clock; }, 10.0F)) << "the clock runs again";
  }

  // Resume, and the focus goes while the panel still slides away: the round stays paused, panel open.
  ASSERT_TRUE(RunUntil(waiting, 30.0F));
  Tap(*pauseButton);
  ASSERT_TRUE(controller->IsPausedState.Value);
  Run(1.0F);
  Tap(*resumeButton);
  ASSERT_TRUE(controller->pause->IsAnimating());
  backend->InjectFocusChanged(false);
  Run(2.0F);
  EXPECT_TRUE(controller->IsPausedState.Value);
  EXPECT_TRUE(controller->pause->Owner().ActiveSelf());
  EXPECT_FALSE(controller->pause->IsAnimating());
  EXPECT_EQ(accounts.back().missed, 0);
}

// The time runs out while a customer waits: the round is not over; that customer is still served and
// pays; the round ends once it has gone, and nobody else comes.
TEST_F(KitchenRoundTest, TimeOutWhileACustomerWaitsStillServesAndPaysThatCustomer) {
  Open("american", true, 0.0F, 1);
  const TKMSystem& sys = System();
  const int extraCoins = sys.CurMode().Progress().GetExtraCoins(sys.CurMode().Origin());
  // Three seconds before the end the bot stops; the clock runs out while the next customer to stand
  // at the counter waits.
  ASSERT_TRUE(RunUntil([this] { return controller->IsGameStarted.Value && controller->RemainingTime() <= 3; }, 200.0F));
  StopBot();
  ASSERT_TRUE(RunUntil([this] { return controller->IsTimeOut(); }, 10.0F));
  const TKMCustomer* waiting = live;
  ASSERT_NE(waiting, nullptr);
  EXPECT_FALSE(waiting->IsMoving());
  EXPECT_EQ(controller->hudTimer->txtTimer->text, tolu::ToluCookHudTimer::ClosedText);
  Run(2.0F);
  EXPECT_FALSE(controller->IsGameOver.Value);
  EXPECT_EQ(live, waiting);
  EXPECT_EQ(controller->CurCustomer(), waiting);

  // The test's finger serves the order.
  const int servedBefore = controller->EndingModel.DeltaProgress;
  const int coinsBefore = controller->EndingModel.Coins;
  const int tipsBefore = controller->EndingModel.Tips;
  const int orderCoins = order->Coins();
  const std::size_t arrivals = Acc().arrivals.size();
  TKOrderType type{};
  for (std::string id = order->Wanted(&type); !id.empty(); id = order ? order->Wanted(&type) : "") {
    TKMGameHudIngred* button = ButtonFor(id, type);
    ASSERT_NE(button, nullptr) << id;
    Tap(button->Owner());
    ASSERT_FALSE(controller->IsGameOver.Value);
  }
  EXPECT_EQ(controller->EndingModel.DeltaProgress, servedBefore + 1);
  EXPECT_EQ(controller->EndingModel.Coins, coinsBefore + orderCoins);
  EXPECT_EQ(controller->EndingModel.Tips, tipsBefore + extraCoins);

  // Over only once the customer has sunk out of view: the linger and the sink.
  int frames = 0;
  while (!controller->IsGameOver.Value && frames < Frames(5.0F)) {
    EXPECT_TRUE(waiting->IsMoving());
    Step();
    ++frames;
  }
  ASSERT_TRUE(controller->IsGameOver.Value);
  EXPECT_NEAR(frames, Frames(TKMCustomer::kHideDelay + TKMCustomer::kMoveDuration), 3);
  EXPECT_FALSE(waiting->IsMoving());
  EXPECT_NEAR(waiting->Owner().GetTransform().LocalPosition().y, waiting->HideY(), 1e-4F);
  Run(1.0F);
  EXPECT_EQ(Acc().arrivals.size(), arrivals) << "nobody comes after the time is up";
  ExpectTallyMatches(Acc(), *controller, extraCoins, sys.CurMode().Progress().GetPerfectBonus(sys.CurMode().Origin()));
}

}  // namespace
