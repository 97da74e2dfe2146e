// The ending of a whole round in the game's own kitchen scene, in-process on the headless backend from
// the built assets, played by the bot: at game over the round's takings and progress are banked and
// saved, so a game killed during the receipt keeps them; the ending counts them in from the coins
// before the round, and its two OK buttons, tapped through pointer events, lead to the result and
// then to a new round.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "content/kitchen/GameScene.h"
#include "core/NEngine.h"
#include "core/PersistentSerializer.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudUnlockedIngred.h"
#include "kitchen/game/TKMEndingReceipt.h"
#include "kitchen/game/TKMEndingResult.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMGameEnding.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Screenshot.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::mirel::TKMGameController;
using tolu::kitchen::mirel::TKMGameEnding;
using tolu::kitchen::mirel::TKMSystem;

class EndingSceneTest : public test_support::HeadlessGameTest {
 protected:
  void Open() {
    OpenApp(1920, 1080, 7);
    game.RegisterScenes(application.Scenes());
    app::GameLaunch launch;
    launch.cuisine = "american";
    launch.autoplay = true;
    launch.mistakes = 0.1F;
    launch.rounds = 1;
    launch.injectPointer = InjectPointer();
    launch.quit = [] {};  // the test decides when it has seen enough
    game.SetLaunch(std::move(launch));
    ASSERT_TRUE(game.Start(application.Scenes(), content::kGameScene));
    Run(2.0F / 60.0F);
  }
  TKMGameController* Controller() {
    SceneObject* obj = application.Scenes().ActiveScene()->Find("GameController");
    return obj != nullptr ? obj->GetComponent<TKMGameController>() : nullptr;
  }
  // Draws the frame the scene shows now into LK_RENDER_DIR/kitchen-ending-scene-<name>.png.
  void Shot(const std::string& name) {
    HeadlessGameTest::Shot(fs::path(LK_RENDER_DIR) / ("kitchen-ending-scene-" + name + ".png"));
  }
  static int SavedCoins(const fs::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find("\"c\":");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 4));
  }
};

TEST_F(EndingSceneTest, ARoundIsBankedAtGameOverTheReceiptOnlyShowsItAndOkLeadsToANewRound) {
  Open();
  TKMGameController* controller = Controller();
  ASSERT_NE(controller, nullptr);
  TKMSystem* sys = nuvo::NEngine::Instance()->GetSystem<TKMSystem>();
  ASSERT_NE(sys, nullptr);
  int banked = -1;
  controller->OnGameOverShown = [&] { banked = sys->Coins(); };
  ASSERT_TRUE(RunUntil([&] { return controller->IsGameOver.Value; }, 300.0F));
  ASSERT_GE(banked, 0);
  SceneObject* root = application.Scenes().ActiveScene()->Find("Canvas/Ending");
  ASSERT_NE(root, nullptr);
  TKMGameEnding* ending = root->GetComponent<TKMGameEnding>();
  ASSERT_NE(ending, nullptr);
  const int total = controller->EndingModel.TotalCoins();
  EXPECT_GT(total, 0);
  const int before = banked - total;
  EXPECT_EQ(ending->hudCoins->Cur(), before);

  // Killed while the receipt prints: the documents on disk are what the next start reads, and they
  // already hold the round's coins and its served customers.
  Run(0.5F);
  ASSERT_FALSE(ending->IsCounted());
  EXPECT_EQ(SavedCoins(dataDir / "tkm.json"), banked);
  {
    nuvo::PersistentSerializer disk(dataDir);
    const auto progress = disk.Load<tolu::kitchen::TKProgressGameModel>(TKMSystem::GameProgressPath);
    ASSERT_TRUE(progress.Loaded());
    EXPECT_EQ(progress.value->modes.at(0).lvl, 1) << "a new player's first round gains level 1";
  }
  fs::remove(dataDir / "tkm.json");

  ASSERT_TRUE(RunUntil([&] { return ending->IsCounted(); }, 20.0F));
  EXPECT_EQ(sys->Coins(), banked);
  EXPECT_EQ(ending->hudCoins->Cur(), banked);
  EXPECT_FALSE(fs::exists(dataDir / "tkm.json")) << "the receipt only shows the coins";

  Run(0.5F);
  Shot("receipt");
  Tap(ending->receipt->btnOk->Owner());
  ASSERT_TRUE(ending->result->Owner().ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return ending->result->btnOk->Owner().ActiveSelf(); }, 10.0F));
  Run(1.0F);
  Shot("result");
  // A new player's first level needs 4 customers, which any round of the bot serves: the level-up
  // announces "lettuce", the first ingredient of "american" locked behind level 1.
  ASSERT_EQ(controller->EndingModel.UnlockedIngredId, "lettuce");
  Tap(ending->result->btnOk->Owner());
  tolu::kitchen::mirel::TKHudUnlockedIngred* unlocked = ending->UnlockedIngred();
  ASSERT_NE(unlocked, nullptr);
  Run(1.0F);
  EXPECT_TRUE(unlocked->Owner().ActiveInHierarchy());
  EXPECT_EQ(unlocked->txtIngred->text, "LETTUCE");
  ASSERT_NE(unlocked->imgIngred->sprite, nullptr);
  Shot("unlocked");
  Tap(*unlocked->Owner().Find("Panel/BtnOk"));
  EXPECT_EQ(sys->PlayCounter(), 1);
  EXPECT_FALSE(fs::exists(dataDir / "tkm.json"));  // banked and saved once: leaving saves only gp.json
  EXPECT_EQ(sys->Coins(), banked);
  // A new round of the same cuisine.
  ASSERT_TRUE(RunUntil(
      [&] {
        platform::Scene* scene = application.Scenes().ActiveScene();
        return scene->Find("Canvas/Ending") == nullptr && Controller() != nullptr &&
               Controller()->SceneStarter() != nullptr;
      },
      5.0F));
  EXPECT_FALSE(Controller()->IsGameOver.Value);
  EXPECT_EQ(Controller()->CurModeId(), "american");
}

}  // namespace
