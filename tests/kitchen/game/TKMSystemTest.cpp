#include "kitchen/game/TKMSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Services.h"
#include "../rules/KitchenFixtures.h"
#include "core/NEngine.h"
#include "core/PersistentSerializer.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DataFolder.h"

namespace tolu::kitchen::mirel {
namespace {

namespace fs = std::filesystem;
using tolu::kitchen::testing::Cuisine;

// A file that cannot be opened reads as an empty string, so a missing document fails a comparison
// instead of throwing.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk when Write
// returns.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

// The game system alone in an engine, on a data folder of its own; "american" is free, "chinese"
// costs 30 coins.
class TKMSystemTest : public ::testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    static int counter = 0;
    _folder = fs::temp_directory_path() / ("lk-tkm-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    platform::DataFolder::SetOverride(_folder);
    auto config = std::make_shared<TKGameConfig>();
    config->gameModel.modes = {Cuisine("american"), Cuisine("chinese", 30)};
    _config = config;
  }
  void TearDown() override {
    _scenes.reset();
    fs::remove_all(_folder);
  }

  // Starts a run: the engine creates, initialises and starts the system.
  TKMSystem& Start() {
    _scenes = std::make_unique<platform::SceneManager>();
    _scenes->Register("Boot", 0, [this](platform::Scene& s) {
      // Reads _config anew on each start, which is how a test brings in a changed configuration
      // between two runs.
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {TKMSystem::Template(_config)};
    });
    _scenes->LoadSceneNow("Boot");
    return *nuvo::NEngine::Instance()->GetSystem<TKMSystem>();
  }
  // Ends the run and starts a new one on the same data folder.
  TKMSystem& Restart() {
    // Destroys the old scene manager before the new one is constructed; the assignment in Start
    // alone would build the second while the first still existed.
    _scenes.reset();
    return Start();
  }

  std::string Doc(const char* name) const { return Read(_folder / name); }

  // A run whose store stops reaching the disk after a given number of changes, as a process killed
  // at that moment leaves its data folder.
  class KilledAfter : public nuvo::PersistentSerializer {
   public:
    using PersistentSerializer::PersistentSerializer;
    int left = INT_MAX;  // changes that still reach the disk
    int made = 0;        // changes that did

   protected:
    bool WriteText(std::string_view path, std::string_view text, std::string* error) override {
      if (left <= 0) return true;
      --left;
      ++made;
      return PersistentSerializer::WriteText(path, text, error);
    }
    bool RemoveText(std::string_view path, std::string* error) override {
      if (left <= 0) return true;
      --left;
      ++made;
      return PersistentSerializer::RemoveText(path, error);
    }
  };
  TKMSystem& StartKillable(KilledAfter** store) {
    _scenes = std::make_unique<platform::SceneManager>();
    _scenes->Register("Boot", 0, [this, store](platform::Scene& s) {
      auto templ = platform::Template::Create("TKMSystem", [this, store](platform::SceneObject& root) {
        auto& system = root.AddComponent<TKMSystem>();
        system.gameConfig = _config;
        auto serializer = std::make_unique<KilledAfter>(_folder);
        *store = serializer.get();
        system.serializer = std::move(serializer);
      });
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {templ};
    });
    _scenes->LoadSceneNow("Boot");
    return *nuvo::NEngine::Instance()->GetSystem<TKMSystem>();
  }

  fs::path _folder;
  std::shared_ptr<const TKGameConfig> _config;
  std::unique_ptr<platform::SceneManager> _scenes;
};

TEST_F(TKMSystemTest, FirstStartWritesTheThreeDocumentsOfANewPlayer) {
  TKMSystem& game = Start();
  // No test code has saved anything yet, so the documents come from the start itself. The
  // comparison is on raw text: key order and spacing count.
  EXPECT_EQ(Doc("tkm.json"), R"({"c":10})");
  EXPECT_EQ(Doc("sts.json"), R"({"isBgmOn":true,"isSfxOn":true})");
  // The expected text is made from a fresh progress model over the same cuisines, so it follows
  // the configuration without a copy kept here.
  EXPECT_EQ(Doc("gp.json"), platform::ToJson(TKProgressGameModel(_config->Modes())));
  EXPECT_EQ(game.Coins(), 10);
  EXPECT_TRUE(game.IsBgmOn().Value);
  EXPECT_TRUE(game.IsSfxOn().Value);
  ASSERT_EQ(game.BundleModes().size(), 2U);
  EXPECT_EQ(game.BundleModes()[0].Origin().id, "american");
  EXPECT_TRUE(game.BundleModes()[0].Progress().isUnlocked);
  EXPECT_FALSE(game.BundleModes()[1].Progress().isUnlocked);
  EXPECT_EQ(game.PlayCounter(), 0);
}

TEST_F(TKMSystemTest, UnlockingPaysTheExactFeeOrChangesNothing) {
  TKMSystem& game = Start();
  int notified = -1;
  const platform::ScopedConnection link = game.OnCoinsChanged.Add([&](int coins) { notified = coins; });
  game.ChangeCoins(29 - game.Coins(), false);
  game.SaveProgress();
  const std::string coinsBefore = Doc("tkm.json");
  const std::string progressBefore = Doc("gp.json");
  EXPECT_FALSE(game.TryUnlockGameMode("chinese"));
  EXPECT_FALSE(game.TryUnlockGameMode("korean"));
  EXPECT_EQ(game.Coins(), 29);
  EXPECT_EQ(Doc("tkm.json"), coinsBefore);
  EXPECT_EQ(Doc("gp.json"), progressBefore);
  EXPECT_EQ(notified, -1);

  game.ChangeCoins(30 - game.Coins(), false);
  EXPECT_TRUE(game.TryUnlockGameMode("  Chinese "));
  EXPECT_EQ(game.Coins(), 0);
  EXPECT_EQ(notified, 0);
  TKMSystem& again = Restart();
  EXPECT_EQ(again.Coins(), 0);
  EXPECT_TRUE(again.BundleModes()[1].Progress().isUnlocked);
}

TEST_F(TKMSystemTest, LevelUpsBuyTheNextLevelUntilTheTop) {
  TKMSystem& game = Start();  // tracks of three levels, level k costs 10 × k
  game.ChangeCoins(100 - game.Coins(), false);
  EXPECT_FALSE(game.TryLevelUp("speed"));
  EXPECT_TRUE(game.TryLevelUp("COINS"));
  EXPECT_EQ(game.Coins(), 90);
  game.ChangeCoins(19 - game.Coins(), false);
  EXPECT_FALSE(game.TryLevelUp("coins")) << "level 2 costs 20";
  EXPECT_EQ(game.Coins(), 19);
  game.ChangeCoins(20 - game.Coins(), false);
  EXPECT_TRUE(game.TryLevelUp("coins"));
  EXPECT_EQ(game.Coins(), 0);
  game.ChangeCoins(100 - game.Coins(), false);
  EXPECT_FALSE(game.TryLevelUp("coins")) << "already at the top level";
  EXPECT_EQ(game.Coins(), 100);
  EXPECT_EQ(game.CurMode().Progress().GetLevelUpModel("coins")->curLevel, 2);
  EXPECT_EQ(Restart().CurMode().Progress().GetLevelUpModel("coins")->curLevel, 2);
}

TEST_F(TKMSystemTest, ADressUpItemIsBoughtOnceAndWorn) {
  TKMSystem& game = Start();  // "cap" and "glasses", 5 coins each
  game.ChangeCoins(4 - game.Coins(), false);
  EXPECT_FALSE(game.TryPurchaseDressUpItem("cap"));
  EXPECT_FALSE(game.TryPurchaseDressUpItem("crown"));
  EXPECT_EQ(game.CurMode().Progress().character.accId, "");

  game.ChangeCoins(12 - game.Coins(), false);
  EXPECT_TRUE(game.TryPurchaseDressUpItem("cap"));
  EXPECT_EQ(game.Coins(), 7);
  EXPECT_TRUE(game.CurMode().Progress().accessories[0].isUnlocked);
  EXPECT_EQ(game.CurMode().Progress().character.accId, "cap");
  EXPECT_TRUE(game.TryPurchaseDressUpItem("glasses"));
  EXPECT_EQ(game.Coins(), 2);
  // Owned already: put on again, not paid for again.
  EXPECT_TRUE(game.TryPurchaseDressUpItem("cap"));
  EXPECT_EQ(game.Coins(), 2);

  TKMSystem& again = Restart();
  EXPECT_EQ(again.CurMode().Progress().character.accId, "cap");
  EXPECT_EQ(again.Coins(), 2);
}

TEST_F(TKMSystemTest, LevelProgressAnnouncesTheIngredientANewLevelBrings) {
  // Only lettuce (level 1) and tomato (level 2) come later; 5 customers reach level 1, 10 more level 2.
  auto config = std::make_shared<TKGameConfig>(*_config);
  // Moving the other ingredients to level 0 leaves one newcomer each for levels 1 and 2, so the id
  // returned is never in question.
  for (TKIngredModel& ingred : config->gameModel.modes[0].ingreds)
    if (ingred.id != "lettuce" && ingred.id != "tomato") ingred.lvlToUnlock = 0;
  _config = config;
  TKMSystem& game = Start();
  // Worked through: 3 is short of the 5 needed, 3 + 2 reaches level 1, then 12 covers the 10 for
  // level 2 and leaves 2.
  EXPECT_EQ(game.AddCurLvlProgress(3), "");
  EXPECT_EQ(game.AddCurLvlProgress(2), "lettuce");
  EXPECT_EQ(game.AddCurLvlProgress(12), "tomato");
  EXPECT_EQ(game.CurMode().Progress().lvl, 2);
  EXPECT_EQ(game.CurMode().Progress().curLvlProgress, 2) << "the remainder is carried";
  // Level 3 brings nothing new: the level still counts.
  EXPECT_EQ(game.AddCurLvlProgress(100), "");
  // One call gains one level here, although 100 customers came on top of the 2 carried.
  EXPECT_EQ(game.CurMode().Progress().lvl, 3);
  EXPECT_EQ(game.CurMode().Progress().unlockedIngreds, (std::vector<std::string>{"lettuce", "tomato"}));

  EXPECT_EQ(game.OnGameDone(), 1);
  EXPECT_EQ(game.OnGameDone(), 2);
  TKMSystem& again = Restart();
  EXPECT_EQ(again.CurMode().Progress().lvl, 3);
  // The play counter belongs to the run and starts at 0 again, while the level was saved.
  EXPECT_EQ(again.PlayCounter(), 0);
}

TEST_F(TKMSystemTest, ResetStartsOverButKeepsTheCoinsAndTheSettings) {
  TKMSystem& game = Start();
  game.ChangeCoins(100 - game.Coins(), false);
  ASSERT_TRUE(game.TryUnlockGameMode("chinese"));
  game.CurModeIdx = 1;
  ASSERT_EQ(game.AddCurLvlProgress(5), "lettuce");
  game.IsSfxOn().Next(false);
  game.SaveSettings();

  game.ResetGame();
  EXPECT_EQ(game.Coins(), 70);
  EXPECT_EQ(game.CurModeIdx, 1);
  EXPECT_FALSE(game.CurMode().Progress().isUnlocked);
  EXPECT_EQ(game.CurMode().Progress().lvl, 0);
  EXPECT_EQ(Doc("gp.json"), platform::ToJson(TKProgressGameModel(_config->Modes())));
  EXPECT_EQ(Doc("tkm.json"), R"({"c":70})");
  EXPECT_EQ(Doc("sts.json"), R"({"isBgmOn":true,"isSfxOn":false})");
}

TEST_F(TKMSystemTest, SwitchesReachTheSettingsAndAreSavedWhenAsked) {
  TKMSystem& game = Start();
  game.IsBgmOn().Next(false);
  // The switch changes the settings in memory at once; the file lags behind until SaveSettings.
  EXPECT_FALSE(game.Settings().isBgmOn);
  EXPECT_EQ(Doc("sts.json"), R"({"isBgmOn":true,"isSfxOn":true})") << "switching does not save";
  game.SaveSettings();
  EXPECT_FALSE(Restart().IsBgmOn().Value);
}

TEST_F(TKMSystemTest, DamagedDocumentsAreKeptAsideAndANewPlayersRecordTakesOver) {
  struct Case {
    const char* name;
    const char* coins;  // "tkm.json"
    int expected;
  };
  const Case cases[] = {
      {"negative coins", R"({"c":-5})", 10},
      {"enormous coins", R"({"c":99999999999})", 10},
      {"truncated", R"({"c":4)", 10},
      {"wrong type", R"({"c":"lots"})", 10},
      {"sound", R"({"c":4})", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's system has to be gone before its folder is wiped, and the damaged text
    // must be in place before Start, which loads it.
    _scenes.reset();
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    Write(_folder / "tkm.json", c.coins);
    EXPECT_EQ(Start().Coins(), c.expected);
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(_folder)) {
      const std::string name = entry.path().filename().string();
      // Looks for the original text under another name, leaving out the live tkm.json, which in
      // the sound case holds that same text.
      if (name != "tkm.json" && name.starts_with("tkm") && Read(entry.path()) == c.coins) ++kept;
    }
    // The expected 10 doubles as the mark of a damaged document, so a sound case must use some
    // other balance.
    EXPECT_EQ(kept, c.expected == 10 ? 1U : 0U) << "the unreadable document is kept under a new name";
  }
}

TEST_F(TKMSystemTest, ProgressFromAnotherConfigurationIsReconciledByCuisine) {
  TKMSystem& started = Start();
  started.ChangeCoins(50 - started.Coins(), false);
  ASSERT_TRUE(nuvo::NEngine::Instance()->GetSystem<TKMSystem>()->TryUnlockGameMode("chinese"));
  // The next version adds a cuisine in front and drops nothing.
  auto config = std::make_shared<TKGameConfig>();
  config->gameModel.modes = {Cuisine("mexican", 99), Cuisine("american"), Cuisine("chinese", 30)};
  _config = config;
  TKMSystem& game = Restart();
  ASSERT_EQ(game.BundleModes().size(), 3U);
  EXPECT_FALSE(game.BundleModes()[0].Progress().isUnlocked);
  EXPECT_TRUE(game.BundleModes()[1].Progress().isUnlocked);
  EXPECT_TRUE(game.BundleModes()[2].Progress().isUnlocked);
  EXPECT_EQ(game.Coins(), 20);
}

TEST_F(TKMSystemTest, CoinsStayInsideTheRangeADocumentCanHold) {
  TKMSystem& game = Start();
  game.ChangeCoins(ProgressModel::MaxCoins, false);
  // The second addition would take the balance to about twice the limit, but it stops at the
  // limit.
  game.ChangeCoins(ProgressModel::MaxCoins, false);
  EXPECT_EQ(game.Coins(), ProgressModel::MaxCoins);
  EXPECT_EQ(Restart().Coins(), ProgressModel::MaxCoins) << "the saved balance loads again";
  // The lower end is held in the same way: taking away twice the maximum leaves 0, not a debt.
  Restart().ChangeCoins(-2 * ProgressModel::MaxCoins, false);
  EXPECT_EQ(nuvo::NEngine::Instance()->GetSystem<TKMSystem>()->Coins(), 0);
}

// Each action that changes coins and progress together, killed after every number of its writes:
// the next start shows either the coins and no change, or the change paid for; never the fee
// without the purchase, nor the round's progress without its coins.
TEST_F(TKMSystemTest, AKillAtAnyWriteOfAPurchaseOrABankedRoundNeverLosesCoins) {
  struct Case {
    const char* name;
    std::function<bool(TKMSystem&)> act;
    int coinsAfter;  // from 100
    std::function<bool(const TKMSystem&)> changed;
  };
  auto american = [](const TKMSystem& g) -> const TKProgressGameModeModel& { return g.BundleModes()[0].Progress(); };
  const Case cases[] = {
      {"unlock", [](TKMSystem& g) { return g.TryUnlockGameMode("chinese"); }, 70,
       [](const TKMSystem& g) { return g.BundleModes()[1].Progress().isUnlocked; }},
      {"level-up", [](TKMSystem& g) { return g.TryLevelUp("perfect"); }, 90,
       [american](const TKMSystem& g) { return american(g).GetLevelUpModel("perfect")->curLevel == 1; }},
      {"dress-up", [](TKMSystem& g) { return g.TryPurchaseDressUpItem("glasses"); }, 95,
       [american](const TKMSystem& g) {
         return american(g).accessories[1].isUnlocked && american(g).character.accId == "glasses";
       }},
      {"banked round", [](TKMSystem& g) { return g.BankRound(23, 5) == "lettuce"; }, 123,
       [american](const TKMSystem& g) { return american(g).lvl == 1; }},
  };
  for (const Case& c : cases) {
    for (int kill = 0;; ++kill) {
      SCOPED_TRACE(std::string(c.name) + ", killed after " + std::to_string(kill) + " writes");
      _scenes.reset();
      fs::remove_all(_folder);
      fs::create_directories(_folder);
      KilledAfter* store = nullptr;
      TKMSystem& game = StartKillable(&store);
      game.ChangeCoins(90, false);
      store->left = kill;
      store->made = 0;
      ASSERT_TRUE(c.act(game));
      const int made = store->made;
      const bool whole = made < kill;  // the step finished before the kill

      const TKMSystem& next = Restart();
      if (c.changed(next)) {
        EXPECT_EQ(next.Coins(), c.coinsAfter);
      } else {
        EXPECT_EQ(next.Coins(), 100);
        EXPECT_EQ(kill, 0) << "once anything is written, the next start finishes the step";
      }
      if (whole) {
        EXPECT_TRUE(c.changed(next));
        EXPECT_GE(made, 3) << "a journal and both documents";
        break;
      }
    }
  }
}

// Progress of a cuisine this version does not offer stays in "gp.json" and is there again when a
// later version brings the cuisine back.
TEST_F(TKMSystemTest, ACuisineThatLeavesAndReturnsKeepsItsProgress) {
  TKMSystem& first = Start();
  first.ChangeCoins(90, false);
  ASSERT_TRUE(first.TryUnlockGameMode("chinese"));
  first.CurModeIdx = 1;
  ASSERT_TRUE(first.TryLevelUp("time"));
  const std::string chinese = platform::ToJson(first.GameProgress().modes[1]);

  auto without = std::make_shared<TKGameConfig>();
  without->gameModel.modes = {Cuisine("american")};
  _config = without;
  TKMSystem& second = Restart();
  EXPECT_EQ(second.BundleModes().size(), 1U);
  ASSERT_TRUE(second.TryLevelUp("coins"));  // saving keeps the record it does not show
  EXPECT_NE(Doc("gp.json").find(chinese), std::string::npos) << Doc("gp.json");

  auto back = std::make_shared<TKGameConfig>();
  back->gameModel.modes = {Cuisine("chinese", 30), Cuisine("american")};
  _config = back;
  TKMSystem& third = Restart();
  ASSERT_EQ(third.BundleModes().size(), 2U);
  EXPECT_EQ(platform::ToJson(third.BundleModes()[0].Progress()), chinese);
  EXPECT_EQ(third.BundleModes()[1].Progress().GetLevelUpModel("coins")->curLevel, 1);
  EXPECT_EQ(third.GameProgress().modes.size(), 2U);
}

// One bad value in "gp.json" costs only that value: every other field and cuisine loads, and the
// original is kept aside.
TEST_F(TKMSystemTest, ABadFieldInTheProgressDefaultsOnlyThatField) {
  TKMSystem& first = Start();
  first.ChangeCoins(90, false);
  ASSERT_TRUE(first.TryUnlockGameMode("chinese"));
  ASSERT_TRUE(first.TryLevelUp("coins"));
  ASSERT_TRUE(first.TryLevelUp("time"));
  first.BankRound(0, 7);
  std::string bytes = Doc("gp.json");
  const std::string coinsTrack = R"({"id":"coins","curLevel":1})";
  ASSERT_NE(bytes.find(coinsTrack), std::string::npos);
  bytes.replace(bytes.find(coinsTrack), coinsTrack.size(), R"({"id":"coins","curLevel":"one"})");
  _scenes.reset();
  Write(_folder / "gp.json", bytes);

  TKMSystem& game = Start();
  const TKProgressGameModeModel& american = game.BundleModes()[0].Progress();
  EXPECT_EQ(american.GetLevelUpModel("coins")->curLevel, 0) << "the bad value takes its default";
  EXPECT_EQ(american.GetLevelUpModel("time")->curLevel, 1);
  EXPECT_EQ(american.lvl, 1);
  EXPECT_EQ(american.curLvlProgress, 2);
  EXPECT_TRUE(game.BundleModes()[1].Progress().isUnlocked);
  std::size_t kept = 0;
  for (const auto& entry : fs::directory_iterator(_folder))
    if (entry.path().filename().string().starts_with("gp.json.bad-") && Read(entry.path()) == bytes) ++kept;
  EXPECT_EQ(kept, 1U);
}

// A save that cannot be read (here a pipe in its place, as a stray tool might leave; permission
// and I/O errors take the same road) is not damage: the game plays with defaults, never saves over
// it or moves it, and the next start that can read the real document finds everything.
TEST_F(TKMSystemTest, AnUnreadableSaveIsNeverReplaced) {
  Start().ChangeCoins(504, false);
  _scenes.reset();
  fs::rename(_folder / "tkm.json", _folder / "tkm.real");
  ASSERT_EQ(::mkfifo((_folder / "tkm.json").c_str(), 0600), 0);

  TKMSystem& game = Start();
  EXPECT_EQ(game.Coins(), 10);
  game.ChangeCoins(5, true);
  ASSERT_TRUE(game.TryLevelUp("time"));
  game.BankRound(20, 3);
  _scenes.reset();
  EXPECT_TRUE(fs::is_fifo(_folder / "tkm.json")) << "left exactly as it was";
  for (const auto& entry : fs::directory_iterator(_folder))
    EXPECT_FALSE(entry.path().filename().string().starts_with("tkm.json.bad")) << "nothing was moved aside";

  fs::remove(_folder / "tkm.json");
  fs::rename(_folder / "tkm.real", _folder / "tkm.json");
  EXPECT_EQ(Start().Coins(), 514);
}

}  // namespace
}  // namespace tolu::kitchen::mirel
