// The kitchen scene "Game" in-process: the game's own scenes and systems on the headless backend,
// from the built assets. Every cuisine's kitchen builds with all its pictures found; at 16:9, 4:3
// and 21:9 the HUD and the ingredient buttons lie whole on the screen, the pause button opens the
// pause panel (on screen too) and its resume button closes it, and the round ends when the time is
// up. The pause panel and the round's end are drawn at each shape into LK_SHOTS_DIR, to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameContext.h"
#include "audio/TDZAudioManager.h"
#include "content/kitchen/GameScene.h"
#include "content/kitchen/KitchenAmbience.h"
#include "content/kitchen/KitchenDecor.h"
#include "content/kitchen/KitchenLayout.h"
#include "core/NEngine.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKGameTxtIntro.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/game/TKMGamePause.h"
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
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::mirel::TKMGameController;

using Shape = test_support::ScreenShape;
using test_support::kScreenShapes;

class GameSceneTest : public test_support::HeadlessGameTest {
 protected:
  // Opens the app on a headless screen of the shape, drawing, and loads the kitchen of cuisine.
  void Open(const std::string& cuisine, Shape screen, bool autoplay) {
    OpenApp(screen.width, screen.height, 3);
    game.RegisterScenes(application.Scenes());
    app::GameLaunch launch;
    launch.cuisine = cuisine;
    launch.autoplay = autoplay;
    launch.mistakes = 0.0F;
    launch.rounds = 1;
    launch.injectPointer = InjectPointer();
    launch.quit = [] {};  // the test decides when it has seen enough
    game.SetLaunch(std::move(launch));
    ASSERT_TRUE(game.Start(application.Scenes(), content::kGameScene));
    Run(2.0F / 60.0F);  // the scene's controllers start on its first frame
    controller = Find("GameController").GetComponent<TKMGameController>();
    ASSERT_NE(controller, nullptr);
  }

  SceneObject& Find(const char* path) {
    SceneObject* obj = application.Scenes().ActiveScene()->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  // Draws the frame the scene shows now into LK_SHOTS_DIR/<name>.png.
  void Shot(const std::string& name) { HeadlessGameTest::Shot(fs::path(LK_SHOTS_DIR) / (name + ".png")); }

  TKMGameController* controller = nullptr;
};

class GameSceneCuisineTest : public GameSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GameSceneCuisineTest, BuildsWithEveryPictureFoundAndItsOwnRestaurant) {
  const std::string cuisine = GetParam();
  platform::LogCapture log;
  Open(cuisine, kScreenShapes[0], false);
  for (const auto& e : log.Entries())
    if (e.level == platform::LogLevel::Error || e.level == platform::LogLevel::Warning) ADD_FAILURE() << e.text;
  const auto* decor = Find("Decor").GetComponent<content::KitchenDecor>();
  ASSERT_NE(decor, nullptr);
  auto sprite = [&](const char* name) {
    return platform::Resources::Load<platform::Sprite>("kitchen/" + cuisine + "/" + name);
  };
  EXPECT_NE(decor->srBackground->sprite, nullptr);
  EXPECT_EQ(decor->srBackground->sprite, sprite("background"));
  EXPECT_NE(decor->srCounter->sprite, nullptr);
  EXPECT_EQ(decor->srCounter->sprite, sprite("counter"));
  // ... and its own music, crossfading in.
  auto* audio = nuvo::NEngine::Instance()->GetSystem<tolu::TDZAudioManager>(false);
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->CurrentBgm(), "kitchen_" + cuisine);
}

// The kitchen's moving props: each cuisine has its swaying plant and its steam; the props at the
// counter's sides stay out of the central 1440 pixels that every screen shape shows (they fill the
// sides of a wide screen and never cover a button at 4:3); a sway turns and a drift slides only by
// its amount either way, reaching both ends, and the steam keeps rising.
TEST_P(GameSceneCuisineTest, ItsPropsMoveGentlyAndTheSideOnesStayOutOfTheMiddle) {
  const std::string cuisine = GetParam();
  Open(cuisine, kScreenShapes[0], false);
  auto* ambience = Find("Kitchen/Ambience").GetComponent<content::KitchenAmbience>();
  ASSERT_NE(ambience, nullptr);
  const auto& pieces = content::KitchenAmbience::PiecesOf(cuisine);
  SceneObject& root = Find("Kitchen/Ambience");
  ASSERT_EQ(root.ChildCount(), pieces.size());
  EXPECT_GE(ambience->Movers(), 1U);
  EXPECT_GE(ambience->SteamPuffs(), 1U);
  ambience->Build(cuisine);
  EXPECT_EQ(root.ChildCount(), pieces.size()) << "a second build adds nothing";

  using Motion = content::KitchenAmbience::Motion;
  std::vector<float> low(pieces.size(), 1e9F), high(pieces.size(), -1e9F);
  std::vector<SceneObject*> props;
  for (std::size_t i = 0; i < root.ChildCount(); ++i) props.push_back(root.GetChild(i));
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Run(1.0F / 60.0F);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const platform::Transform& t = props[i]->GetTransform();
      const float v = pieces[i].motion == Motion::Sway ? t.LocalRotation()
                                                       : (t.LocalPosition().x - content::KitchenWorldPoint(pieces[i].at.x, 0.0F).x) * 100.0F;
      low[i] = std::min(low[i], v);
      high[i] = std::max(high[i], v);
    }
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(std::string(pieces[i].sprite != nullptr ? pieces[i].sprite : "steam") + " #" + std::to_string(i));
    const content::KitchenAmbience::Piece& piece = pieces[i];
    if (piece.motion == Motion::Sway || piece.motion == Motion::Drift) {
      EXPECT_GE(low[i], -piece.amount - 1e-3F);
      EXPECT_LE(high[i], piece.amount + 1e-3F);
      EXPECT_LT(low[i], -0.9F * piece.amount) << "it swings to both ends";
      EXPECT_GT(high[i], 0.9F * piece.amount);
    }
    if (piece.motion == Motion::Steam) {
      // Its puffs rise from the source and are spread over their life: some seen at every moment.
      ASSERT_EQ(props[i]->ChildCount(), static_cast<std::size_t>(content::KitchenAmbience::PuffsPerSource));
      float seen = 0.0F;
      for (std::size_t k = 0; k < props[i]->ChildCount(); ++k) {
        const SceneObject& puff = *props[i]->GetChild(k);
        EXPECT_GE(puff.GetTransform().LocalPosition().y, 0.0F);
        EXPECT_LE(puff.GetTransform().LocalPosition().y, content::KitchenAmbience::PuffRise / 100.0F + 1e-4F);
        seen += puff.GetComponent<platform::SpriteRenderer>()->color.a;
      }
      EXPECT_GT(seen, 0.5F);
    }
    auto* sr = props[i]->GetComponent<platform::SpriteRenderer>();
    if (sr == nullptr || piece.order < content::kSortCounter) continue;  // wall props stand behind the people
    ASSERT_NE(sr->sprite, nullptr);
    const platform::Bounds b = sr->Bounds();
    const float left = content::KitchenWorldPoint(240.0F, 0.0F).x;
    const float right = content::KitchenWorldPoint(1680.0F, 0.0F).x;
    EXPECT_TRUE(b.Max().x <= left || b.Min().x >= right) << "x " << b.Min().x << ".." << b.Max().x;
  }
}

// The still props on the walls: at every screen shape each shows exactly when the view holds it
// whole (a 21:9 screen shows them all, a 4:3 one fewer), and none that shows covers the HUD's row,
// the order bubble, a hanging lamp, the chef's head or the customer's.
class GameSceneWallTest : public GameSceneTest,
                          public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {};

TEST_P(GameSceneWallTest, ItsStillPropsShowOnlyWholeAndKeepClearOfWhatMatters) {
  const std::string cuisine = std::get<0>(GetParam());
  const Shape shape = std::get<1>(GetParam());
  const auto& pieces = content::KitchenAmbience::PiecesOf(cuisine);
  auto box = [](float x0, float y0, float x1, float y1) {
    const platform::Vec3 a = content::KitchenWorldPoint(x0, y1), b = content::KitchenWorldPoint(x1, y0);
    return platform::Bounds::FromMinMax(a, b);
  };
  Open(cuisine, shape, false);
  Run(0.5F);
  SceneObject& root = Find("Kitchen/Ambience");
  ASSERT_EQ(root.ChildCount(), pieces.size());
  const auto bubble = Find("Kitchen").GetComponentsInChildren<tolu::kitchen::mirel::TKMGameBubble>(true);
  ASSERT_EQ(bubble.size(), 1U);
  // What must stay in view, reference pixels: the HUD's row and its pause button, the chef's and the
  // customer's heads (hats and hair included), and, from the scene, the bubble and the swinging lamps.
  std::vector<platform::Bounds> keepClear = {box(240.0F, 0.0F, 1680.0F, 114.0F), box(1540.0F, 0.0F, 1680.0F, 128.0F),
                                             box(262.0F, 190.0F, 618.0F, 600.0F), box(1280.0F, 240.0F, 1620.0F, 600.0F)};
  keepClear.push_back(bubble[0]->srBubble->Bounds());
  const platform::Bounds view = application.Scenes().ActiveScene()->Find("Main Camera")->GetComponent<platform::Camera>()->ViewBounds();
  std::size_t stills = 0, shown = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].motion == content::KitchenAmbience::Motion::Sway && pieces[i].order < content::kSortCounter)
      keepClear.push_back(root.GetChild(i)->GetComponent<platform::SpriteRenderer>()->Bounds());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].wholeOnly) continue;
    SCOPED_TRACE(pieces[i].sprite);
    ++stills;
    const SceneObject& prop = *root.GetChild(i);
    const platform::Bounds b = prop.GetComponent<platform::SpriteRenderer>()->Bounds();
    const bool whole = b.Min().x >= view.Min().x && b.Max().x <= view.Max().x;
    EXPECT_EQ(prop.ActiveSelf(), whole) << "x " << b.Min().x << ".." << b.Max().x;
    if (!prop.ActiveSelf()) continue;
    ++shown;
    platform::Bounds flat = b;
    flat.center.z = flat.extents.z = 0.0F;
    for (platform::Bounds other : keepClear) {
      other.center.z = other.extents.z = 0.0F;
      EXPECT_FALSE(flat.Intersects(other)) << "x " << b.Min().x << ".." << b.Max().x << " y " << b.Min().y << ".."
                                           << b.Max().y << " meets x " << other.Min().x << ".." << other.Max().x;
    }
  }
  EXPECT_GE(stills, 3U);
  if (shape.width == 2520) {
    EXPECT_EQ(shown, stills) << "a 21:9 screen shows every one";
  } else if (shape.width == 1920) {
    EXPECT_GE(shown, 2U);
  }
}

// A window resized to another shape shows and hides the still props to fit it, both ways.
TEST_F(GameSceneTest, AResizedWindowRefitsTheWallProps) {
  Open("chinese", kScreenShapes[2], false);
  Run(0.2F);
  SceneObject& root = Find("Kitchen/Ambience");
  const auto& pieces = content::KitchenAmbience::PiecesOf("chinese");
  auto shown = [&] {
    std::size_t n = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) n += pieces[i].wholeOnly && root.GetChild(i)->ActiveSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 3U);
  backend->InjectResize(1440, 1080);
  Run(0.2F);
  EXPECT_EQ(shown(), 1U) << "4:3 keeps only the picture above the customer";
  backend->InjectResize(2520, 1080);
  Run(0.2F);
  EXPECT_EQ(shown(), 3U);
}

INSTANTIATE_TEST_SUITE_P(CuisinesAndShapes, GameSceneWallTest,
                         ::testing::Combine(::testing::Values("american", "chinese", "japanese", "mexican"),
                                            ::testing::ValuesIn(kScreenShapes)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, Shape>>& p) {
                           return std::string(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(Cuisines, GameSceneCuisineTest,
                         ::testing::Values("american", "chinese", "japanese", "mexican"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

class GameSceneShapeTest : public GameSceneTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(GameSceneShapeTest, TheHudAndTheButtonsAreWholeOnScreen) {
  Open("american", GetParam(), false);
  ASSERT_TRUE(RunUntil([&] { return controller->IsGameStarted.Value; }, 10.0F));
  Run(1.0F);  // the clock has come down into its place
  SceneObject& hud = Find("Canvas/Hud");
  for (auto* image : hud.GetComponentsInChildren<platform::Image>()) ExpectOnScreen(image->Owner());
  for (int i = 0; i < 14; ++i) ExpectOnScreen(Find(("Canvas/Ingred" + std::to_string(i)).c_str()));
}

TEST_P(GameSceneShapeTest, ThePauseButtonOpensThePanelAndResumeClosesIt) {
  Open("american", GetParam(), true);
  Run(13.0F);  // the bot has part of an order on the tray
  ASSERT_FALSE(controller->IsPausedState.Value);
  Tap(Find("Canvas/Hud/BtnPause"));
  Run(1.0F);  // the panel has slid in
  ASSERT_TRUE(controller->IsPausedState.Value);
  SceneObject& panel = Find("Canvas/Pause/Panel");
  ExpectOnScreen(panel);
  Shot(std::string("pause_") + GetParam().name);

  Tap(Find("Canvas/Pause/Panel/BtnResume"));
  EXPECT_TRUE(RunUntil([&] { return !controller->IsPausedState.Value; }, 2.0F));
  Run(1.0F);
  EXPECT_FALSE(Find("Canvas/Pause").ActiveSelf());
}

TEST_P(GameSceneShapeTest, TheRoundEndsWhenTheTimeIsUp) {
  Open("american", GetParam(), true);
  // The clock stands while customers walk, so a played round lasts about two minutes.
  ASSERT_TRUE(RunUntil([&] { return controller->IsGameOver.Value; }, 300.0F));
  Run(1.0F);  // the last customer has gone; the round runner waits 1.5 s before anything else
  Shot(std::string("end_") + GetParam().name);
}

TEST_P(GameSceneShapeTest, TheReadyAndGoBadgesStayClearOfTheOrderBubble) {
  Open("american", GetParam(), true);
  ASSERT_TRUE(RunUntil([&] { return controller->IsOrderStanding(); }, 20.0F));
  SceneObject& badge = controller->txtIntro->Owner();
  controller->txtIntro->SetText("GO");
  Run(0.5F);  // popped in and standing, at full size
  ExpectOnScreen(badge);
  const auto a = ScreenRect(badge);
  const auto b = ScreenRect(controller->bubbleOrder->srBubble->Owner());
  const bool apart = a[1].x <= b[0].x || b[1].x <= a[0].x || a[1].y <= b[0].y || b[1].y <= a[0].y;
  EXPECT_TRUE(apart) << "badge y " << a[0].y << ".." << a[1].y << ", bubble y " << b[0].y << ".." << b[1].y;
}

// A new player's first order, drawn to look at: the finger on the glowing button, a locked button
// answering a tap, and the serve moment as a strip of frames.
TEST_P(GameSceneShapeTest, TeachingALockedTapAndTheServeMomentAreDrawn) {
  const std::string shape = GetParam().name;
  Open("american", GetParam(), false);
  ASSERT_TRUE(RunUntil([&] { return controller->IsOrderStanding(); }, 20.0F));
  Run(0.3F);
  ASSERT_NE(controller->HintButton(), nullptr);
  Shot("teach_" + shape);

  tolu::kitchen::mirel::TKMGameHudIngred* locked = nullptr;
  for (auto* b : controller->hudIngreds)
    if (b->IsInitialised() && b->IsLocked) locked = b;
  ASSERT_NE(locked, nullptr);
  Tap(locked->Owner());
  EXPECT_TRUE(locked->IsWiggling());
  EXPECT_TRUE(locked->IsBadgeShown());
  Run(0.1F);
  Shot("locked_" + shape);

  // Follow the finger to the last ingredient, then draw the serve every 0.1 s.
  for (int i = 0; i < 30 && controller->IsOrderStanding(); ++i) {
    ASSERT_NE(controller->HintButton(), nullptr);
    Tap(controller->HintButton()->Owner());
  }
  ASSERT_FALSE(controller->IsOrderStanding());
  for (int frame = 0; frame < 8; ++frame) {
    Shot("serve_" + shape + "_" + std::to_string(frame));
    Run(0.1F);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameSceneShapeTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
