// The kitchen HUD's pieces as the round drives them, built by the kitchen's HUD builder: the clock,
// the "READY" / "GO" text, the counters and the flying coins, the unlocked-ingredient notice, and the
// library's stepped bar, radial countdown and pulser.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TKGameTxtIntro.h"
#include "platform/ui/CanvasGroup.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudCoinsAnim.h"
#include "kitchen/game/TKHudCustomer.h"
#include "kitchen/game/TKHudUnlockedIngred.h"
#include "kitchen/game/ToluCookHudProgressBar.h"
#include "kitchen/game/ToluCookHudRadialProgress.h"
#include "kitchen/game/ToluCookHudTimer.h"
#include "kitchen/game/ToluCookPulser.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Tolerance for positions and faded alphas that have been through float arithmetic. Values that
// must land exactly, such as a scale back at rest, use EXPECT_FLOAT_EQ instead.
constexpr float kEps = 1e-3F;

// Builds the whole HUD in a scene without an engine, so engine, sys and globalSfx stay null here.
// The pause callback refers to this fixture's counter, which outlives the scene because the base
// TearDown destroys the manager before the members go.
class KitchenHudTest : public lktest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The builder runs while the scene loads. The Init calls must come after Start returns,
    // because the coins' Init dereferences starter, which is null until the scene has been loaded.
    Start([this](SceneObject& c) { hud = content::BuildKitchenHud(c, [this] { ++pauses; }); });
    hud.timer->Init();
    hud.customers->Init();
    hud.coins->Init(*starter, 0);
    hud.txtIntro->Init();
  }
  content::KitchenHud hud;
  int pauses = 0;
};

TEST_F(KitchenHudTest, TheClockSlidesInFromAboveAndTurnsRedWhenClosed) {
  platform::Transform& t = hud.timer->rt->GetTransform();
  // The rest place has to be read before AnimateShow, which moves the clock 120 above it at once,
  // before a frame has passed.
  const Vec3 rest = t.LocalPosition();
  hud.timer->SetText("75").AnimateShow();
  EXPECT_EQ(hud.timer->txtTimer->text, "75");
  EXPECT_NEAR(t.LocalPosition().y, rest.y + 120.0F, kEps);
  Step(10);  // 10/64 s of 0.3 s
  EXPECT_GT(t.LocalPosition().y, rest.y);
  EXPECT_LT(t.LocalPosition().y, rest.y + 120.0F);
  // 20 frames in all are 0.3125 s, just past the 0.3 s slide, so the clock must have stopped at
  // its rest place.
  Step(10);
  EXPECT_FALSE(hud.timer->IsAnimating());
  EXPECT_NEAR(t.LocalPosition().y, rest.y, kEps);
  EXPECT_NEAR(t.LocalPosition().x, rest.x, kEps);

  const platform::Color before = hud.timer->txtTimer->color;
  hud.timer->SetClosed();
  EXPECT_EQ(hud.timer->txtTimer->text, "CLOSED");
  // Compared as 8-bit channels, so float rounding in the colour doesn't matter.
  EXPECT_EQ(platform::ToColor32(hud.timer->txtTimer->color), (platform::Color32{0xFF, 0x68, 0x68, 0xFF}));
  EXPECT_NE(hud.timer->txtTimer->color, before);
  Step(6);
  EXPECT_GT(hud.timer->GetTransform().LocalScale().x, 1.02F);  // the pulse
  // The slide moves the transform of rt, while the pulse scales the timer's own. 20 frames after
  // SetClosed the scale must be exactly 1 again, with no growth left behind.
  Step(14);
  EXPECT_FLOAT_EQ(hud.timer->GetTransform().LocalScale().x, 1.0F);
}

TEST_F(KitchenHudTest, TheIntroBadgePopsInStandsThenFadesAndHides) {
  using tolu::kitchen::mirel::TKGameTxtIntro;
  SceneObject& intro = hud.txtIntro->Owner();
  const Vec3 rest = intro.GetTransform().Position();
  ASSERT_NE(hud.txtIntro->group, nullptr);
  ASSERT_FALSE(hud.txtIntro->outlines.empty());
  EXPECT_FALSE(intro.ActiveSelf());
  hud.txtIntro->SetText("READY");
  EXPECT_TRUE(intro.ActiveSelf());
  EXPECT_EQ(hud.txtIntro->txt->text, "READY");
  for (const auto* outline : hud.txtIntro->outlines) EXPECT_EQ(outline->text, "READY") << "the outline spells it too";
  EXPECT_NEAR(intro.GetTransform().LocalScale().x, TKGameTxtIntro::PopFrom, kEps) << "it pops in from small";
  float biggest = 0.0F;
  for (int i = 0; i < 22; ++i) {  // the pop
    Step();
    biggest = std::max(biggest, intro.GetTransform().LocalScale().x);
  }
  EXPECT_GT(biggest, 1.02F) << "the bounce overshoots";
  Step(8);  // standing
  EXPECT_NEAR(intro.GetTransform().LocalScale().x, 1.0F, kEps);
  EXPECT_FLOAT_EQ(hud.txtIntro->group->alpha, 1.0F);
  EXPECT_NEAR(intro.GetTransform().Position().y, rest.y, kEps);

  // "GO" replaces the standing "READY" and pops in again.
  hud.txtIntro->SetText("GO");
  EXPECT_EQ(hud.txtIntro->txt->text, "GO");
  EXPECT_NEAR(intro.GetTransform().LocalScale().x, TKGameTxtIntro::PopFrom, kEps);
  const int frames = StepUntil([&] { return !hud.txtIntro->IsAnimating(); });
  EXPECT_NEAR(frames / 64.0F, TKGameTxtIntro::Duration(), 2.0F / 64.0F);
  EXPECT_FALSE(intro.ActiveSelf());
  EXPECT_NEAR(hud.txtIntro->group->alpha, 0.0F, kEps);
}

TEST_F(KitchenHudTest, CountersShowTheirNumberAndPulse) {
  EXPECT_EQ(hud.customers->txtCounter->text, "0");
  EXPECT_EQ(hud.coins->txt->text, "0");
  // Lets any pulse begun during set-up run out, so the growth measured below belongs to the
  // increments.
  Step(20);
  hud.customers->Increment();
  hud.customers->Increment();
  EXPECT_EQ(hud.customers->Cur(), 2);
  EXPECT_EQ(hud.customers->txtCounter->text, "2");
  Step(6);
  EXPECT_GT(hud.customers->GetTransform().LocalScale().x, 1.02F);
  // The number changes in the middle of a pulse. The scale must still return to exactly 1, so the
  // enlarged scale must never be taken as the rest scale.
  hud.customers->SetCur(12);
  EXPECT_EQ(hud.customers->txtCounter->text, "12");
  Step(20);
  EXPECT_FLOAT_EQ(hud.customers->GetTransform().LocalScale().x, 1.0F);

  // A negative total is shown with its sign and is not held at zero.
  hud.coins->SetCur(-3);
  EXPECT_EQ(hud.coins->txt->text, "-3");
}

TEST_F(KitchenHudTest, ThreeCoinsLandOneAfterAnotherThenOnDoneRunsOnce) {
  ASSERT_EQ(hud.coins->Anims().size(), 10U);
  for (TKHudCoinsAnim* coin : hud.coins->Anims()) {
    EXPECT_FALSE(coin->Owner().ActiveSelf());
    EXPECT_EQ(coin->Owner().Parent(), canvas) << "the coins fly over the whole HUD";
  }
  // They land on the coin picture, never on the number.
  ASSERT_NE(hud.coins->landing, nullptr);
  const Vec3 target = hud.coins->landing->Position();
  EXPECT_GT(std::abs(target.x - hud.coins->txt->GetTransform().Position().x), 0.5F);
  int done = 0;
  std::vector<float> landings;
  hud.coins->AnimateAddCoins(3, [&] { ++done; });
  for (int i = 0; i < 3; ++i) {
    const Vec3 start = hud.coins->Anims()[static_cast<std::size_t>(i)]->GetTransform().Position();
    EXPECT_TRUE(hud.coins->Anims()[static_cast<std::size_t>(i)]->Owner().ActiveSelf());
    EXPECT_GE(start.x - target.x, -2.0F - kEps);
    EXPECT_LE(start.x - target.x, -1.0F + kEps);
    EXPECT_GE(start.y - target.y, -2.0F - kEps);
    EXPECT_LE(start.y - target.y, -1.0F + kEps);
  }
  EXPECT_FALSE(hud.coins->Anims()[3]->Owner().ActiveSelf());
  for (int frame = 1; frame <= 64; ++frame) {
    const std::size_t before = sfx->played.size();
    Step();
    if (sfx->played.size() > before) landings.push_back(static_cast<float>(frame) / 64.0F);
    if (landings.size() < 3) {
      EXPECT_EQ(done, 0) << "at frame " << frame;
    }
  }
  ASSERT_EQ(landings.size(), 3U);
  const float expected[] = {0.2F, 0.35F, 0.5F};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(landings[static_cast<std::size_t>(i)], expected[i], 1.5F / 64.0F) << i;
  EXPECT_EQ(sfx->played, (std::vector<std::string>{"cling", "cling", "cling"}));
  EXPECT_EQ(done, 1);
  for (int i = 0; i < 3; ++i) {
    TKHudCoinsAnim* coin = hud.coins->Anims()[static_cast<std::size_t>(i)];
    EXPECT_FALSE(coin->Owner().ActiveSelf());
    EXPECT_NEAR(coin->GetTransform().Position().x, target.x, kEps);
    EXPECT_NEAR(coin->GetTransform().Position().y, target.y, kEps);
  }
  EXPECT_EQ(hud.coins->txt->text, "0") << "the number is set on its own";
}

// Add changes the number at once by the full delta, while the coins are only for show: none for
// zero or a loss, and ten at most. The total carries over between cases: 0, -4, -3, 12.
TEST_F(KitchenHudTest, CoinFlightsAreCappedAndNoCoinMeansDoneAtOnce) {
  struct Case {
    int delta;
    int flying;
  };
  for (const Case c : {Case{0, 0}, Case{-4, 0}, Case{1, 1}, Case{15, 10}}) {
    sfx->played.clear();
    const int before = hud.coins->Cur();
    int done = 0;
    hud.coins->Add(c.delta, [&] { ++done; });
    EXPECT_EQ(hud.coins->Cur(), before + c.delta) << c.delta;
    EXPECT_EQ(hud.coins->txt->text, std::to_string(before + c.delta));
    int flying = 0;
    for (TKHudCoinsAnim* coin : hud.coins->Anims()) flying += coin->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(flying, c.flying) << c.delta;
    // With no coin to wait for, the callback runs inside Add, before a frame is stepped.
    EXPECT_EQ(done, c.flying == 0 ? 1 : 0) << c.delta;
    // Ten coins 0.15 s apart land by 0.2 + 9 * 0.15 = 1.55 s, within these 2 s. The callback
    // refers to this pass's done, so the flights have to end before the pass does.
    Step(128);
    EXPECT_EQ(done, 1) << c.delta;
    EXPECT_EQ(static_cast<int>(sfx->played.size()), c.flying) << c.delta;
  }
}

TEST_F(KitchenHudTest, ThePauseButtonRunsItsCallback) {
  ASSERT_NE(hud.btnPause, nullptr);
  EXPECT_FALSE(hud.btnPause->Disabled);
  hud.btnPause->OnEndInside.Invoke(platform::PointerEventData{});
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(hud.txtLevel->text, "LEVEL 1");
}

// Starts no scene in SetUp, since IngredName is static and needs none. A test that wants the
// canvas calls Start itself.
class UnlockedIngredTest : public lktest::HudTest {};

TEST_F(UnlockedIngredTest, NamesComeFromTheLocaleElseFromTheId) {
  struct Case {
    const char* id;
    const char* name;
  };
  for (const Case c : {Case{"bottom_chocolate", "CHOCOLATE SYRUP"}, Case{"bun_top", "BUN TOP"},
                       Case{"liquid_cola", "LIQUID COLA"}, Case{"cheese", "CHEESE"},
                       Case{"liquid_orange_juice", "ORANGE JUICE"}, Case{"top_lime", "LIME"},
                       Case{"Bottom_Chocolate", "BOTTOM CHOCOLATE"}})
    EXPECT_EQ(TKHudUnlockedIngred::IngredName(c.id), c.name) << c.id;
}

TEST_F(UnlockedIngredTest, TheNoticeShowsTheIngredientRisesPulsesAndTurnsItsRays) {
  Start();
  SceneObject& obj = platform::Instantiate(content::UnlockedIngredTemplate(), canvas);
  auto* notice = obj.GetComponent<TKHudUnlockedIngred>();
  ASSERT_NE(notice, nullptr);
  int oks = 0;
  notice->OnOk = [&] { ++oks; };
  platform::Transform& panel = notice->panel->GetTransform();
  // Read before Init, which drops the panel one unit to begin its rise.
  const Vec3 rest = panel.Position();
  notice->Init("american", "bun_top");
  ASSERT_NE(notice->imgIngred->sprite, nullptr);
  EXPECT_EQ(notice->imgIngred->sprite, platform::Resources::Load<platform::Sprite>("ingreds/american/bun_top"));
  // The image takes the sprite's own pixel size, so ingredients of different shapes are not
  // stretched.
  EXPECT_EQ(notice->imgIngred->GetRectTransform().Size(), notice->imgIngred->sprite->PixelSize());
  EXPECT_EQ(notice->txtIngred->text, "BUN TOP");
  EXPECT_NEAR(panel.Position().y, rest.y - 1.0F, kEps);
  const float ray = notice->imgRay->GetTransform().LocalRotation();
  const int frames = StepUntil([&] { return !notice->IsAnimating(); });
  EXPECT_NEAR(frames / 64.0F, 0.3F, 1.5F / 64.0F);
  EXPECT_NEAR(panel.Position().y, rest.y, kEps);
  Step(6);
  EXPECT_GT(panel.LocalScale().x, 1.02F) << "a pulse once in place";
  // The rays turn from Init on, during the rise as well as after it, at 10 a second: with a rise
  // of 20 frames, 10 * 26 / 64 = 4.06.
  EXPECT_NEAR(notice->imgRay->GetTransform().LocalRotation() - ray, 10.0F * (frames + 6) / 64.0F, 0.01F);

  auto* ok = obj.Find("Panel/BtnOk")->GetComponent<nuvo::NTappableUI>();
  ASSERT_NE(ok, nullptr);
  ok->OnEndInside.Invoke(platform::PointerEventData{});
  EXPECT_EQ(oks, 1);
}

// An empty canvas for widgets the tests put together by hand. Make needs the active scene, so it
// may be called only after Start.
class WidgetTest : public lktest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Start();
  }
  SceneObject& Make(const char* name) { return manager->ActiveScene()->CreateObject(name, canvas); }
};

TEST_F(WidgetTest, TheSteppedBarFillsStepByStepAndStopsWhenFull) {
  SceneObject& obj = Make("Bar");
  auto& bar = obj.AddComponent<ToluCookHudProgressBar>();
  bar.imgFill = &Make("Fill").AddComponent<platform::Image>();
  bar.txtIndicator = &Make("Text").AddComponent<platform::TextLabel>();
  bar.durationAdd = 0.25F;

  struct Case {
    int max;
    int init;
    float fill;
    const char* text;
  };
  for (const Case c : {Case{3, 0, 0.0F, "0/3"}, Case{4, 1, 0.25F, "1/4"}, Case{3, 2, 2.0F / 3.0F, "2/3"}}) {
    bar.Init(c.max, c.init);
    EXPECT_FLOAT_EQ(bar.CurFill(), c.fill) << c.text;
    EXPECT_FLOAT_EQ(bar.imgFill->FillAmount(), c.fill) << c.text;
    EXPECT_EQ(bar.txtIndicator->text, c.text);
    EXPECT_EQ(bar.CurValue(), c.init);
    EXPECT_FALSE(bar.IsFull.Value);
  }

  int full = 0;
  bar.IsFull.SubscribeForever([&](bool f) { full += f ? 1 : 0; });
  int done = 0;
  bar.AddStep([&] { ++done; });
  EXPECT_EQ(bar.txtIndicator->text, "3/3");
  EXPECT_TRUE(bar.IsFull.Value);
  EXPECT_EQ(full, 1);
  Step(8);
  EXPECT_GT(bar.CurFill(), 2.0F / 3.0F);
  EXPECT_LT(bar.CurFill(), 1.0F);
  EXPECT_EQ(done, 0);
  Step(10);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(bar.CurFill(), 1.0F);
  EXPECT_FLOAT_EQ(bar.imgFill->FillAmount(), 1.0F);

  bar.AddStep([&] { ++done; });
  Step(32);
  EXPECT_EQ(done, 1) << "a full bar takes no step";
  EXPECT_EQ(bar.CurValue(), 3);
  EXPECT_EQ(bar.txtIndicator->text, "3/3");
  EXPECT_EQ(full, 1);
  EXPECT_FLOAT_EQ(bar.GetT(0), 0.0F);
}

TEST_F(WidgetTest, TheRadialCountdownRunsOnlyWhileTheRoundMayProgress) {
  SceneObject& obj = Make("Radial");
  auto& radial = obj.AddComponent<tolu::ToluCookHudRadialProgress>();
  radial.srTarget = &obj.AddComponent<platform::SpriteRenderer>();
  radial.mat.SetFloat("_Arc2", 90.0F);
  radial.mat.SetFloat("_Fill", 0.5F);
  // Init gives a run of 1 s, copies the look into the renderer's own properties and sets the arc
  // there to a full 360. Changing mat itself would alter the look the scene set up.
  radial.Init(round, 1);
  EXPECT_FLOAT_EQ(radial.srTarget->properties.GetFloat("_Arc2"), 360.0F);
  EXPECT_FLOAT_EQ(radial.srTarget->properties.GetFloat("_Fill"), 0.5F) << "a copy of the look";
  EXPECT_FLOAT_EQ(radial.mat.GetFloat("_Arc2"), 90.0F) << "the scene's look is left alone";

  std::vector<float> progress;
  int done = 0;
  radial.OnProgress = [&](float t) { progress.push_back(t); };
  radial.OnDone = [&] { ++done; };
  radial.Run();
  EXPECT_TRUE(radial.IsRunning());
  Step(32);
  EXPECT_NEAR(radial.srTarget->properties.GetFloat("_Arc2"), 180.0F, 0.01F);
  EXPECT_NEAR(progress.back(), 0.5F, 1e-4F);

  round.canUpdate = false;  // paused, or a customer walking
  // 64 frames would be enough to finish the countdown twice over from here, so an unchanged arc
  // shows that held time is not counted.
  Step(64);
  EXPECT_NEAR(radial.srTarget->properties.GetFloat("_Arc2"), 180.0F, 0.01F);
  EXPECT_EQ(done, 0);

  round.canUpdate = true;
  // 32 frames finish the remaining half. The 8 to spare show that OnDone is not repeated and the
  // arc stays at 0.
  Step(40);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(radial.IsRunning());
  EXPECT_FLOAT_EQ(radial.srTarget->properties.GetFloat("_Arc2"), 0.0F);
  EXPECT_FLOAT_EQ(progress.back(), 1.0F);
}

// The pulse adds a fixed 0.05 rather than scaling by 5 percent. A rest scale of 2 tells the two
// apart: the peak is 2.05, not 2.10.
TEST_F(WidgetTest, ThePulserAddsFiveHundredthsToTheRestScaleAndBack) {
  SceneObject& obj = Make("Pulsed");
  obj.GetTransform().SetLocalScale({2.0F, 2.0F, 2.0F});
  tolu::ToluCookPulser pulser(obj.GetTransform());
  int done = 0;
  pulser.Pulse([&] { ++done; });
  float peak = 0.0F;
  for (int i = 0; i < 20; ++i) {
    // The pulser is a plain object that the scene does not update, so its owner must pass it the
    // frame time.
    pulser.Update(kDt);
    peak = std::max(peak, obj.GetTransform().LocalScale().x);
  }
  EXPECT_NEAR(peak, 2.05F, 1e-4F);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(pulser.IsPulsing());
  EXPECT_FLOAT_EQ(obj.GetTransform().LocalScale().x, 2.0F);
  EXPECT_FLOAT_EQ(obj.GetTransform().LocalScale().y, 2.0F);
}

}  // namespace
}  // namespace tolu::kitchen::mirel
