// The more-games icon on a canvas of its own (1920 x 1080, frames of 1/64 s so that waits end on
// known frames), with three games; and the lazily made effect.
#include "platform/base/Services.h"
#include "core/NEngine.h"
#include "support/ParentalGateSupport.h"
#include "shell/ToluIconMoreGames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/LinkOpener.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Screen.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluFxLoader.h"
#include "tween/NBezierCurve.h"

namespace tolu {
namespace {

using platform::SceneObject;
using platform::Vec2;

// A power of two, so the float is exact and 64 frames add up to 1 s without rounding. A step such
// as 1/60 would carry rounding, and the frame counts below could come out one off.
constexpr float kDt = 1.0F / 64.0F;
constexpr int kPerSecond = 64;
// An ObservableTimer of 3 s fires on the first tick past 3 s: the 193rd frame.
constexpr int kWaitFrames = 3 * kPerSecond + 1;

// The three links differ from one another and from those of other ids, so a recorded link tells
// both which game was open and which platform's link was chosen. No sprite is set.
ToluIconMoreGames::AppModel Game(const std::string& id) {
  ToluIconMoreGames::AppModel m;
  m.id = id;
  m.desc = "Game " + id;
  m.iosUrl = "itms-apps://apps.example.org/" + id;
  m.googleUrl = "https://example.org/" + id + "/android";
  m.webUrl = "https://example.org/" + id;
  return m;
}

class IconMoreGamesTest : public testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    platform::Resources::SetRoot(_folder.Path());
    platform::Screen::Set(1920, 1080, 96);
    platform::LinkOpener::SetRecording(true);
  }
  void TearDown() override {
    pointers.reset();
    manager.reset();
  }

  // The menu's canvas with the icon, holder and moving child as the menu builds them, and the games.
  void Build(std::vector<ToluIconMoreGames::AppModel> games, const char* storeText = "GooglePlay") {
    if (storeText != nullptr) {
      std::filesystem::create_directories(_folder / "config");
      std::ofstream(_folder / "config" / "store.txt") << storeText;
    }
    pointers.reset();
    manager.reset();  // one scene manager at a time: the active one is the last made
    manager = std::make_unique<platform::SceneManager>();
    manager->Register("Menu", 0, [this, games](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {lktest::BareParentalGate()};
      SceneObject& cam = scene.CreateObject("Camera");
      cam.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
      camera = &cam.AddComponent<platform::Camera>();
      camera->orthographicSize = 5.4F;
      SceneObject& canvasObj = scene.CreateObject("Canvas");
      auto& canvas = canvasObj.AddComponent<platform::Canvas>();
      canvas.renderCamera = camera;
      canvas.referenceResolution = {1920.0F, 1080.0F};
      canvas.matchWidthOrHeight = 1.0F;
      canvas.GetRectTransform().SetSizeDelta({1920.0F, 1080.0F});

      SceneObject& holder = scene.CreateObject("MoreGames", &canvasObj);
      auto& holderRt = platform::RectTransform::Of(holder);
      holderRt.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
      holderRt.SetSizeDelta({0.0F, 0.0F});
      icon = &holder.AddComponent<ToluIconMoreGames>();
      iconObj = &scene.CreateObject("Icon", &holder);
      auto& rt = platform::RectTransform::Of(*iconObj);
      rt.SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
      rt.SetSizeDelta({200.0F, 200.0F});
      icon->icon = &rt;
      icon->imgIcon = &iconObj->AddComponent<platform::Image>();
      icon->txtDesc = &scene.CreateObject("Desc", iconObj).AddComponent<platform::TextLabel>();
      icon->txtAd = &scene.CreateObject("Ad", iconObj).AddComponent<platform::TextLabel>();
      icon->models = games;
      icon->showPos = {150.0F, 150.0F};
      icon->hidePos = {-200.0F, 150.0F};
      icon->controlPos = {0.0F, 100.0F};
    });
    ASSERT_TRUE(manager->LoadSceneNow("Menu"));
    pointers = std::make_unique<platform::PointerEventSystem>(*manager);
    icon->Init(nullptr);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      manager->Update(kDt);
      manager->EndFrame();
    }
  }
  // Shows the icon and steps until it has arrived.
  void ShowNow() {
    icon->Show(true, {});
    for (int i = 0; i < 2 * kPerSecond && icon->IsMoving(); ++i) Step();
    ASSERT_FALSE(icon->IsMoving());
  }
  // A press and release by the mouse on the middle of the icon's picture.
  void TapIcon() {
    const platform::Vec3 at = camera->WorldToScreenPoint(iconObj->GetTransform().Position());
    pointers->Dispatch({platform::PointerPhase::Down, platform::kMouseLeft, {at.x, at.y}});
    pointers->Dispatch({platform::PointerPhase::Up, platform::kMouseLeft, {at.x, at.y}});
  }
  Vec2 Pos() const { return platform::RectTransform::Of(*iconObj).AnchoredPosition(); }
  const std::string& Caption() const { return icon->txtDesc->text; }

  std::unique_ptr<platform::SceneManager> manager;
  // Declared after manager, so it is destroyed before it even without TearDown.
  std::unique_ptr<platform::PointerEventSystem> pointers;
  platform::Camera* camera = nullptr;
  ToluIconMoreGames* icon = nullptr;
  SceneObject* iconObj = nullptr;

 private:
  lktest::TempFolder _folder;
};

TEST_F(IconMoreGamesTest, ThreeGamesChangeEveryThreeSecondsAndWrapAroundEvenWhileHidden) {
  Build({Game("a"), Game("b"), Game("c")});
  EXPECT_FALSE(iconObj->ActiveSelf()) << "hidden from the start";
  EXPECT_EQ(icon->CurModelIdx(), 0);
  for (const char* next : {"Game b", "Game c", "Game a"}) {
    // 192 frames are exactly 3 s, which is not yet past the wait; the single step below is the
    // 193rd. The next wait starts from that change, so the same count holds in each round.
    Step(kWaitFrames - 1);
    EXPECT_NE(Caption(), next) << "not before 3 s";
    Step();
    EXPECT_EQ(Caption(), next);
    EXPECT_EQ(icon->txtDesc->color.a, 0.0F) << "each game fades in";
    EXPECT_EQ(icon->imgIcon->color.a, 0.0F);
  }
  // 32 frames are the half second, and one more takes the fade past its end, where alpha is
  // exactly 1.
  Step(kPerSecond / 2 + 1);
  EXPECT_EQ(icon->txtDesc->color.a, 1.0F) << "after the half-second fade";
  EXPECT_EQ(icon->imgIcon->color.a, 1.0F);
  EXPECT_FALSE(iconObj->ActiveSelf());
}

TEST_F(IconMoreGamesTest, ATapOpensTheShownGamesLinkAndMovesOnAtOnceRestartingTheWait) {
  Build({Game("a"), Game("b"), Game("c")});
  ShowNow();
  while (icon->CurModelIdx() != 1) Step();
  Step(kPerSecond);  // a second into game b's three
  TapIcon();
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty()) << "nothing leaves the game before the gate";
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded(), std::vector<std::string>{"https://example.org/b/android"});
  EXPECT_EQ(icon->CurModelIdx(), 2) << "game c at once";
  Step(kWaitFrames - 1);
  EXPECT_EQ(icon->CurModelIdx(), 2) << "a whole new wait after the tap";
  Step();
  EXPECT_EQ(icon->CurModelIdx(), 0);

  // On an iPhone the same icon opens the game's App Store link.
  platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::IPhonePlayer);
  TapIcon();
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded().back(), "itms-apps://apps.example.org/a");
}

TEST_F(IconMoreGamesTest, OneGameStaysWhateverHappensAndNoGamesMeansATapDoesNothing) {
  Build({Game("a")});
  ShowNow();
  Step(4 * kWaitFrames);
  TapIcon();
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(icon->CurModelIdx(), 0);
  EXPECT_EQ(Caption(), "Game a");
  EXPECT_EQ(platform::LinkOpener::Recorded().size(), 1U);

  Build({});
  ShowNow();
  TapIcon();
  Step(2 * kWaitFrames);
  EXPECT_EQ(icon->CurModel(), nullptr);
  EXPECT_EQ(platform::LinkOpener::Recorded().size(), 1U);
}

TEST_F(IconMoreGamesTest, ShowAndHideSwingAlongTheArcAndOnlyTheLastShowsDoneRuns) {
  Build({Game("a"), Game("b")});
  const Vec2 hide = icon->hidePos;
  const Vec2 show = icon->showPos;
  // controlPos is an offset from the midpoint of the path, not a place of its own: the midpoint
  // (-25, 150) plus (0, 100) gives (-25, 250).
  const Vec2 control = (hide + show) * 0.5F + icon->controlPos;
  EXPECT_EQ(Pos().x, hide.x);
  EXPECT_EQ(Pos().y, hide.y);

  int shown = 0;
  icon->Show(true, [&shown] { ++shown; });
  EXPECT_TRUE(iconObj->ActiveSelf()) << "active as soon as it starts moving in";
  EXPECT_EQ(Caption(), "Game a") << "rendered when shown";
  Step(kPerSecond / 2);
  // A quarter of each end plus half of the control point: x = -50 - 12.5 + 37.5 = -25 and y = 37.5
  // + 125 + 37.5 = 200. That is 50 above the ends, so the check for more than 40 tells the arc
  // from a straight line.
  const Vec2 half = nuvo::NBezierCurve::Quadratic(hide, control, show, 0.5F);
  EXPECT_NEAR(Pos().x, half.x, 0.01F);
  EXPECT_NEAR(Pos().y, half.y, 0.01F);
  EXPECT_GT(Pos().y, hide.y + 40.0F) << "an arc, not a straight slide";
  EXPECT_EQ(shown, 0);
  // 65 frames in all, one past the second that the move takes. The end position is then compared
  // exactly, as it must not be left a little short.
  Step(kPerSecond / 2 + 1);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(icon->IsMoving());
  EXPECT_EQ(Pos().x, show.x);
  EXPECT_EQ(Pos().y, show.y);
  EXPECT_TRUE(iconObj->ActiveSelf());
  EXPECT_TRUE(icon->IsShaking());

  int hidden = 0;
  icon->Show(false, [&hidden] { ++hidden; });
  Step(kPerSecond / 2);
  EXPECT_NEAR(Pos().x, half.x, 0.01F) << "the way back bends the same way";
  EXPECT_NEAR(Pos().y, half.y, 0.01F);
  EXPECT_TRUE(iconObj->ActiveSelf()) << "still visible on the way out";
  // Shown again halfway out: the move out is dropped with its callback.
  icon->Show(true, [&shown] { ++shown; });
  // A full second is enough although the move starts halfway along the path. The dropped callback
  // would have run by now if it were still pending.
  Step(kPerSecond + 1);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(shown, 2);
  icon->Show(false, [&hidden] { ++hidden; });
  Step(kPerSecond + 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Pos().x, hide.x);
  EXPECT_FALSE(iconObj->ActiveSelf());
  EXPECT_FALSE(icon->IsShaking());
  // Hiding must leave the rotation at exactly zero, not at whatever tilt a wobble had reached, so
  // that the next show starts upright.
  EXPECT_EQ(platform::RectTransform::Of(*iconObj).LocalRotation(), 0.0F);
}

TEST_F(IconMoreGamesTest, TheShownIconRocksTwoDegreesEachWayAfterEachPause) {
  Build({Game("a")});
  ShowNow();
  // Frames in which the icon is tilted, over two wobbles: 1.5 s still, then about a second rocking.
  std::vector<int> tilted;
  float widest = 0.0F;
  // 384 frames are 6 s, room for two rounds of about 2.5 s each.
  for (int frame = 1; frame <= 6 * kPerSecond; ++frame) {
    Step();
    const float degrees = platform::RectTransform::Of(*iconObj).LocalRotation();
    widest = std::max(widest, std::abs(degrees));
    // The exact comparison works because the rotation is exactly zero during a pause.
    if (degrees != 0.0F) tilted.push_back(frame);
  }
  ASSERT_FALSE(tilted.empty());
  EXPECT_GE(tilted.front(), kPerSecond * 3 / 2) << "still for the first 1.5 s";
  EXPECT_LE(tilted.front(), kPerSecond * 3 / 2 + 2);
  EXPECT_NEAR(widest, ToluIconMoreGames::ShakeDegrees, 0.05F);
  // A second wobble follows, after a second still pause.
  const auto gap = std::adjacent_find(tilted.begin(), tilted.end(), [](int a, int b) { return b - a > kPerSecond; });
  // gap is the last tilted frame of the first wobble and gap + 1 the first of the second. A frame
  // that passes through zero in mid-wobble leaves a hole far shorter than the 64 frames asked for.
  ASSERT_NE(gap, tilted.end()) << "it shakes again";
  EXPECT_NEAR(*(gap + 1) - *gap, kPerSecond * 3 / 2, 3);
}

TEST_F(IconMoreGamesTest, TheAdMarkerShowsOnlyOnBuildsForTheGoogleStore) {
  const struct {
    const char* storeText;
    bool shown;
  } cases[] = {{"GooglePlay", true}, {"AmazonAppstore", false}, {nullptr, false}};
  for (const auto& c : cases) {
    // Run by hand to give each case a new scene. As TearDown restores the root before SetUp saves
    // it again, _oldRoot stays right for the final TearDown.
    TearDown();
    SetUp();
    // The cases use the same resource path with different contents, so what an earlier case loaded
    // must be dropped before the next scene is built.
    platform::Resources::ClearCache();
    Build({Game("a")}, c.storeText);
    EXPECT_EQ(icon->txtAd->Owner().ActiveSelf(), c.shown) << (c.storeText ? c.storeText : "no store text");
  }
}

// The effect holder: one object built under its parent, handed out again and again, and built anew
// only once that object is gone.
TEST(ToluFxLoaderTest, BuildsTheEffectOnceUnderItsParentAndAgainOnlyAfterItIsDestroyed) {
  platform::SceneManager manager;
  SceneObject* parent = nullptr;
  manager.Register("S", 0, [&parent](platform::Scene& scene) { parent = &scene.CreateObject("Parent"); });
  ASSERT_TRUE(manager.LoadSceneNow("S"));
  int builds = 0;
  // Made after the scene is loaded, because parent is passed by its value here and is null until
  // the builder has run.
  ToluFxLoader loader(platform::Template::Create("Sparkle", [&builds](SceneObject& root) {
                        ++builds;
                        root.AddComponent<platform::Image>();
                      }),
                      parent);
  EXPECT_FALSE(loader.IsCreated());
  EXPECT_EQ(builds, 0) << "nothing is built before it is asked for";
  SceneObject* fx = loader.Fx();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_EQ(loader.Fx(), fx);
  EXPECT_EQ(loader.Fx<platform::Image>(), fx->GetComponent<platform::Image>());
  EXPECT_EQ(builds, 1);

  fx->Destroy();
  EXPECT_FALSE(loader.IsCreated()) << "a destroyed effect is not handed out";
  // The loader gives up the effect at once on Destroy, while the frame's end lets the old object
  // leave its parent. The child count of 1 below relies on this.
  manager.EndFrame();
  SceneObject* again = loader.Fx();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(parent->ChildCount(), 1U);

  EXPECT_EQ(ToluFxLoader{}.Fx(), nullptr) << "no template, no effect";
}

}  // namespace
}  // namespace tolu
