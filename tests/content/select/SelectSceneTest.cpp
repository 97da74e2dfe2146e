// The select scene "Select" in-process: the game's systems on the headless backend, from the built
// assets, played through pointer events. The chefs stand a screen width plus 2 units apart and the
// next button slides to the next; previous on the first chef changes nothing; a locked cuisine is
// refused without coins ("bomb" and the notice) and bought with them; an upgrade is bought (coins
// down, "gp.json" saved); a dress-up item is bought, worn, another one bought and the first worn
// again, and the worn one ignores taps; the centred chef leads to the kitchen. Each tab is drawn at
// 16:9, 4:3 and 21:9 into LK_SHOTS_DIR, with the top row, the buttons and the panel on screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "content/characters/CharacterRig.h"
#include "content/panels/CoinShop.h"
#include "content/select/SelectAutoPlayer.h"
#include "content/select/SelectScene.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "kitchen/game/GameConfigLoader.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/game/ToluCookNotif.h"
#include "scenes/TKMSelectPanelTabProgressItem.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMSelectBtnNavChar.h"
#include "scenes/TKMSelectCharacter.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectPanel.h"
#include "scenes/TKMSelectPanelTabDressUp.h"
#include "scenes/TKMSelectPanelTabDressUpItem.h"
#include "shell/NLocaleSystem.h"
#include "shell/ToluSceneLoader.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/TKMStore.h"
#include "support/HeadlessScene.h"
#include "support/RecordingSfx.h"

namespace {

namespace fs = std::filesystem;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::mirel::TKMSelectCharacter;
using tolu::kitchen::mirel::TKMSelectController;
using tolu::kitchen::mirel::TKMSystem;

constexpr int kFinger = 0;

using Shape = test_support::ScreenShape;
constexpr const auto& kShapes = test_support::kScreenShapes;

// Put first among the scene's controllers, so everything in the scene plays its sounds here.
using RecordingSfx = lktest::RecordingSfx;

class SelectSceneTest : public test_support::HeadlessSceneTest {
 protected:
  static void SetUpTestSuite() {
    HeadlessSceneTest::SetUpTestSuite();
    auto load = tolu::kitchen::mirel::LoadGameConfig("config/game", content::kAccessorySlots);
    ASSERT_NE(load.config, nullptr) << (load.errors.empty() ? "" : load.errors.front());
    Config() = load.config;
  }
  static std::shared_ptr<const tolu::kitchen::TKGameConfig>& Config() {
    static std::shared_ptr<const tolu::kitchen::TKGameConfig> config;
    return config;
  }

  // A player with coins (and, when given, a stored "gp.json").
  void Save(int coins, const std::string& gameProgress = {}) {
    std::ofstream(dataDir / "tkm.json") << nlohmann::json{{"c", coins}}.dump();
    if (!gameProgress.empty()) std::ofstream(dataDir / "gp.json") << gameProgress;
  }
  nlohmann::json Saved(const char* name) {
    std::ifstream in(dataDir / name);
    return nlohmann::json::parse(in, nullptr, false);
  }
  nlohmann::json SavedMode(const std::string& id) {
    const nlohmann::json saved = Saved("gp.json");
    for (const auto& mode : saved["modes"])
      if (mode["id"] == id) return mode;
    return {};
  }

  // Opens the app on a headless screen of the shape, drawing, with the select scene (carrying an
  // engine with the game system, the locale and the scene loader) and stubs for the kitchen and the
  // menu, and starts in the select scene.
  void Open(Shape screen, bool autoplay = false, float settle = 1.0F) {
    OpenApp(screen.width, screen.height, 1);
    content::SelectSceneOptions options;
    options.autoplay = autoplay;
    options.injectPointer = InjectPointer();
    auto config = Config();
    application.Scenes().Register(content::kSelectScene, 0, [this, options, config](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          platform::Template::Create("Locale", [](SceneObject& o) { o.AddComponent<nuvo::NLocaleSystem>(); }),
          TKMSystem::Template(config),
          tolu::ToluSceneLoader::Template(),
          content::CoinShopTemplate(),
      };
      content::BuildSelect(scene, options);
      SceneObject& recorder = scene.CreateObject("RecordingSfx");
      sfx = &recorder.AddComponent<RecordingSfx>();
      auto* starter = scene.Find("SceneStarter")->GetComponent<nuvo::SceneStarter>();
      starter->m_sceneControllerObjs.insert(starter->m_sceneControllerObjs.begin(), &recorder);
    });
    for (const char* stub : {"Game", "Menu"}) {
      application.Scenes().Register(stub, stub[0] == 'G' ? 1 : 2, [](platform::Scene& scene) {
        scene.CreateObject("Camera").AddComponent<platform::Camera>();
      });
    }
    ASSERT_TRUE(application.Scenes().LoadSceneNow(content::kSelectScene));
    Run(2.0F / 60.0F);  // the controllers start on the scene's first frame
    controller = Find("SelectController").GetComponent<TKMSelectController>();
    ASSERT_NE(controller, nullptr);
    sys = nuvo::NEngine::Instance()->GetSystem<TKMSystem>();
    ASSERT_NE(sys, nullptr);
    Run(settle);  // the loader's overlay has gone
  }

  // Loads the select scene again, as coming back to it does.
  void Reload() {
    ASSERT_TRUE(application.Scenes().LoadSceneNow(content::kSelectScene));
    Run(2.0F / 60.0F);
    controller = Find("SelectController").GetComponent<TKMSelectController>();
    ASSERT_NE(controller, nullptr);
  }

  SceneObject& Find(const std::string& path) {
    SceneObject* obj = application.Scenes().ActiveScene()->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  void TapScreen(Vec2 at) {
    backend->InjectPointerDown(kFinger, at.x, at.y);
    Run(kDt);
    backend->InjectPointerUp(kFinger, at.x, at.y);
    Run(kDt);
  }
  // Taps the middle of a UI object, then lets the answer play out.
  void Tap(const std::string& path, float settle = 0.5F) {
    const auto r = ScreenRect(Find(path));
    TapScreen((r[0] + r[1]) * 0.5F);
    Run(settle);
  }
  // Taps the centred chef's chest; its answer comes once its pulse is over.
  void TapChef(float settle = 0.5F) {
    const platform::Vec3 world = controller->CurCharacter()->GetTransform().Position() + platform::Vec3{0.0F, 0.8F, 0.0F};
    TapScreen(controller->renderCamera->WorldToScreenPoint(world).XY());
    Run(settle);
  }

  tolu::kitchen::mirel::TKMSelectPanelTabDressUp& DressUp() {
    return *Find("Canvas/Panel/TabDressUp").GetComponent<tolu::kitchen::mirel::TKMSelectPanelTabDressUp>();
  }
  std::string Text(const std::string& path) { return Find(path).GetComponent<platform::TextLabel>()->text; }

  // Draws the frame the scene shows now into LK_SHOTS_DIR/<name>.png.
  void Shot(const std::string& name) { HeadlessSceneTest::Shot(fs::path(LK_SHOTS_DIR) / (name + ".png")); }

  TKMSelectController* controller = nullptr;
  TKMSystem* sys = nullptr;
  RecordingSfx* sfx = nullptr;
};

TEST_F(SelectSceneTest, ChefsStandAScreenPlusTwoApartAndNextSlidesToTheNext) {
  Save(10);
  platform::LogCapture log;
  Open(kShapes[0]);
  for (const auto& e : log.Entries())
    if ((e.level == platform::LogLevel::Error || e.level == platform::LogLevel::Warning) &&
        !test_support::IsLeftOutSystem(e.text))
      ADD_FAILURE() << e.text;
  const auto& chefs = controller->Characters();
  ASSERT_EQ(chefs.size(), 4U);
  const float w = controller->renderCamera->ViewSize().x;
  for (std::size_t i = 0; i < chefs.size(); ++i) {
    EXPECT_NEAR(chefs[i]->InitX, static_cast<float>(i) * (w + 2.0F), 1e-3F);
    EXPECT_NEAR(chefs[i]->GetTransform().Position().x, chefs[i]->InitX, 1e-3F);
    EXPECT_EQ(chefs[i]->Id, Config()->Modes()[i].id);
  }
  EXPECT_EQ(Text("Canvas/Top/TxtName"), "AMERICAN");

  Tap("Canvas/BtnNext", 0.1F);
  EXPECT_TRUE(controller->IsAnimating());
  EXPECT_EQ(sfx->Count("whoosh"), 1);
  Run(0.4F);
  EXPECT_FALSE(controller->IsAnimating());
  EXPECT_NEAR(Find("Strip").GetTransform().Position().x, -chefs[1]->InitX, 1e-3F);
  EXPECT_EQ(sys->CurModeIdx, 1);
  EXPECT_EQ(Text("Canvas/Top/TxtName"), "CHINESE");
  EXPECT_EQ(Text("Canvas/LockedBoard/Name"), "CHINESE");
  // The price follows its chef onto the screen's middle.
  const platform::Vec3 fee = chefs[1]->txtFee->GetTransform().Position();
  EXPECT_NEAR(fee.x, chefs[1]->srCoin->GetTransform().Position().x + 1.02F, 0.05F);
  EXPECT_EQ(chefs[1]->txtFee->text, "110");
}

TEST_F(SelectSceneTest, PreviousOnTheFirstChefOnlyPulsesAndIsDrawnAtHalfAlpha) {
  Save(10);
  Open(kShapes[0]);
  auto* prev = Find("Canvas/BtnPrev").GetComponent<tolu::kitchen::mirel::TKMSelectBtnNavChar>();
  EXPECT_FLOAT_EQ(prev->Img()->color.a, 0.5F);
  EXPECT_FLOAT_EQ(Find("Canvas/BtnNext").GetComponent<platform::Image>()->color.a, 1.0F);
  Tap("Canvas/BtnPrev", 0.5F);
  EXPECT_EQ(controller->CurCharacterIdx(), 0);
  EXPECT_FALSE(controller->IsAnimating());
  EXPECT_NEAR(Find("Strip").GetTransform().Position().x, 0.0F, 1e-4F);
  EXPECT_EQ(sfx->Count("whoosh"), 0);
}

TEST_F(SelectSceneTest, ALockedCuisineIsRefusedWithoutCoinsAndBoughtWithThem) {
  Save(109);
  Open(kShapes[0]);
  Tap("Canvas/BtnNext");
  TKMSelectCharacter& chinese = *controller->CurCharacter();
  ASSERT_FALSE(chinese.IsUnlocked);
  EXPECT_FALSE(Find("Canvas/Panel").ActiveSelf());
  EXPECT_TRUE(Find("Canvas/LockedBoard").ActiveInHierarchy());

  TapChef();
  EXPECT_EQ(sfx->Count("bomb"), 1);
  auto* notif = Find("Canvas/Notif").GetComponent<tolu::ToluCookNotif>();
  EXPECT_TRUE(notif->IsVisible());
  EXPECT_EQ(notif->txt->text, "You need more coins!");
  // Without words: the price tag with the padlock and the one coin missing.
  ASSERT_NE(notif->priceTag, nullptr);
  EXPECT_TRUE(notif->priceTag->ActiveSelf());
  EXPECT_EQ(notif->txtMissing->text, "-1");
  EXPECT_TRUE(notif->IsTagShaking());
  EXPECT_LT(notif->txt->fontSize, 44.0F) << "the words stay, smaller, for grown-ups";
  EXPECT_EQ(sys->Coins(), 109);
  EXPECT_FALSE(chinese.IsUnlocked);
  EXPECT_EQ(SavedMode("chinese")["isUnlocked"], false);
  // The sign itself answers the coins: its tag greyed, the one coin missing under it.
  ASSERT_NE(chinese.srTag, nullptr);
  ASSERT_NE(chinese.missing, nullptr);
  ASSERT_NE(chinese.txtMissing, nullptr);
  EXPECT_LT(chinese.srTag->color.a, 0.9F);
  EXPECT_LT(chinese.srCoin->color.a, 0.9F);
  EXPECT_TRUE(chinese.missing->ActiveSelf());
  EXPECT_EQ(chinese.txtMissing->text, "-1");

  sys->ChangeCoins(1, true);  // exactly the price
  EXPECT_FLOAT_EQ(chinese.srTag->color.a, 1.0F) << "the coins earned brighten the sign at once";
  EXPECT_FALSE(chinese.missing->ActiveSelf());
  Run(2.0F);
  TapChef(1.5F);
  EXPECT_TRUE(chinese.IsUnlocked);
  EXPECT_EQ(sys->Coins(), 0);
  EXPECT_FALSE(chinese.srCoin->Owner().ActiveSelf());
  EXPECT_FALSE(chinese.txtFee->Owner().ActiveSelf());
  EXPECT_TRUE(chinese.srPlay->Owner().ActiveSelf());
  EXPECT_TRUE(Find("Canvas/Panel").ActiveSelf());
  EXPECT_EQ(Text("Canvas/Top/HudCoins/Text"), "0");
  EXPECT_EQ(SavedMode("chinese")["isUnlocked"], true);
  EXPECT_EQ(Saved("tkm.json")["c"], 0);
}

TEST_F(SelectSceneTest, AnUpgradeIsBoughtThroughItsButtonAndSaved) {
  Save(40);
  Open(kShapes[0]);
  const std::string card = "Canvas/Panel/TabProgress/Track_coins";
  EXPECT_EQ(Text(card + "/Lvl"), "LEVEL 1");
  EXPECT_EQ(Text(card + "/BtnBuy/Fee"), "30");
  Tap(card + "/BtnBuy");
  EXPECT_EQ(sys->Coins(), 10);
  EXPECT_EQ(Saved("tkm.json")["c"], 10);
  EXPECT_EQ(SavedMode("american")["levelUps"][0]["curLevel"], 1);
  EXPECT_EQ(Text(card + "/Lvl"), "LEVEL 2");
  EXPECT_EQ(Text(card + "/From"), "2");
  EXPECT_EQ(Text(card + "/To"), "3");
  EXPECT_EQ(Text(card + "/BtnBuy/Fee"), "60");
  // Too dear now: the button greys and says how many coins are missing.
  const auto* item = Find(card).GetComponent<tolu::kitchen::mirel::TKMSelectPanelTabProgressItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->IsUnaffordable);
  EXPECT_LT(item->price.imgBuy->color.a, 0.9F);
  EXPECT_TRUE(item->price.missing->ActiveSelf());
  EXPECT_EQ(item->price.txtMissing->text, "-50");

  Tap(card + "/BtnBuy");  // 60 coins wanted, 10 there
  EXPECT_EQ(sfx->Count("bomb"), 1);
  EXPECT_EQ(Find("Canvas/Notif").GetComponent<tolu::ToluCookNotif>()->txtMissing->text, "-50");
  Run(0.3F);
  Shot("select_not_enough_coins");
  EXPECT_EQ(sys->Coins(), 10);
  EXPECT_EQ(SavedMode("american")["levelUps"][0]["curLevel"], 1);

  // Coins from elsewhere (the shop) make it affordable at once.
  sys->ChangeCoins(50, true);
  EXPECT_FALSE(item->IsUnaffordable);
  EXPECT_EQ(item->price.imgBuy->color, platform::Color::White());
  EXPECT_FALSE(item->price.missing->ActiveSelf());
}

TEST_F(SelectSceneTest, DressUpItemsAreBoughtWornAndSwapped) {
  Save(70);
  Open(kShapes[0]);
  Tap("Canvas/Panel/TabBtnDressUp");
  EXPECT_EQ(Find("Canvas/Panel").GetComponent<tolu::kitchen::mirel::TKMSelectPanel>()->SelectedTabId, "dressup");
  auto items = DressUp().Items();
  ASSERT_EQ(items.size(), 4U);
  auto tapItem = [&](std::size_t i) {
    const auto r = ScreenRect(items[i]->Owner());
    TapScreen((r[0] + r[1]) * 0.5F);
    Run(0.5F);
  };
  const auto& chefSlots = controller->CurCharacter()->Accessories();
  auto slotShown = [&](const char* id) {
    for (auto* slot : chefSlots)
      if (slot->id == id) return slot->Owner().ActiveSelf();
    return false;
  };

  EXPECT_FALSE(items[2]->price.missing->ActiveSelf()) << "60 of 70: affordable";
  tapItem(0);  // sunglasses, 25
  EXPECT_EQ(sys->Coins(), 45);
  EXPECT_EQ(sfx->Count("star_1"), 1);
  EXPECT_EQ(SavedMode("american")["character"]["accId"], "sunglasses");
  EXPECT_EQ(SavedMode("american")["accessories"][0]["isUnlocked"], true);
  EXPECT_TRUE(items[0]->IsWearing);
  EXPECT_FALSE(items[0]->imgLocked->Owner().ActiveSelf());
  EXPECT_FALSE(items[0]->imgBtn->Owner().ActiveSelf());
  EXPECT_TRUE(slotShown("glasses"));

  tapItem(1);  // bow tie, 40
  EXPECT_EQ(sys->Coins(), 5);
  EXPECT_TRUE(items[1]->IsWearing);
  EXPECT_FALSE(items[0]->IsWearing);
  EXPECT_TRUE(items[0]->txtWear->Owner().ActiveSelf());
  EXPECT_TRUE(slotShown("neck"));
  EXPECT_FALSE(slotShown("glasses"));

  tapItem(0);  // owned: worn again for nothing
  EXPECT_EQ(sys->Coins(), 5);
  EXPECT_EQ(SavedMode("american")["character"]["accId"], "sunglasses");
  EXPECT_TRUE(items[0]->IsWearing);
  EXPECT_TRUE(items[1]->txtWear->Owner().ActiveSelf());

  const std::size_t sounds = sfx->played.size();
  tapItem(0);  // worn: nothing at all
  EXPECT_EQ(sfx->played.size(), sounds);

  // 5 coins left: the mustache's button greys and says 55 are missing; the bought ones show none.
  EXPECT_TRUE(items[2]->price.missing->ActiveSelf());
  EXPECT_EQ(items[2]->price.txtMissing->text, "-55");
  EXPECT_FALSE(items[1]->price.missing->ActiveSelf());
  tapItem(2);  // the mustache, 60: too dear
  EXPECT_EQ(sfx->Count("bomb"), 1);
  EXPECT_EQ(sys->Coins(), 5);
  EXPECT_TRUE(items[2]->IsLocked());
  EXPECT_TRUE(items[0]->IsWearing);
}

struct StoredAccessory {
  const char* name;
  const char* accId;
  std::vector<std::string> shown;
};

class SelectStoredAccessoryTest : public SelectSceneTest, public ::testing::WithParamInterface<StoredAccessory> {};

TEST_P(SelectStoredAccessoryTest, TheChefWearsTheStoredItemOrNothing) {
  Save(10);
  Open(kShapes[0]);
  sys->WearAccessory(GetParam().accId);
  Reload();
  std::vector<std::string> shown;
  for (auto* slot : controller->Characters()[0]->Accessories())
    if (slot->Owner().ActiveSelf()) shown.push_back(slot->id);
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Items, SelectStoredAccessoryTest,
                         ::testing::Values(StoredAccessory{"Configured", "star_chef", {"glasses", "hand"}},
                                           StoredAccessory{"Missing", "top_hat", {}}),
                         [](const ::testing::TestParamInfo<StoredAccessory>& p) { return std::string(p.param.name); });

TEST_F(SelectSceneTest, TheCentredUnlockedChefLeadsToTheKitchen) {
  Save(10);
  Open(kShapes[0]);
  const int taps = sfx->Count("tap");  // the panel's first tab
  TapChef(0.1F);
  EXPECT_EQ(sfx->Count("tap"), taps);  // the pulse comes first
  Run(0.2F);
  EXPECT_EQ(sfx->Count("tap"), taps + 1);
  EXPECT_EQ(application.Scenes().ActiveScene()->Name(), content::kSelectScene);  // behind the overlay
  sfx = nullptr;  // it goes with the scene
  Run(1.5F);
  EXPECT_EQ(application.Scenes().ActiveScene()->Name(), "Game");
  EXPECT_EQ(sys->CurModeIdx, 0);
  sys->ChangeCoins(5, true);  // the select scene's coin counter has stopped listening
  Run(kDt);
}

TEST_F(SelectSceneTest, TheBotSlidesToAnUnlockedChefAndStartsTheRound) {
  Save(10);
  Open(kShapes[0], true, 0.0F);
  controller->SetCharacterIdx(2, false);  // a locked cuisine is centred
  int frames = 0;
  for (; frames < 600 && application.Scenes().ActiveScene()->Name() != "Game"; ++frames) Run(kDt);
  EXPECT_GT(frames, 120);  // two slides and a tap, a second apart
  EXPECT_EQ(application.Scenes().ActiveScene()->Name(), "Game");
  EXPECT_EQ(sys->CurModeIdx, 0);
}

TEST_F(SelectSceneTest, TheCoinCounterOpensTheShopAndTheSettingsButtonTheSettings) {
  Save(10);
  Open(kShapes[0]);
  auto* store = nuvo::NEngine::Instance()->GetSystem<tolu::kitchen::mirel::TKMStore>();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->IsVisible());
  Tap("Canvas/Top/HudCoins", 1.5F);
  EXPECT_TRUE(store->IsVisible());
  store->Show(false);
  Run(1.5F);

  ASSERT_NE(controller->popSettings, nullptr);
  SceneObject& settings = controller->popSettings->Owner();
  EXPECT_FALSE(settings.ActiveSelf());
  Tap("Canvas/Top/BtnSettings", 1.0F);
  EXPECT_TRUE(settings.ActiveSelf());
}

class SelectSceneShapeTest : public SelectSceneTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(SelectSceneShapeTest, EveryTabIsWholeOnScreen) {
  Save(95);
  Open(GetParam());
  for (const char* path : {"Canvas/Top/BtnBack", "Canvas/Top/NamePanel", "Canvas/Top/Level", "Canvas/Top/HudCoins",
                           "Canvas/Top/BtnSettings", "Canvas/BtnPrev", "Canvas/BtnNext", "Canvas/Panel",
                           "Canvas/Panel/TabBtnProgress"})
    ExpectOnScreen(Find(path));
  Shot(std::string("select_progress_") + GetParam().name);
  Tap("Canvas/Panel/TabBtnDressUp");
  Tap("Canvas/Panel/TabDressUp/DressUpItem", 1.0F);  // the first item bought and worn
  for (auto* item : DressUp().Items()) ExpectOnScreen(item->Owner());
  Shot(std::string("select_dressup_") + GetParam().name);
  Tap("Canvas/BtnNext", 1.0F);
  Shot(std::string("select_locked_") + GetParam().name);
  TapChef();  // 70 left, the cuisine costs more: the price tag
  Run(0.25F);
  auto* notif = Find("Canvas/Notif").GetComponent<tolu::ToluCookNotif>();
  ASSERT_TRUE(notif->priceTag->ActiveInHierarchy());
  ExpectOnScreen(*notif->priceTag);
  Shot(std::string("select_no_coins_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SelectSceneShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
