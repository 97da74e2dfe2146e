// The notification box as the select scene and the settings panel use it, built by the kitchen's HUD
// builder, and the coin counter of the menu and select scenes following the game system's coins.

#include <string>
#include <vector>

#include "HudFixture.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tween/ToluResponsiveText.h"

namespace tolu {
namespace {

using platform::SceneObject;

class NotifTest : public lktest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartWithEngine([this](SceneObject& c) {
      notif = &content::ui::AddNotification(c);
      starter->m_sceneControllerObjs.push_back(&notif->Owner());
    });
    box = &notif->box->Owner();
    restY = notif->box->GetTransform().LocalPosition().y;
  }
  float BoxY() const { return notif->box->GetTransform().LocalPosition().y; }
  bool Shown(platform::SceneObject* button) const { return button->ActiveSelf(); }
  void Tap(platform::SceneObject* button) {
    button->GetComponent<nuvo::NTappableUI>()->OnEndInside.Invoke(platform::PointerEventData{});
  }

  ToluCookNotif* notif = nullptr;
  SceneObject* box = nullptr;
  float restY = 0.0F;
};

TEST_F(NotifTest, StartsHiddenAndAQuestionSlidesInWithOnlyYesAndNo) {
  EXPECT_FALSE(box->ActiveSelf());
  notif->ShowYesNo("ARE YOU SURE TO RESET GAME AND START OVER?", [] {}, [] {});
  EXPECT_TRUE(box->ActiveSelf());
  EXPECT_EQ(sfx->played, std::vector<std::string>{"pop"});
  EXPECT_EQ(notif->txt->text, "ARE YOU SURE TO RESET GAME AND START OVER?");
  EXPECT_TRUE(Shown(notif->btnYes));
  EXPECT_TRUE(Shown(notif->btnNo));
  EXPECT_FALSE(Shown(notif->btnOk));
  EXPECT_FLOAT_EQ(BoxY(), notif->box->Size().x) << "the slide starts a box's width up";
  EXPECT_FLOAT_EQ(notif->cg->alpha, 0.1F);
  // Ten frames are about 0.16 s, inside the 0.3 s slide, so the opacity must lie strictly between
  // its ends; twelve more make 0.34 s, just past it.
  Step(10);
  EXPECT_GT(notif->cg->alpha, 0.1F);
  EXPECT_LT(notif->cg->alpha, 1.0F);
  Step(12);  // 0.3 s in all
  EXPECT_FALSE(notif->IsAnimating());
  EXPECT_FLOAT_EQ(BoxY(), restY);
  EXPECT_FLOAT_EQ(notif->cg->alpha, 1.0F);

  // The box is still up from the question, so this call has to turn Yes and No off as well as Ok
  // on.
  notif->ShowOk("OK?", [] {});
  EXPECT_FALSE(Shown(notif->btnYes));
  EXPECT_FALSE(Shown(notif->btnNo));
  EXPECT_TRUE(Shown(notif->btnOk));
}

TEST_F(NotifTest, EachAnswerRunsItsCallbackOnceWithItsSound) {
  struct Case {
    const char* name;
    bool yesNo;
    int button;  // 0 yes, 1 no, 2 ok
  };
  // All cases share one box that stays up, so each pass also shows that a new question replaces
  // the previous callbacks.
  for (const Case c : {Case{"yes", true, 0}, Case{"no", true, 1}, Case{"ok", false, 2}}) {
    int yes = 0;
    int no = 0;
    int ok = 0;
    if (c.yesNo)
      notif->ShowYesNo("?", [&] { ++yes; }, [&] { ++no; });
    else
      notif->ShowOk("!", [&] { ++ok; });
    Step(30);
    // Drops the sound of the box opening, so that only the presses are left to compare.
    sfx->played.clear();
    SceneObject* button = c.button == 0 ? notif->btnYes : c.button == 1 ? notif->btnNo : notif->btnOk;
    Tap(button);
    Tap(button);  // a second press of the same question
    // The first press uses the answer up: two taps give two sounds but a count of one.
    EXPECT_EQ(yes, c.button == 0 ? 1 : 0) << c.name;
    EXPECT_EQ(no, c.button == 1 ? 1 : 0) << c.name;
    EXPECT_EQ(ok, c.button == 2 ? 1 : 0) << c.name;
    EXPECT_EQ(sfx->played, (std::vector<std::string>{"tap", "tap"})) << c.name;
    EXPECT_TRUE(box->ActiveSelf()) << "the box stays up: " << c.name;
  }
}

TEST_F(NotifTest, ACallbackThatAsksAgainKeepsTheNewAnswer) {
  int second = 0;
  notif->ShowYesNo("first?", [&] { notif->ShowYesNo("second?", [&] { ++second; }, {}); }, {});
  // The first Yes stores a new question while its own callback is running. Clearing the stored
  // callback after the run instead of before it would wipe the new one, and the second Yes would
  // leave the count at 0.
  notif->Yes();
  notif->Yes();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(notif->txt->text, "second?");
}

TEST_F(NotifTest, AnAlertSlidesInStaysAndFadesOutAndIgnoresItsRepeat) {
  notif->AlertLocale("not_enough_coins", 0.5F, 1.0F);
  EXPECT_EQ(notif->txt->text, "You need more coins!");
  EXPECT_FALSE(Shown(notif->btnYes));
  EXPECT_FALSE(Shown(notif->btnNo));
  EXPECT_FALSE(Shown(notif->btnOk));
  Step(40);  // past the 0.5 s slide
  EXPECT_FLOAT_EQ(BoxY(), restY);
  EXPECT_FLOAT_EQ(notif->cg->alpha, 1.0F);

  // The same text again (another tap on a locked chef) does not restart it.
  notif->Alert("  YOU NEED MORE COINS! ", 0.5F, 1.0F);
  // The repeat differs in case and outer spaces, yet the label keeps the first wording, so the
  // comparison ignores both.
  EXPECT_EQ(notif->txt->text, "You need more coins!");
  Step(40);  // 1.25 s: still waiting out the second
  EXPECT_TRUE(box->ActiveSelf());
  EXPECT_FLOAT_EQ(notif->cg->alpha, 1.0F);
  const int frames = StepUntil([&] { return !box->ActiveSelf(); });
  // Slide, stay and fade take 2 s, or 128 frames, of which 80 have passed. Had the repeat at frame
  // 40 restarted the alert, the box would hide near frame 168, far outside the three frames of
  // tolerance.
  EXPECT_NEAR((80 + frames) / 64.0F, 0.5F + 1.0F + 0.5F, 3.0F / 64.0F);
  EXPECT_FLOAT_EQ(BoxY(), notif->box->Size().x);

  // Hidden, the same text shows again.
  notif->Alert("You need more coins!", 0.5F, 1.0F);
  EXPECT_TRUE(box->ActiveSelf());
}

TEST_F(NotifTest, HideFadesAfterItsDelayAndForceHideIsImmediate) {
  notif->ShowOk("x", {});
  Step(30);
  int hidden = 0;
  notif->Hide(0.1F, 0.0F, [&] { ++hidden; });
  // The fade lasts 0.1 s, or 6.4 frames, with no delay: four frames land inside it and eight are
  // past its end.
  Step(4);
  EXPECT_LT(notif->cg->alpha, 1.0F);
  Step(4);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(box->ActiveSelf());

  notif->ShowOk("y", {});
  // Two frames leave the slide unfinished, so ForceHide must stop the animation as well as hide
  // the box, with no further frame.
  Step(2);
  notif->ForceHide();
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_FALSE(notif->IsAnimating());
}

class CollectibleTest : public lktest::HudTest {};

TEST_F(CollectibleTest, TheCoinCounterFollowsTheGameSystemsNotifiedCoinsWithItsSound) {
  kitchen::mirel::TBQHudCoins* coins = nullptr;
  StartWithEngine([&](SceneObject& c) {
    SceneObject& obj = manager->ActiveScene()->CreateObject("Coins", &c);
    obj.AddComponent<platform::TextLabel>();
    coins = &obj.AddComponent<kitchen::mirel::TBQHudCoins>();
    coins->txt = &obj.AddComponent<ToluResponsiveText>();
    coins->sfxAdded = "coins";
  });
  // Someone else listened first (another counter of the scene, the select scene): both hear.
  int other = 0;
  // The link must stay in a named variable, since the listener is dropped when it goes out of
  // scope.
  const platform::ScopedConnection otherLink = sys->OnCoinsChanged.Add([&](int) { ++other; });
  coins->Init(*engine, sys->Coins());
  EXPECT_EQ(coins->Value(), 10);
  EXPECT_EQ(coins->txt->Text->text, "10");
  EXPECT_TRUE(globalSfx->played.empty()) << "shown without sound";

  sys->ChangeCoins(25, true);
  EXPECT_EQ(other, 1);
  // The value is the new total at once, 10 + 25; only the label takes time to count up to it.
  EXPECT_EQ(coins->Value(), 35);
  EXPECT_EQ(globalSfx->played, std::vector<std::string>{"coins"});
  Step(64);
  EXPECT_EQ(coins->txt->Text->text, "35") << "counted up";

  sys->ChangeCoins(-5, false);  // unnotified: the counter is not told
  EXPECT_EQ(coins->Value(), 35);

  coins->Set(3, false);
  // Read without a step in between, so the label must change inside the call.
  EXPECT_EQ(coins->txt->Text->text, "3") << "a silent set jumps";
  EXPECT_EQ(globalSfx->played.size(), 1U);

  int taps = 0;
  coins->OnTap = [&] { ++taps; };
  coins->OnPointerClick(platform::PointerEventData{});
  EXPECT_EQ(taps, 1);

  // Gone with its scene, it stops listening and the other listener still hears.
  coins->Owner().Destroy();
  Step();
  sys->ChangeCoins(1, true);
  // One call came from the +25 and one from this +1, so the silent change of -5 did not reach this
  // listener either.
  EXPECT_EQ(other, 2);
}

}  // namespace
}  // namespace tolu
