// The settings panel built by the menu's builder over a real engine: the switches write the settings,
// the audio follows and "sts.json" is written; the panel's moves ignore Show and Hide; the reset
// question answered no and yes. And the rate-us button's wobble and its tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "PanelsFixture.h"
#include "content/panels/SettingsPanel.h"
#include "platform/os/LinkOpener.h"
#include "platform/device/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluConstants.h"
#include "scenes/panels/TKMParentsCorner.h"
#include "shell/ToluParentalGate.h"
#include "scenes/panels/TBQSettingsBtnToggle.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/ToluHudRateUs.h"
#include "support/TestLinks.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;

class SettingsPanelTest : public lktest::PanelsTest {
 protected:
  void StartSettings() {
    buildMenu = [this](SceneObject& c) { settings = &content::BuildSettingsPanel(c); };
    Start();
    settings->Init(*starter, camera);
  }
  void Open() {
    settings->Show();
    StepUntil([this] { return !settings->IsAnimating(); });
  }
  // Opens the panel and the parents' corner through the gate; the corner's board.
  SceneObject& OpenCorner() {
    Open();
    TapAt(Find("BtnParents"));
    EXPECT_TRUE(lktest::AnswerGate());
    EXPECT_TRUE(settings->parentsCorner->IsOpen());
    return *settings->parentsCorner->Owner().Find("Panel");
  }
  SceneObject& Find(const char* path) const {
    SceneObject* obj = settings->panel->Owner().Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  float KnobX(const TBQSettingsBtnToggle& toggle) const { return toggle.btnToggle->GetTransform().LocalPosition().x; }
  bool MusicPlaying() const {
    return std::any_of(device->Plays().begin(), device->Plays().end(),
                       [](const auto& play) { return play.clip->name == "menu"; });
  }

  TKMSettings* settings = nullptr;
};

TEST_F(SettingsPanelTest, ASwitchTappedOffSlidesItsKnobPlaysTapAndTheAudioAndTheSaveFollow) {
  struct Case {
    const char* name;
    TBQSettingsBtnToggle* TKMSettings::*toggle;
    nuvo::NObservable<bool>& (TKMSystem::*setting)();
    const char* savedKey;
  };
  const Case cases[] = {{"SwitchMusic", &TKMSettings::btnBgm, &TKMSystem::IsBgmOn, "\"isBgmOn\""},
                        {"SwitchSound", &TKMSettings::btnSfx, &TKMSystem::IsSfxOn, "\"isSfxOn\""}};
  StartSettings();
  Open();
  Step(32);  // the music's fade-in is long over
  ASSERT_TRUE(MusicPlaying());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBQSettingsBtnToggle& toggle = *(settings->*c.toggle);
    ASSERT_EQ(&toggle.Owner(), &Find(c.name));
    EXPECT_FLOAT_EQ(KnobX(toggle), toggle.onX);
    sfx->played.clear();

    TapAt(toggle.Owner());
    EXPECT_FALSE(((*sys).*c.setting)().Value);
    EXPECT_EQ(sfx->played, std::vector<std::string>{"tap"});
    EXPECT_NE(ReadSaved("sts.json").find(std::string(c.savedKey) + ":false"), std::string::npos) << ReadSaved("sts.json");
    // A 0.15 s linear slide: 9.6 frames, so the knob lands on the tenth.
    Step(9);
    EXPECT_GT(KnobX(toggle), toggle.offX);
    EXPECT_LT(KnobX(toggle), toggle.onX);
    Step();
    EXPECT_FLOAT_EQ(KnobX(toggle), toggle.offX);
    EXPECT_FALSE(toggle.IsSliding());
  }
  // The global audio followed both switches: the music faded out and stopped, effects are silent.
  EXPECT_FLOAT_EQ(audio->BgmVolume(), 0.0F);
  EXPECT_FLOAT_EQ(audio->SfxVolume(), 0.0F);
  Step(16);
  EXPECT_FALSE(MusicPlaying());

  // On again: the music starts over and the knob slides back.
  TapAt(*settings->btnBgm->btnToggle->Parent());
  EXPECT_TRUE(sys->IsBgmOn().Value);
  EXPECT_NE(ReadSaved("sts.json").find("\"isBgmOn\":true"), std::string::npos);
  Step(10);
  EXPECT_FLOAT_EQ(KnobX(*settings->btnBgm), settings->btnBgm->onX);
  EXPECT_TRUE(MusicPlaying());
}

TEST_F(SettingsPanelTest, TheSwitchesStartAsTheSavedSettingsSay) {
  std::ofstream(data / "sts.json") << R"({"isBgmOn":false,"isSfxOn":true})";
  StartSettings();
  EXPECT_FALSE(settings->btnBgm->IsEnable.Value);
  EXPECT_FLOAT_EQ(KnobX(*settings->btnBgm), settings->btnBgm->offX);
  EXPECT_TRUE(settings->btnSfx->IsEnable.Value);
  EXPECT_FLOAT_EQ(KnobX(*settings->btnSfx), settings->btnSfx->onX);
}

TEST_F(SettingsPanelTest, TheMovesIgnoreShowAndHideAndEndWhereTheyShould) {
  StartSettings();
  EXPECT_FALSE(settings->Owner().ActiveSelf()) << "closed after Init";
  const platform::Vec2 rest = settings->InitPos();
  const float view = camera->orthographicSize;
  EXPECT_GT(settings->PanelRect().y, view - 1e-4F) << "waiting above the screen";

  settings->Show();
  EXPECT_TRUE(settings->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(settings->bg->color.a, 0.0F);
  float lowest = settings->PanelRect().Center().y;
  for (int i = 0; i < 16; ++i) {
    Step();
    lowest = std::min(lowest, settings->PanelRect().Center().y);
  }
  const platform::Vec2 midway = settings->PanelRect().Center();
  settings->Show();
  settings->Hide();
  EXPECT_EQ(sfx->played, std::vector<std::string>{"pop"}) << "both ignored during the opening";
  Step();
  EXPECT_LT(settings->PanelRect().Center().y, midway.y) << "the opening goes on";
  // 0.5 s is 32 frames; the move ends on the 33rd.
  int frames = 17;
  for (; settings->IsAnimating() && frames < 64; ++frames) {
    Step();
    lowest = std::min(lowest, settings->PanelRect().Center().y);
  }
  EXPECT_EQ(frames, 33);
  EXPECT_NEAR(settings->PanelRect().Center().x, rest.x, 1e-4F);
  EXPECT_NEAR(settings->PanelRect().Center().y, rest.y, 1e-4F);
  EXPECT_LT(lowest, rest.y - 0.1F) << "the curve dips below the panel's place before it settles";
  EXPECT_FLOAT_EQ(settings->bg->color.a, TKMSettings::BackdropAlpha);

  settings->Hide();
  settings->Show();
  EXPECT_EQ(sfx->played, (std::vector<std::string>{"pop", "pop"}));
  StepUntil([this] { return !settings->IsAnimating(); });
  EXPECT_FALSE(settings->Owner().ActiveSelf()) << "closed, not reopened";
  EXPECT_LT(settings->PanelRect().yMax(), -view + 1e-4F) << "left through the bottom";
  EXPECT_FLOAT_EQ(settings->bg->color.a, 0.0F);

  settings->Show();
  EXPECT_NEAR(settings->PanelRect().Center().y, settings->PanelTopPos().y, 1e-4F) << "from the top again";
}

TEST_F(SettingsPanelTest, ResetAnsweredNoClosesTheQuestionInATenthAndChangesNothing) {
  StartSettings();
  sys->AddCurLvlProgress(3);
  ASSERT_TRUE(sys->SaveGameProgress());
  const std::string saved = ReadSaved("gp.json");
  // The corner, and so the reset, is behind the gate: a wrong answer or a close opens nothing.
  Open();
  for (const bool close : {false, true}) {
    TapAt(Find("BtnParents"));
    ASSERT_TRUE(tolu::ToluParentalGate::Instance()->IsOpen());
    if (close) {
      tolu::ToluParentalGate::Instance()->Close();
    } else {
      ASSERT_TRUE(lktest::AnswerGate(false));
    }
    EXPECT_FALSE(settings->parentsCorner->IsOpen());
  }
  TapAt(*OpenCorner().Find("BtnReset"));
  ASSERT_TRUE(notif->IsVisible());
  EXPECT_EQ(notif->txt->text, "ARE YOU SURE TO RESET GAME AND START OVER?");
  StepUntil([this] { return !notif->IsAnimating(); });

  TapAt(*notif->btnNo);
  Step(6);
  EXPECT_TRUE(notif->IsVisible());
  Step();
  EXPECT_FALSE(notif->IsVisible()) << "gone 0.1 s after the answer";
  Step(64);
  EXPECT_EQ(sys->CurMode().Progress().curLvlProgress, 3);
  EXPECT_EQ(ReadSaved("gp.json"), saved);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_FALSE(loader->IsBusy());
  EXPECT_TRUE(settings->Owner().ActiveSelf()) << "the panel stays open";
  EXPECT_TRUE(settings->parentsCorner->IsOpen()) << "and the corner over it";
}

TEST_F(SettingsPanelTest, ResetAnsweredYesResetsTheProgressAndReloadsTheSceneBehindTheOverlay) {
  StartSettings();
  sys->AddCurLvlProgress(3);
  ASSERT_TRUE(sys->SaveGameProgress());
  TapAt(*OpenCorner().Find("BtnReset"));
  StepUntil([this] { return !notif->IsAnimating(); });

  TapAt(*notif->btnYes);
  EXPECT_EQ(sys->CurMode().Progress().curLvlProgress, 0);
  EXPECT_NE(ReadSaved("gp.json").find("\"curLvlProgress\":0"), std::string::npos);
  EXPECT_EQ(sys->Coins(), 10) << "coins are kept";
  EXPECT_EQ(menuLoads, 1) << "the overlay fades in first";
  EXPECT_LE(StepUntil([this] { return menuLoads == 2; }), 40);
  EXPECT_FLOAT_EQ(overlayAlphaAtLoad, 1.0F) << "the switch happens behind the opaque overlay";
  StepUntil([this] { return !loader->canvasGroup->Owner().ActiveSelf(); }, 64 * 2);
  EXPECT_FALSE(loader->canvasGroup->Owner().ActiveSelf()) << "and the overlay goes again";
  EXPECT_EQ(menuLoads, 2);
}

class RateUsTest : public lktest::PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    platform::LinkOpener::Reset();
    platform::LinkOpener::SetRecording(true);
  }
  void TearDown() override {
    platform::LinkOpener::Reset();
    PanelsTest::TearDown();
  }
  float Rotation() const { return rate->GetTransform().LocalRotation(); }

  test_support::TestLinks links;  // a store page to rate the game on
  ToluHudRateUs* rate = nullptr;
};

TEST_F(RateUsTest, ItWobblesAfterAPauseStandsStillWhileHeldAndATapOpensTheStoreLink) {
  platform::Random::Seed(7);
  buildMenu = [this](SceneObject& c) { rate = &content::BuildRateUsButton(c, {1.0F, 1.0F}, {-140.0F, -140.0F}); };
  Start();
  std::vector<std::string> opened;
  rate->OnOpen.AddForever([&](const std::string& url) { opened.push_back(url); });

  // At least 1 s still, then wobbles of at most 5 degrees either way, one after another.
  Step(63);
  EXPECT_FLOAT_EQ(Rotation(), 0.0F);
  float widest = 0.0F;
  int turns = 0;
  float last = 0.0F;
  for (int i = 0; i < 64 * 10; ++i) {
    Step();
    widest = std::max(widest, std::fabs(Rotation()));
    if ((last < 0.0F) != (Rotation() < 0.0F) && Rotation() != 0.0F) ++turns;
    last = Rotation();
  }
  EXPECT_LE(widest, 5.0F + 1e-4F);
  EXPECT_GE(widest, 4.9F);
  EXPECT_GE(turns, 4) << "more than one wobble in 10 s";

  const platform::Vec3 at = rate->GetTransform().Position();
  Press(at);
  EXPECT_FLOAT_EQ(Rotation(), 0.0F);
  EXPECT_FLOAT_EQ(rate->GetTransform().LocalScale().x, 0.95F);
  for (int i = 0; i < 64 * 4; ++i) {
    Step();
    ASSERT_FLOAT_EQ(Rotation(), 0.0F) << "held still, frame " << i;
  }
  Release(at);
  const std::string url = ToluConstants::RateUsUrl().Get();
  ASSERT_FALSE(url.empty());
  EXPECT_EQ(opened, std::vector<std::string>{url});
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty()) << "nothing leaves the game before the gate";
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded(), std::vector<std::string>{url});
  EXPECT_FLOAT_EQ(rate->GetTransform().LocalScale().x, 1.0F);
  EXPECT_TRUE(rate->IsShaking()) << "wobbling again after the release";

  // A press that slides off the button opens nothing.
  Press(at);
  Release(at + platform::Vec3{3.0F, -3.0F, 0.0F});
  EXPECT_EQ(opened.size(), 1U);
}

}  // namespace
}  // namespace tolu::kitchen::mirel
