// The kitchen's HUD, and its pause panel, notification box and unlocked-ingredient notice, drawn over
// the American restaurant by the game's renderer into SDL's software renderer at 16:9, 4:3 and 21:9,
// written to kitchen-hud-<shape>-<what>.png in LK_RENDER_DIR for review. The layout check: every piece
// of the HUD row lies inside the central 1440 x 1080 of the screen at every shape.

#include <SDL.h>

#include <memory>
#include <string>

#include "HudFixture.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TBQGameTutorFinger.h"
#include "kitchen/game/TKGameTxtIntro.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudCustomer.h"
#include "kitchen/game/TKHudUnlockedIngred.h"
#include "kitchen/game/TKMGamePause.h"
#include "kitchen/game/ToluCookHudTimer.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/draw/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/SoftwareScreen.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;

struct Shape {
  const char* name;
  int width;
};

class HudRenderTest : public lktest::HudTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    const Shape shape = GetParam();
    platform::Screen::Set(shape.width, 1080, 96);
    std::string screenError;
    ASSERT_TRUE(screen.Open(shape.width, 1080, &screenError)) << screenError;
    StartWithEngine([this](SceneObject& c) {
      platform::Scene& scene = c.GetScene();
      auto& background = scene.CreateObject("Background").AddComponent<platform::SpriteRenderer>();
      background.sprite = platform::Resources::Load<platform::Sprite>("kitchen/american/background");
      background.sortingOrder = -100;
      SceneObject& counter = scene.CreateObject("Counter");
      counter.GetTransform().SetPosition({0.0F, -5.4F, 0.0F});
      auto& counterSprite = counter.AddComponent<platform::SpriteRenderer>();
      counterSprite.sprite = platform::Resources::Load<platform::Sprite>("kitchen/american/counter");
      counterSprite.sortingOrder = 10;
      hud = content::BuildKitchenHud(c, [this] { ++pauses; });
      finger = &content::BuildTutorFinger(c);
      pause = &content::BuildPausePanel(c, [this] { ++resumes; });
      notif = &content::ui::AddNotification(c);
      starter->m_sceneControllerObjs.push_back(&notif->Owner());
    });
    hud.timer->Init();
    hud.customers->Init();
    hud.coins->Init(*starter, 0);
    hud.txtIntro->Init();
    pause->Init(round);
    finger->Init();
  }
  void TearDown() override {
    screen.Close();
    HudTest::TearDown();
  }
  void Shoot(const std::string& what) {
    std::string error;
    const platform::TexturePtr shot = screen.Draw(*manager, camera, &error);
    ASSERT_NE(shot, nullptr) << error;
    const std::string file = std::string(LK_RENDER_DIR) + "/kitchen-hud-" + GetParam().name + "-" + what + ".png";
    EXPECT_TRUE(shot->SaveFile(file, &error)) << error;
  }
  // The world corners of obj's rectangle lie inside the central 1440 x 1080 pixels (100 a unit).
  static void ExpectInsideSafeArea(SceneObject& obj) {
    for (const platform::Vec3& corner : platform::RectTransform::Of(obj).GetWorldCorners()) {
      EXPECT_GE(corner.x, -7.2F) << obj.Name();
      EXPECT_LE(corner.x, 7.2F) << obj.Name();
      EXPECT_GE(corner.y, -5.4F) << obj.Name();
      EXPECT_LE(corner.y, 5.4F) << obj.Name();
    }
  }

  content::KitchenHud hud;
  int pauses = 0;
  int resumes = 0;
  TBQGameTutorFinger* finger = nullptr;
  TKMGamePause* pause = nullptr;
  ToluCookNotif* notif = nullptr;
  lktest::SoftwareScreen screen;

};

TEST_P(HudRenderTest, TheHudAndItsPanelsAreDrawnInsideTheScreen) {
  // A round under way: the clock ticking, two customers served, coins flying in, "GO" rising.
  hud.timer->SetText("75").AnimateShow();
  hud.customers->SetCur(2);
  hud.coins->SetCur(14);
  hud.txtLevel->text = "LEVEL 2";
  hud.levelFill->SetFillAmount(0.45F);
  Step(30);
  hud.coins->AnimateAddCoins(4, {});
  hud.txtIntro->SetText("GO");
  finger->Tap({-3.0F, -2.0F, 0.0F});
  Step(12);
  for (const char* group : {"Hud/HudCustomer", "Hud/HudCoins", "Hud/HudTimer", "Hud/HudLevel", "Hud/BtnPause"})
    ExpectInsideSafeArea(*canvas->Find(group));
  ExpectInsideSafeArea(hud.txtIntro->Owner());
  Shoot("round");

  // The buttons answer a finger at their place on this screen: the pause button, then on the
  // panel the sound switch and resume.
  TapAt(hud.btnPause->Owner());
  EXPECT_EQ(pauses, 1);
  finger->Hide();
  hud.timer->SetClosed();
  Step(40);
  pause->Show();
  Step(40);
  ExpectInsideSafeArea(pause->panel->Owner());
  Shoot("pause");
  TapAt(*pause->panel->Owner().Find("BtnSound"));
  EXPECT_FALSE(sys->IsSfxOn().Value);
  TapAt(*pause->panel->Owner().Find("BtnResume"));
  EXPECT_EQ(resumes, 1);
  TapAt(hud.btnPause->Owner());
  EXPECT_EQ(pauses, 1) << "the veil keeps the kitchen's buttons from the finger";

  pause->Hide({});
  Step(40);
  notif->ShowYesNo("ARE YOU SURE TO RESET GAME AND START OVER?", {}, {});
  Step(40);
  ExpectInsideSafeArea(notif->box->Owner());
  Shoot("notif");

  notif->ForceHide();
  SceneObject& notice = platform::Instantiate(content::UnlockedIngredTemplate(), canvas);
  notice.GetComponent<TKHudUnlockedIngred>()->Init("american", "cheese");
  Step(40);
  ExpectInsideSafeArea(*notice.Find("Panel"));
  Shoot("unlocked");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudRenderTest,
                         ::testing::Values(Shape{"16x9", 1920}, Shape{"4x3", 1440}, Shape{"21x9", 2520}),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                           return "S" + std::string(shape.param.name);
                         });

}  // namespace
}  // namespace tolu::kitchen::mirel
