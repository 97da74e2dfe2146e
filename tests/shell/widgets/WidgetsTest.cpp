// The shared HUD widgets: the double-tap gap, progress items and their container, the tutor
// finger's move, pulse and reset, the tween panel, the flying effect, the bounds checker, the
// one-shot layout components and the material toggler.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluAspectScaler.h"
#include "shell/ToluBezierFx.h"
#include "shell/ToluBoundsChecker.h"
#include "shell/ToluBtnBase.h"
#include "shell/ToluDoubleTapChecker.h"
#include "shell/ToluFitToParent.h"
#include "shell/ToluHudProgress.h"
#include "shell/ToluHudProgressContainer.h"
#include "shell/ToluHudTutorFinger.h"
#include "shell/ToluMaterialToggler.h"
#include "shell/ToluSRAnchorToCamera.h"
#include "shell/ToluSRFitToCamera.h"
#include "shell/ToluTweenPanel.h"
#include "tween/NBezierCurve.h"

namespace tolu {
namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// 1/64 is exact in binary, so frame times add up without rounding: 16 frames are exactly a quarter
// of a second and 32 exactly half.
constexpr float kDt = 1.0F / 64.0F;

// A picture of w x h pixels at 100 pixels per unit.
platform::SpritePtr Picture(int w, int h) {
  return platform::Sprite::Create(platform::Texture::Create(w, h, {255, 255, 255, 255}), "pic");
}

// One empty scene stepped by frames of 1/64 s.
class WidgetsTest : public testing::Test {
 protected:
  void SetUp() override {
    _m.Register("S", 0, [](platform::Scene&) {});
    _m.LoadSceneNow("S");
  }
  SceneObject& Make(const char* name, SceneObject* parent = nullptr) {
    return _m.ActiveScene()->CreateObject(name, parent);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      _m.Update(kDt);
      _m.EndFrame();
    }
  }

 private:
  platform::SceneManager _m;
};

TEST(DoubleTapCheckerTest, OnlyAQuickSecondTapCountsAndAThirdStartsANewPair) {
  const struct {
    std::vector<double> tapsMs;
    std::vector<bool> results;
  } cases[] = {
      {{0, 200}, {false, true}},
      {{0, 500}, {false, false}},
      {{0, 300}, {false, false}},  // the gap must be under the limit
      {{0, 200, 300}, {false, true, false}},
      {{0, 500, 600}, {false, false, true}},  // a slow tap still starts the next pair
  };
  for (const auto& c : cases) {
    // The clock reads this variable by reference, so the test sets the time of each tap. The large
    // base keeps a tap at 0 ms away from a clock value of zero.
    double nowMs = 0.0;
    platform::Clock::SetSource([&nowMs] {
      return platform::Clock::TimePoint(std::chrono::duration_cast<platform::Clock::TimePoint::duration>(
          std::chrono::duration<double, std::milli>(1.0e12 + nowMs)));
    });
    ToluDoubleTapChecker checker(300.0);
    std::vector<bool> got;
    // With taps at 0, 200 and 300 the second closes the pair, so the third is a first tap again
    // though only 100 ms have passed. With 0, 500 and 600 the tap at 500 is too late, becomes the
    // new first, and 600 completes it.
    for (double t : c.tapsMs) {
      nowMs = t;
      got.push_back(checker.Tap());
    }
    EXPECT_EQ(got, c.results) << "taps at " << c.tapsMs[0] << ", " << c.tapsMs[1];
    checker.Clear();
    // In the case 0, 500 the last tap is still waiting for a partner, so without Clear a tap 10 ms
    // later would count as a double.
    nowMs += 10.0;
    EXPECT_FALSE(checker.Tap()) << "nothing stored after Clear";
  }
  // The clock source is global and holds a reference to a loop variable that is gone by now, so it
  // is replaced before another test reads the time.
  platform::Clock::SetSource({});
}

// A container of three items; each item a 150 x 120 rectangle with a fill, a tick and a picture.
class ProgressTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    container = &Make("Container").AddComponent<ToluHudProgressContainer>();
    container->templateProgress = platform::Template::Create("Item", [](SceneObject& root) {
      platform::RectTransform::Of(root).SetSizeDelta({150.0F, 120.0F});
      auto& item = root.AddComponent<ToluHudProgress>();
      platform::Scene& s = root.GetScene();
      item.imgFilled = &s.CreateObject("Fill", &root).AddComponent<platform::Image>();
      item.imgTick = &s.CreateObject("Tick", &root).AddComponent<platform::Image>();
      item.imgContent = &s.CreateObject("Content", &root).AddComponent<platform::Image>();
    });
    container->InitContainer({{"bun", Picture(200, 100)}, {"cheese", Picture(50, 100)}, {"tomato", nullptr}});
    container->OnItemComplete.AddForever([this](const SpriteModel& m) { completed.push_back(m.id); });
    container->IsDone.SubscribeForever([this](const bool& done) { doneCount += done ? 1 : 0; });
  }
  ToluHudProgress& Item(std::size_t i) { return *container->Items().at(i); }

  ToluHudProgressContainer* container = nullptr;
  std::vector<std::string> completed;
  int doneCount = 0;
};

TEST_F(ProgressTest, ItemsShowTheirPictureAtTheItemsSizeAndStartEmpty) {
  ASSERT_EQ(container->Items().size(), 3U);
  EXPECT_EQ(Item(1).Id(), "cheese");
  // The larger side of the 150 x 120 item is 150, and 0.8 of it is 120. The longer side of each
  // picture becomes 120: 200 x 100 turns into 120 x 60 and 50 x 100 into 60 x 120.
  const Vec2 wide = Item(0).imgContent->GetRectTransform().Size();
  const Vec2 tall = Item(1).imgContent->GetRectTransform().Size();
  EXPECT_NEAR(wide.x, 120.0F, 1e-3F) << "0.8 of the item's larger side";
  EXPECT_NEAR(wide.y, 60.0F, 1e-3F) << "in the picture's proportions";
  EXPECT_NEAR(tall.x, 60.0F, 1e-3F);
  EXPECT_NEAR(tall.y, 120.0F, 1e-3F);
  for (ToluHudProgress* item : container->Items()) {
    EXPECT_FLOAT_EQ(item->imgFilled->FillAmount(), 0.0F);
    EXPECT_FALSE(item->imgTick->Owner().ActiveSelf());
  }
  EXPECT_FALSE(container->AllDone());
}

TEST_F(ProgressTest, FillingByIdCompletesItemsAndThenTheContainerOnce) {
  EXPECT_FALSE(container->Fill("lettuce", 1.0F));
  EXPECT_TRUE(container->Fill("  BUN ", 0.5F)) << "ids are trimmed and case-insensitive";
  EXPECT_FLOAT_EQ(Item(0).imgFilled->FillAmount(), 0.5F);
  // 0.1F is not exact in binary, so ten of them need not sum to exactly 1; the item still has to
  // complete, and just once.
  for (int i = 0; i < 10; ++i) container->Fill("cheese", 0.1F);
  EXPECT_EQ(completed, (std::vector<std::string>{"cheese"})) << "ten tenths make a whole";
  EXPECT_TRUE(Item(1).imgTick->Owner().ActiveSelf());
  container->Fill("cheese", 0.5F);
  EXPECT_EQ(completed, (std::vector<std::string>{"cheese", "cheese"})) << "overfilled: completes again";
  container->Fill("bun", 0.5F);
  EXPECT_EQ(doneCount, 0);
  container->Fill("tomato", 2.0F);
  EXPECT_EQ(completed, (std::vector<std::string>{"cheese", "cheese", "bun", "tomato"}));
  EXPECT_EQ(doneCount, 1);
  // Once all is done, Fill returns true even for an unknown id, while the unknown lettuce gave
  // false before. A true result therefore does not prove that the id exists.
  EXPECT_TRUE(container->Fill("bun", 1.0F)) << "a done container takes nothing";
  EXPECT_TRUE(container->Fill("nothing", 1.0F));
  EXPECT_FLOAT_EQ(Item(0).Percentage.Value, 1.0F);
  EXPECT_EQ(doneCount, 1);
}

TEST_F(ProgressTest, AFillPulsesTheItemBackToItsRestScale) {
  container->Fill("bun", 0.2F);
  ASSERT_TRUE(Item(0).IsPulsing());
  // The pulse ends at the scale it started from, so the highest value on the way is the sign that
  // it ran. The 30 frames, about 0.47 s, are enough for it to finish.
  float peak = 1.0F;
  for (int i = 0; i < 30; ++i) {
    container->UpdateContainer(kDt);
    peak = std::max(peak, Item(0).GetTransform().LocalScale().x);
  }
  EXPECT_GT(peak, 1.05F);
  EXPECT_FALSE(Item(0).IsPulsing());
  EXPECT_FLOAT_EQ(Item(0).GetTransform().LocalScale().x, 1.0F);
  EXPECT_FLOAT_EQ(Item(1).GetTransform().LocalScale().x, 1.0F) << "only the filled item pulses";
}

class FingerTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    SceneObject& obj = Make("Finger");
    finger = &obj.AddComponent<ToluHudTutorFinger>();
    finger->srFinger = &obj.AddComponent<platform::SpriteRenderer>();
  }
  Vec2 Pos() const { return finger->GetTransform().Position().XY(); }
  bool Shown() const { return finger->Owner().ActiveSelf(); }

  ToluHudTutorFinger* finger = nullptr;
};

TEST_F(FingerTest, AMoveFollowsTheArcFadingOutAndHidesAtTheEnd) {
  ToluHudTutorFinger::MoveData data;
  data.Duration = 0.5F;
  // A delay of 0.25 s is 16 frames and the move of 0.5 s is 32. Fifteen frames stay inside the
  // delay, and 17 more reach the middle of the move.
  data.Delay = 0.25F;
  std::vector<float> progress;
  data.OnProgress = [&progress](float t) { progress.push_back(t); };
  int done = 0;
  data.OnDone = [&done, this] {
    ++done;
    EXPECT_TRUE(Shown()) << "hidden only after OnDone";
  };
  // The move must set the alpha itself: a leftover 0.3 would break the check for 1 - t below.
  finger->SetAlpha(0.3F);
  finger->Move({0.0F, 0.0F}, {10.0F, 0.0F}, data);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Pos(), (Vec2{0.0F, 0.0F}));
  Frame(15);
  EXPECT_TRUE(progress.empty()) << "still in the delay";
  Frame(1 + 16);  // the delay ends, and half the move
  ASSERT_FALSE(progress.empty());
  const float t = progress.back();
  EXPECT_NEAR(t, 0.5F, 0.05F);
  // The curve is evaluated at the progress reported rather than at 0.5, so a frame more or less
  // does not matter. For t = 0.5 it gives x = 0.5 * 1 + 0.25 * 10 = 3 and y = 0.5 * 2 = 1.
  const Vec2 expected = nuvo::NBezierCurve::Quadratic({0, 0}, {1.0F, 2.0F}, {10.0F, 0.0F}, t);
  EXPECT_NEAR(Pos().x, expected.x, 1e-4F);
  EXPECT_NEAR(Pos().y, expected.y, 1e-4F);
  EXPECT_GT(Pos().y, 0.5F) << "bent up by the control point";
  EXPECT_NEAR(finger->Alpha(), 1.0F - t, 1e-5F);
  Frame(40);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(finger->IsMoving());
  EXPECT_EQ(Pos(), (Vec2{10.0F, 0.0F}));
}

TEST_F(FingerTest, AMoveWhoseOnDoneStartsTheNextStaysShown) {
  int moves = 0;
  ToluHudTutorFinger::MoveData data;
  data.Duration = 0.25F;
  // The callback starts the next move from inside the end of the last, so hiding after OnDone must
  // not hide a finger that is moving again. data is captured by reference and has to live until
  // the last move is over.
  data.OnDone = [this, &moves, &data] {
    if (++moves < 3) finger->Move({0.0F, 0.0F}, {1.0F, 1.0F}, data);
  };
  finger->Move({0.0F, 0.0F}, {1.0F, 1.0F}, data);
  // A move of 0.25 s takes 16 frames, so after 20 the second is under way, and after 60 all three,
  // 48 frames in total, are over.
  Frame(20);
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(Shown()) << "the second move runs";
  EXPECT_TRUE(finger->IsMoving());
  Frame(40);
  EXPECT_EQ(moves, 3);
  EXPECT_FALSE(Shown()) << "the last one hides";
}

TEST_F(FingerTest, PulsingForeverUntilResetWhichStopsEverythingAtScaleOne) {
  finger->SetAlpha(0.2F);
  finger->PulseInfinitely(2, 0.125F, 0.0F);
  EXPECT_FLOAT_EQ(finger->Alpha(), 1.0F);
  float peak = 0.0F;
  for (int i = 0; i < 64 * 3; ++i) {
    Frame();
    peak = std::max(peak, finger->GetTransform().LocalScale().x);
  }
  EXPECT_NEAR(peak, ToluHudTutorFinger::PulseScale, 1e-5F);
  EXPECT_TRUE(finger->IsPulsing()) << "still going after many rounds";
  finger->FadeIn(nuvo::Timing(1.0F));
  finger->Reset();
  EXPECT_FALSE(finger->IsPulsing());
  EXPECT_FALSE(finger->IsFading());
  EXPECT_FLOAT_EQ(finger->GetTransform().LocalScale().x, 1.0F);
  finger->Circular({5.0F, 5.0F}, 2.0F, 3.14159265F);
  Frame(32);  // half a turn a second: a quarter turn
  EXPECT_NEAR(Pos().x, 5.0F, 0.05F);
  EXPECT_NEAR(Pos().y, 7.0F, 0.05F);
  finger->ResetAndHide();
  EXPECT_FALSE(finger->IsCircling());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(finger->As<ToluHudTutorFinger>(), finger);
  // Seen as what it is not: nullptr, reported (where reports are built in) unless the caller allows it.
  platform::LogCapture log;
  EXPECT_EQ(finger->As<ToluBtnBase>(false), nullptr);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(finger->As<ToluBtnBase>(), nullptr);
  EXPECT_EQ(log.Contains("the tutorial finger is no tolu::ToluBtnBase"), nuvo::kExpectationsReported);
}

TEST_F(WidgetsTest, TheTweenPanelRisesAndSinksAndIgnoresCallsWhileItMoves) {
  SceneObject& view = Make("View");
  auto& group = view.AddComponent<platform::CanvasGroup>();
  platform::RectTransform& panel = platform::RectTransform::Of(Make("Panel", &view));
  // A rest position away from zero shows that the arc bends about the panel's own x, and that the
  // panel comes back to it.
  panel.SetAnchoredPosition({40.0F, 0.0F});
  view.SetActive(false);
  ToluTweenPanel tween(group, panel);

  tween.Show(false);
  EXPECT_FALSE(tween.IsAnimating()) << "already hidden";
  // Show puts the start state in place at once, before the first Update: view on, alpha 0, panel
  // at HiddenY. Otherwise the old state could be seen for a frame.
  tween.Show(true);
  EXPECT_TRUE(view.ActiveSelf());
  EXPECT_FLOAT_EQ(group.alpha, 0.0F);
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, ToluTweenPanel::HiddenY);
  for (int i = 0; i < 10; ++i) tween.Update(kDt);
  EXPECT_GT(panel.AnchoredPosition().x, 40.0F) << "the arc bends right on the way up";
  EXPECT_GT(group.alpha, 0.2F);
  tween.Show(false);  // ignored: still moving
  for (int i = 0; i < 20; ++i) tween.Update(kDt);
  EXPECT_FALSE(tween.IsAnimating());
  EXPECT_TRUE(tween.IsShowing());
  EXPECT_FLOAT_EQ(group.alpha, 1.0F);
  EXPECT_EQ(panel.AnchoredPosition(), (Vec2{40.0F, 0.0F}));

  tween.Show(false);
  for (int i = 0; i < 10; ++i) tween.Update(kDt);
  EXPECT_LT(panel.AnchoredPosition().x, 40.0F) << "and left on the way down";
  EXPECT_TRUE(view.ActiveSelf()) << "visible until the end";
  for (int i = 0; i < 20; ++i) tween.Update(kDt);
  EXPECT_FALSE(view.ActiveSelf());
  EXPECT_FLOAT_EQ(group.alpha, 0.0F);
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, ToluTweenPanel::HiddenY);
}

TEST_F(WidgetsTest, TheFlyingEffectPlaysOnlyWhileItFlies) {
  auto& fx = Make("Fx").AddComponent<ToluBezierFx>();
  fx.templateFx = platform::Template::Create("Sparkle", [](SceneObject& root) {
    auto& ps = root.AddComponent<platform::ParticleSystem>();
    // A looping effect does not run out by itself, so when emission stops at the end it is the
    // flight that stopped it.
    ps.loop = true;
  });
  fx.Init({0.5F, {0.0F, 4.0F}});
  ASSERT_NE(fx.Fx(), nullptr);
  EXPECT_TRUE(fx.Fx()->IsChildOf(fx.Owner()));
  EXPECT_FALSE(fx.Owner().ActiveSelf());
  auto* ps = fx.Fx()->GetComponent<platform::ParticleSystem>();

  std::vector<float> steps;
  int done = 0;
  fx.Move({0.0F, 0.0F}, {8.0F, 0.0F}, [&done] { ++done; }, [&steps](float t) { steps.push_back(t); });
  EXPECT_TRUE(fx.Owner().ActiveSelf());
  EXPECT_TRUE(ps->IsEmitting());
  Frame(16);
  ASSERT_FALSE(steps.empty());
  // The expected point fits a control point offset by (0, 4) from the middle of the flight, that
  // is (4, 4): at half way x = 0.5 * 4 + 0.25 * 8 = 4 and y = 0.5 * 4 = 2.
  EXPECT_NEAR(fx.GetTransform().Position().x, 4.0F, 0.3F);
  EXPECT_NEAR(fx.GetTransform().Position().y, 2.0F, 0.1F) << "half the control point's height at mid-flight";
  Frame(20);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(steps.back(), 1.0F);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_FALSE(fx.Owner().ActiveSelf());
  EXPECT_EQ(fx.GetTransform().Position().XY(), (Vec2{8.0F, 0.0F}));
}

TEST_F(WidgetsTest, TheBoundsCheckerNamesTheEdgeABoxCrosses) {
  platform::Screen::Set(1600, 1000, 96);  // a view of 16 x 10 units around the origin
  auto& camera = Make("Camera").AddComponent<platform::Camera>();
  const struct {
    Vec3 center;
    Vec3 offset;
    int x;
    int y;
  } cases[] = {
      {{0, 0}, {0, 0}, 0, 0},
      {{7.5F, 0}, {0, 0}, 0, 0},   // the right edge exactly on the view's edge
      {{7.6F, 0}, {0, 0}, 1, 0},
      {{-7.6F, 0}, {0, 0}, -1, 0},
      {{0, 4.6F}, {0, 0}, 0, 1},
      {{0, -4.6F}, {0, 0}, 0, -1},
      {{0, 0}, {8.0F, -8.0F}, 1, -1},  // moved out by the offset
  };
  for (const auto& c : cases) {
    // The box reaches 0.5 to each side of its centre and the view ends at 8 and 5. At x = 7.5 the
    // edge is at 8 and still counts as inside, at 7.6 it is at 8.1 and outside; the offset of 8
    // puts it at 8.5.
    const platform::Bounds box{c.center, {0.5F, 0.5F, 0.0F}};
    const ToluBoundsChecker::Status s = ToluBoundsChecker::CheckBounds(box, c.offset, camera);
    EXPECT_EQ(s.OutOfScreenX, c.x) << c.center.x << ", " << c.center.y;
    EXPECT_EQ(s.OutOfScreenY, c.y) << c.center.x << ", " << c.center.y;
    EXPECT_EQ(s.IsOutOfScreenX(), c.x != 0);
  }
  const platform::Bounds huge{{0, 0, 0}, {20.0F, 1.0F, 0.0F}};
  EXPECT_EQ(ToluBoundsChecker::CheckBounds(huge, {}, camera).OutOfScreenX, 1) << "past both edges reads as right";
}

TEST_F(WidgetsTest, LayoutComponentsActOnceWhenTheirObjectStarts) {
  platform::Screen::Set(1600, 1000, 96);
  auto& camera = Make("Camera").AddComponent<platform::Camera>();

  SceneObject& wide = Make("Wide");
  platform::RectTransform::Of(wide).SetSizeDelta({2272.0F, 100.0F});
  wide.AddComponent<ToluAspectScaler>();

  SceneObject& parent = Make("Parent");
  // The expected scale of 2 fits 10 units taken off each side length of the parent: 200 / 100 = 2
  // by height against 400 / 100 = 4 by width, and the smaller wins.
  platform::RectTransform::Of(parent).SetSizeDelta({410.0F, 210.0F});
  SceneObject& fit = Make("Fit", &parent);
  platform::RectTransform::Of(fit).SetSizeDelta({100.0F, 100.0F});
  fit.AddComponent<ToluFitToParent>();

  SceneObject& background = Make("Background");
  // Filling 16 units of width needs 16 / 2 = 8 and 10 of height needs 10 / 1 = 10; the larger
  // covers both. The result replaces the earlier scale of 3 instead of multiplying it.
  background.AddComponent<platform::SpriteRenderer>().sprite = Picture(200, 100);  // 2 x 1 units
  background.GetTransform().SetLocalScale({3.0F, 3.0F, 1.0F});
  background.AddComponent<ToluSRFitToCamera>().renderCamera = &camera;

  SceneObject& corner = Make("Corner");
  corner.AddComponent<platform::SpriteRenderer>().sprite = Picture(100, 100);  // 1 x 1, centred
  auto& anchor = corner.AddComponent<ToluSRAnchorToCamera>();
  anchor.renderCamera = &camera;
  // Anchor (0, 1) is the top-left corner of the view, (-8, 5), and half the 1 x 1 sprite is added
  // right and down: (-7.5, 4.5).
  anchor.screenAnchor = {0.0F, 1.0F};
  anchor.sizeAnchor = {0.5F, -0.5F};

  SceneObject& lost = Make("NoCamera");
  lost.AddComponent<platform::SpriteRenderer>().sprite = Picture(100, 100);
  lost.GetTransform().SetPosition({1.0F, 2.0F, 0.0F});
  // renderCamera stays unset although the scene has a camera, so the component must not look for
  // one itself.
  lost.AddComponent<ToluSRAnchorToCamera>().screenAnchor = {1.0F, 1.0F};

  Frame();
  EXPECT_FLOAT_EQ(wide.GetTransform().LocalScale().x, 2.0F);
  EXPECT_FLOAT_EQ(fit.GetTransform().LocalScale().x, 2.0F) << "the height is the tighter fit";
  EXPECT_FLOAT_EQ(background.GetTransform().LocalScale().x, 10.0F) << "covers 16 x 10: the height decides";
  EXPECT_FLOAT_EQ(background.GetTransform().LocalScale().y, 10.0F);
  EXPECT_NEAR(corner.GetTransform().Position().x, -7.5F, 1e-4F) << "just inside the top-left corner";
  EXPECT_NEAR(corner.GetTransform().Position().y, 4.5F, 1e-4F);
  EXPECT_EQ(lost.GetTransform().Position(), (Vec3{1.0F, 2.0F, 0.0F})) << "nothing without a camera";

  platform::RectTransform::Of(wide).SetSizeDelta({1136.0F, 100.0F});
  Frame();
  EXPECT_FLOAT_EQ(wide.GetTransform().LocalScale().x, 2.0F) << "only once";
}

TEST_F(WidgetsTest, AButtonPressesInAndTapsOnAReleaseInside) {
  SceneObject& obj = Make("Button");
  platform::RectTransform::Of(obj).SetSizeDelta({100.0F, 100.0F});
  auto& button = obj.AddComponent<ToluBtnBase>();
  int taps = 0;
  button.InitBtn(nullptr, [&taps] { ++taps; });
  platform::PointerEventData e;
  button.OnPointerDown(e);
  EXPECT_FLOAT_EQ(obj.GetTransform().LocalScale().x, ToluBtnBase::PressedScale);
  button.OnPointerUp(e);
  EXPECT_EQ(taps, 1);
  EXPECT_FLOAT_EQ(obj.GetTransform().LocalScale().x, 1.0F);
  e.position = {300.0F, 0.0F};
  button.OnPointerDown(e);
  button.OnPointerUp(e);
  EXPECT_EQ(taps, 1) << "released outside";
}

TEST(MaterialTogglerTest, PublishesItsOwnCopies) {
  platform::MaterialPropertyBlock first;
  first.SetFloat("_Fill", 0.25F);
  platform::MaterialPropertyBlock second;
  second.SetFloat("_Fill", 0.75F);
  ToluMaterialToggler toggler(first, second);
  EXPECT_EQ(toggler.CurMaterial.Value, nullptr);
  first.SetFloat("_Fill", 0.5F);  // the original changes later
  std::vector<float> seen;
  toggler.CurMaterial.SubscribeForever(
      [&seen](const platform::MaterialPropertyBlock* const& m) { seen.push_back(m->GetFloat("_Fill")); });
  toggler.SetFirst();
  toggler.SetSecond();
  toggler.SetFirst();
  EXPECT_EQ(seen, (std::vector<float>{0.25F, 0.75F, 0.25F}));
  EXPECT_NE(toggler.CurMaterial.Value, &first);
}

}  // namespace
}  // namespace tolu
