// The settings panel (with the rate-us button and the reset question) and the coin shop drawn by the
// game's renderer into SDL's software renderer at 16:9, 4:3 and 21:9 over the menu's background,
// written to panels-<shape>-<what>.png in LK_RENDER_DIR for review. The layout check: the boards and
// their buttons lie inside the central 1440 x 1080 of the screen at every shape.

#include <string>

#include "PanelsFixture.h"
#include "content/panels/CoinShop.h"
#include "content/panels/SettingsPanel.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluParentalGate.h"
#include "scenes/panels/TKMParentsCorner.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/TKMStore.h"
#include "scenes/panels/ToluHudRateUs.h"
#include "support/SoftwareScreen.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;

struct Shape {
  const char* name;
  int width;
};

class PanelsRenderTest : public lktest::PanelsTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    platform::Screen::Set(GetParam().width, 1080, 96);
    std::string error;
    ASSERT_TRUE(screen.Open(GetParam().width, 1080, &error)) << error;
  }
  void TearDown() override {
    screen.Close();
    PanelsTest::TearDown();
  }
  void Shoot(const std::string& what) {
    screen.Shoot(*manager, camera, std::string(LK_RENDER_DIR) + "/panels-" + GetParam().name + "-" + what + ".png");
  }
  // The world corners of obj's rectangle lie inside the central 1440 x 1080 pixels (100 a unit).
  static void ExpectInsideSafeArea(SceneObject& obj) {
    for (const platform::Vec3& corner : platform::RectTransform::Of(obj).GetWorldCorners()) {
      EXPECT_GE(corner.x, -7.2F - 1e-3F) << obj.Name();
      EXPECT_LE(corner.x, 7.2F + 1e-3F) << obj.Name();
      EXPECT_GE(corner.y, -5.4F - 1e-3F) << obj.Name();
      EXPECT_LE(corner.y, 5.4F + 1e-3F) << obj.Name();
    }
  }

  lktest::SoftwareScreen screen;
};

TEST_P(PanelsRenderTest, TheSettingsPanelAndTheCoinShopAreDrawnInsideTheScreen) {
  TKMSettings* settings = nullptr;
  buildMenu = [&](SceneObject& c) {
    auto& background = c.GetScene().CreateObject("Background").AddComponent<platform::SpriteRenderer>();
    background.sprite = platform::Resources::Load<platform::Sprite>("menu/background");
    background.sortingOrder = -100;
    content::BuildRateUsButton(c, {1.0F, 1.0F}, {-140.0F, -140.0F});
    settings = &content::BuildSettingsPanel(c);
  };
  shopTemplate = content::CoinShopTemplate();
  houseSettings.failLoads = true;  // so the watch-an-ad button shows the alert
  Start(true);
  settings->Init(*starter, camera);
  Shoot("menu");

  settings->Show();
  StepUntil([&] { return !settings->IsAnimating(); });
  TapAt(*settings->panel->Owner().Find("SwitchSound"));
  Step(20);
  SceneObject& board = settings->panel->Owner();
  ExpectInsideSafeArea(board);
  for (const char* piece : {"BtnClose", "BtnParents", "SwitchMusic", "SwitchSound"}) ExpectInsideSafeArea(*board.Find(piece));
  Shoot("settings");

  TapAt(*board.Find("BtnParents"));
  auto* gate = tolu::ToluParentalGate::Instance();
  ASSERT_TRUE(gate->IsOpen());
  Step(2);
  SceneObject& card = *gate->view->Find("Board");
  ExpectInsideSafeArea(card);
  for (const char* piece : {"BtnClose", "Key0", "Key4", "Key5", "Key9", "Challenge"}) ExpectInsideSafeArea(*card.Find(piece));
  Shoot("gate");
  for (int digit : gate->Code()) TapAt(*card.Find(("Key" + std::to_string(gate->KeyOf(digit))).c_str()));
  ASSERT_TRUE(settings->parentsCorner->IsOpen()) << "the keys' taps answered the gate";
  Step(2);
  SceneObject& corner = *settings->parentsCorner->Owner().Find("Panel");
  ExpectInsideSafeArea(corner);
  for (const char* piece : {"BtnClose", "BtnReset", "SwitchHouseAds", "SwitchRelaxed", "BtnConsentNo", "Lang_pt", "Statement"})
    ExpectInsideSafeArea(*corner.Find(piece));
  Shoot("corner");

  settings->parentsCorner->ResetGame();
  StepUntil([&] { return !notif->IsAnimating(); });
  Shoot("reset");
  notif->ForceHide();
  settings->parentsCorner->Hide();
  settings->Hide();
  StepUntil([&] { return !settings->IsAnimating(); });

  auto* store = engine->GetSystem<TKMStore>();
  store->Show(true);
  Step(12);
  Shoot("shop-opening");
  StepUntil([&] { return !store->IsAnimating(); });
  SceneObject& view = *store->Owner().Find("CoinShop");
  for (const char* piece : {"PanelCoins", "PanelWatchAd", "Close/BtnClose", "Alert"}) ExpectInsideSafeArea(*view.Find(piece));
  Shoot("shop");
  store->WatchAdForCoins();
  Step(20);
  Shoot("shop-alert");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelsRenderTest,
                         ::testing::Values(Shape{"16x9", 1920}, Shape{"4x3", 1440}, Shape{"21x9", 2520}),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                           return "S" + std::string(shape.param.name);
                         });

}  // namespace
}  // namespace tolu::kitchen::mirel
