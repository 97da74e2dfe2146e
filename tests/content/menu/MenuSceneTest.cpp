// The menu scene "Menu" in-process: the game's systems (with the coin shop) on the headless backend,
// from the built assets, with a stub "Select" to go on to. At 16:9, 4:3 and 21:9 the scene builds
// with every picture found, and once the entrance is over everything lies whole on the screen; the
// menu, its settings panel and its coin shop are drawn into LK_SHOTS_DIR to look at. Through real
// pointer events: play does nothing until the entrance is over and then leads to "Select"; the coin
// counter follows every notified change of the coins and opens the coin shop, whose close button
// brings the menu back; the chef is the current cuisine's, dressed in the worn item; the bot
// (autoplay) taps play by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "characters/TChCharacter.h"
#include "content/menu/MenuScene.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/base/Log.h"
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
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMMenuBtnPlay.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/TKMStore.h"
#include "support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::mirel::TKMMenuBtnPlay;
using tolu::kitchen::mirel::TKMStore;
using tolu::kitchen::mirel::TKMSystem;

constexpr int kFinger = 0;

using Shape = test_support::ScreenShape;
using test_support::kScreenShapes;

class MenuSceneTest : public test_support::HeadlessGameTest {
 protected:
  // Opens the app on a headless screen of the shape, drawing, and loads the menu.
  void Open(Shape screen, bool autoplay = false) {
    OpenApp(screen.width, screen.height, 5);
    content::MenuSceneOptions options;
    options.autoplay = autoplay;
    options.injectPointer = InjectPointer();
    application.Scenes().Register("Boot", 0, [this](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = game.SystemTemplates();
      scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
    });
    application.Scenes().Register(content::kMenuScene, 1, [this, options](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = game.SystemTemplates();
      content::BuildMenu(scene, options);
    });
    application.Scenes().Register("Select", 2, [](platform::Scene& scene) {
      scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
    });
    // As in the game, a first scene (the splash) has made the engine before the menu loads.
    ASSERT_TRUE(application.Scenes().LoadSceneNow("Boot"));
    Run(2.0F / 60.0F);
    ASSERT_TRUE(application.Scenes().LoadSceneNow(content::kMenuScene));
    Run(2.0F / 60.0F);  // the scene's controllers start on its first frame
    engine = nuvo::NEngine::Instance();
    ASSERT_NE(engine, nullptr);
    sys = engine->GetSystem<TKMSystem>();
    store = engine->GetSystem<TKMStore>();
    ASSERT_NE(sys, nullptr);
    ASSERT_NE(store, nullptr);
    play = Find("BtnPlay").GetComponent<TKMMenuBtnPlay>();
    ASSERT_NE(play, nullptr);
  }

  std::string Active() { return application.Scenes().ActiveScene()->Name(); }
  SceneObject& Find(const char* path) {
    SceneObject* obj = application.Scenes().ActiveScene()->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  void Tap(SceneObject& obj) {
    const auto r = ScreenRect(obj);
    const Vec2 at = (r[0] + r[1]) * 0.5F;
    backend->InjectPointerDown(kFinger, at.x, at.y);
    Run(kDt);
    backend->InjectPointerUp(kFinger, at.x, at.y);
    Run(kDt);
  }
  std::string CoinText() { return Find("Canvas/HudCoins/Text").GetComponent<platform::TextLabel>()->text; }

  // Draws the frame the scene shows now into LK_SHOTS_DIR/<name>.png.
  void Shot(const std::string& name) { HeadlessGameTest::Shot(fs::path(LK_SHOTS_DIR) / (name + ".png")); }

  nuvo::NEngine* engine = nullptr;
  TKMSystem* sys = nullptr;
  TKMStore* store = nullptr;
  TKMMenuBtnPlay* play = nullptr;
};

class MenuSceneShapeTest : public MenuSceneTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(MenuSceneShapeTest, BuildsWithEveryPictureFoundAndShowsItAllWholeOnScreen) {
  platform::LogCapture log;
  Open(GetParam());
  Run(1.3F);  // the title at the bottom of its drop, well below its place
  Shot(std::string("menu_entrance_") + GetParam().name);
  ASSERT_TRUE(RunUntil([&] { return play->CanTap(); }, 5.0F));
  Run(2.0F);  // the more-games icon has swung in, the chef bobs, the button rests
  for (const auto& e : log.Entries())
    if (e.level == platform::LogLevel::Error || e.level == platform::LogLevel::Warning) ADD_FAILURE() << e.text;
  for (const char* path : {"Title", "BtnPlay/Sprite", "Canvas/HudCoins", "Canvas/BtnSettings", "Canvas/BtnRateUs"})
    ExpectOnScreen(Find(path));
  const auto* chef = Find("Chef").GetComponentInChildren<platform::SpriteRenderer>();
  ASSERT_NE(chef, nullptr);
  ExpectOnScreen(chef->Owner());
  Shot(std::string("menu_") + GetParam().name);

  Tap(Find("Canvas/BtnSettings"));
  Run(1.0F);
  Shot(std::string("menu_settings_") + GetParam().name);
  auto* settings = Find("Canvas").GetComponentInChildren<tolu::kitchen::mirel::TKMSettings>(true);
  ASSERT_NE(settings, nullptr);
  settings->Hide();
  Run(1.0F);
  Tap(Find("Canvas/HudCoins"));
  Run(1.0F);
  Shot(std::string("menu_shop_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuSceneShapeTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

TEST_F(MenuSceneTest, PlayTakesNoTapDuringTheEntranceAndThenLeadsToTheSelectScene) {
  Open(kScreenShapes[0]);
  Run(1.0F);  // the button is still hidden: the press goes to whatever lies there
  Tap(Find("BtnPlay/Sprite"));
  ASSERT_TRUE(RunUntil([&] { return play->Owner().ActiveSelf(); }, 3.0F));
  Run(0.6F);  // arriving, not yet there
  ASSERT_FALSE(play->CanTap());
  Tap(Find("BtnPlay/Sprite"));
  Run(2.0F);
  EXPECT_EQ(Active(), content::kMenuScene);

  ASSERT_TRUE(play->CanTap());
  Tap(Find("BtnPlay/Sprite"));
  EXPECT_TRUE(RunUntil([&] { return Active() == "Select"; }, 3.0F));
}

TEST_F(MenuSceneTest, TheCoinCounterFollowsTheCoinsAndOpensTheShopThatClosesBackToTheMenu) {
  Open(kScreenShapes[0]);
  const int start = sys->Coins();
  EXPECT_EQ(CoinText(), std::to_string(start));
  auto* counter = Find("Canvas/HudCoins").GetComponent<tolu::kitchen::mirel::TBQHudCoins>();
  ASSERT_NE(counter, nullptr);

  sys->ChangeCoins(25, true);
  EXPECT_EQ(counter->Value(), start + 25);
  Run(1.0F);  // the number has counted up
  EXPECT_EQ(CoinText(), std::to_string(start + 25));
  sys->ChangeCoins(-5, false);  // a change nobody is told of is not shown
  Run(1.0F);
  EXPECT_EQ(CoinText(), std::to_string(start + 25));

  ASSERT_TRUE(RunUntil([&] { return play->CanTap(); }, 5.0F));
  Tap(Find("Canvas/HudCoins"));
  EXPECT_TRUE(store->IsVisible());
  Run(1.0F);  // the panels have arrived
  SceneObject* close = store->Owner().Find("CoinShop/Close/BtnClose");
  ASSERT_NE(close, nullptr);
  Tap(*close);
  ASSERT_TRUE(RunUntil([&] { return !store->IsVisible(); }, 2.0F));
  EXPECT_EQ(Active(), content::kMenuScene);
  Tap(Find("BtnPlay/Sprite"));
  EXPECT_TRUE(RunUntil([&] { return Active() == "Select"; }, 3.0F)) << "the menu takes taps again";
}

TEST_F(MenuSceneTest, TheChefIsTheCurrentCuisinesChefWearingTheWornItem) {
  Open(kScreenShapes[0]);
  const auto& modes = sys->BundleModes();
  const auto japanese = std::find_if(modes.begin(), modes.end(), [](const auto& m) { return m.Origin().id == "japanese"; });
  ASSERT_NE(japanese, modes.end());
  sys->CurModeIdx = static_cast<int>(japanese - modes.begin());
  sys->ChangeCoins(100, false);
  ASSERT_TRUE(sys->TryPurchaseDressUpItem("paper_fan"));

  ASSERT_TRUE(application.Scenes().LoadSceneNow(content::kMenuScene));
  Run(2.0F / 60.0F);
  SceneObject& chef = Find("Chef");
  const auto* character = chef.GetComponent<tolu::charbuilding::TChCharacter>();
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->Model(), tolu::kitchen::mirel::TKMConstants::GetGameCharacter("japanese"));
  int shown = 0;
  for (auto* slot : chef.GetComponentsInChildren<tolu::kitchen::mirel::TKMCharacterAccessory>(true)) {
    if (!slot->Owner().ActiveSelf()) continue;
    ++shown;
    EXPECT_EQ(slot->id, "hand");
    EXPECT_EQ(slot->srTarget->sprite, platform::Resources::Load<platform::Sprite>("accessories/japanese/hand_fan"));
  }
  EXPECT_EQ(shown, 1) << "the fan, and no other piece";
}

TEST_F(MenuSceneTest, TheBotTapsPlayOnceTheButtonTakesTaps) {
  Open(kScreenShapes[1], true);
  EXPECT_TRUE(RunUntil([&] { return Active() == "Select"; }, 6.0F));
}

}  // namespace
