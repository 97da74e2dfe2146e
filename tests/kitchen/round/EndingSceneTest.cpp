// The ending of a whole round in the game's own kitchen scene, in-process on the headless backend from
// the built assets, played by the bot: at game over the ending comes over the kitchen with the
// player's coins before the round, banks the round's total once (one write of "tkm.json"), and its two
// OK buttons, tapped through pointer events, lead to the result and then to a new round.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "content/kitchen/GameScene.h"
#include "core/NEngine.h"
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
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

namespace fs = std::filesystem;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::mirel::TKMGameController;
using tolu::kitchen::mirel::TKMGameEnding;
using tolu::kitchen::mirel::TKMSystem;

constexpr float kDt = platform::App::kHeadlessDt;

class EndingSceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::RegisterImageLoaders();
    platform::RegisterAudioLoaders();
    platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::Headless);
    std::vector<std::string> errors;
    ASSERT_TRUE(app::LoadGameData(&errors)) << (errors.empty() ? "" : errors.front());
  }
  void SetUp() override {
    dataDir = fs::temp_directory_path() / "lk-kitchen-ending-scene";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "prefs.json") << R"({"ads.consent":1})";  // no consent form over the round
    platform::DataFolder::SetOverride(dataDir);
  }
  void TearDown() override {
    app::SetGameLaunch({});
    platform::DataFolder::SetOverride({});
    fs::remove_all(dataDir);
  }
  void Open() {
    platform::Random::Seed(7);
    auto owned = std::make_unique<platform::HeadlessBackend>();
    backend = owned.get();
    platform::AppSettings settings;
    settings.width = 1920;
    settings.height = 1080;
    std::string error;
    ASSERT_TRUE(application.Open(std::move(owned), settings, &error)) << error;
    ASSERT_TRUE(backend->EnableDrawing(&error)) << error;
    app::RegisterScenes(application.Scenes());
    app::GameLaunch launch;
    launch.cuisine = "american";
    launch.autoplay = true;
    launch.mistakes = 0.1F;
    launch.rounds = 1;
    launch.injectPointer = [this](const platform::InputEvent& e) { backend->Input().Push(e); };
    launch.quit = [] {};  // the test decides when it has seen enough
    app::SetGameLaunch(std::move(launch));
    ASSERT_TRUE(application.Scenes().LoadSceneNow(content::kGameScene));
    Run(2.0F / 60.0F);
  }
  TKMGameController* Controller() {
    SceneObject* obj = application.Scenes().ActiveScene()->Find("GameController");
    return obj != nullptr ? obj->GetComponent<TKMGameController>() : nullptr;
  }
  void Run(float seconds) {
    for (int i = static_cast<int>(seconds / kDt + 0.5F); i > 0; --i) {
      application.PointerEvents().AdvanceTime(kDt);
      application.RunFrame(kDt);
    }
  }
  template <typename Pred>
  bool RunUntil(Pred done, float maxSeconds) {
    for (int i = static_cast<int>(maxSeconds / kDt); i > 0 && !done(); --i) Run(kDt);
    return done();
  }
  void Tap(const SceneObject& obj) {
    const auto corners = platform::RectTransform::Of(const_cast<SceneObject&>(obj)).GetWorldCorners();
    const platform::Canvas* canvas = platform::Canvas::RootOf(obj);
    const platform::Camera* camera = canvas->EffectiveCamera();
    const platform::Vec3 at = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5F);
    backend->InjectPointerDown(0, at.x, at.y);
    Run(kDt);
    backend->InjectPointerUp(0, at.x, at.y);
    Run(kDt);
  }
  // Draws the frame the scene shows now into LK_RENDER_DIR/kitchen-ending-scene-<name>.png.
  void Shot(const std::string& name) {
    platform::Renderer renderer(backend->Renderer());
    renderer.DrawFrame(application.Scenes(), platform::Camera::Main());
    std::string error;
    const platform::TexturePtr frame = platform::Screenshot::Capture(backend->Renderer(), &error);
    ASSERT_NE(frame, nullptr) << error;
    EXPECT_TRUE(frame->SaveFile(std::string(LK_RENDER_DIR) + "/kitchen-ending-scene-" + name + ".png", &error))
        << error;
  }
  static int SavedCoins(const fs::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find("\"c\":");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 4));
  }

  fs::path dataDir;
  platform::App application;
  platform::HeadlessBackend* backend = nullptr;
};

TEST_F(EndingSceneTest, ARoundEndsWithTheReceiptBanksOnceAndOkLeadsToANewRound) {
  Open();
  TKMGameController* controller = Controller();
  ASSERT_NE(controller, nullptr);
  TKMSystem* sys = nuvo::NEngine::Instance()->GetSystem<TKMSystem>();
  ASSERT_NE(sys, nullptr);
  int before = -1;
  controller->OnGameOverShown = [&] {
    before = sys->Coins();
    fs::remove(dataDir / "tkm.json");
  };
  ASSERT_TRUE(RunUntil([&] { return controller->IsGameOver.Value; }, 300.0F));
  ASSERT_GE(before, 0);
  SceneObject* root = application.Scenes().ActiveScene()->Find("Canvas/Ending");
  ASSERT_NE(root, nullptr);
  TKMGameEnding* ending = root->GetComponent<TKMGameEnding>();
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->hudCoins->Cur(), before);
  const int total = controller->EndingModel.TotalCoins();
  EXPECT_GT(total, 0);

  ASSERT_TRUE(RunUntil([&] { return ending->IsBanked(); }, 20.0F));
  EXPECT_EQ(sys->Coins(), before + total);
  EXPECT_EQ(ending->hudCoins->Cur(), before + total);
  ASSERT_TRUE(fs::exists(dataDir / "tkm.json"));
  EXPECT_EQ(SavedCoins(dataDir / "tkm.json"), before + total);
  fs::remove(dataDir / "tkm.json");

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
  EXPECT_EQ(sys->Coins(), before + total);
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
