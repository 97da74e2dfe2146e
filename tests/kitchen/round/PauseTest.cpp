// The kitchen's pause panel, built by the kitchen's HUD builder, over a round that counts its pauses
// and resumes, with the game system's switches behind the panel's music and sound buttons and the studio's
// page behind its more-games button, the promoted games' row (the studio's own, or a fetched
// document's from a loopback server); and the tutorial finger.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TBQGameTutorFinger.h"
#include "kitchen/game/TKMGamePause.h"
#include "platform/net/LoopbackServer.h"
#include "platform/os/LinkOpener.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/NetTestSupport.h"
#include "shell/ToluConstants.h"
#include "shell/ToluServerSystem.h"
#include "support/TestLinks.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;
using platform::Vec3;

// A tap on the panel's button at path (under the sliding panel).
void TapOn(TKMGamePause& pause, const char* path) {
  SceneObject* button = pause.panel->Owner().Find(path);
  ASSERT_NE(button, nullptr) << path;
  button->GetComponent<nuvo::NTappableUI>()->OnEndInside.Invoke(platform::PointerEventData{});
}

class PauseTest : public lktest::HudTest {
 protected:
  test_support::TestLinks links;  // the more-games button has a page to open
  void SetUp() override {
    HudTest::SetUp();
    StartWithEngine([this](SceneObject& c) { pause = &content::BuildPausePanel(c, [this] { Resume(); }); });
    pause->loadScene = [this](const std::string& scene) { loads.push_back(scene); };
    pause->Init(round);
    rest = pause->panel->GetTransform().Position();
  }
  // What the round does on the resume button: close the panel, unpause once it has gone.
  void Resume() {
    pause->Hide([this] {
      ++resumes;
      round.paused.Next(false);
    });
  }
  void Tap(const char* path) { TapOn(*pause, path); }
  std::string Settings() const {
    std::ifstream in(_folder / "sts.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string IconOf(const char* path) const {
    auto* image = pause->panel->Owner().Find(path)->GetComponent<platform::Image>();
    return image->sprite ? image->sprite->Name() : "";
  }

  TKMGamePause* pause = nullptr;
  Vec3 rest;
  int resumes = 0;
  std::vector<std::string> loads;
};

TEST_F(PauseTest, ThePanelSlidesUpAndDownAndASecondResumeDuringTheSlideIsIgnored) {
  EXPECT_FALSE(pause->Owner().ActiveSelf());
  round.paused.Next(true);
  pause->Show();
  EXPECT_TRUE(pause->Owner().ActiveSelf());
  EXPECT_EQ(sfx->played, std::vector<std::string>{"pop"});
  EXPECT_NEAR(pause->panel->GetTransform().Position().y, rest.y - 1.0F, 1e-4F);
  pause->Show();  // during the slide
  EXPECT_EQ(sfx->played.size(), 1U);
  const int up = StepUntil([&] { return !pause->IsAnimating(); });
  // 0.3 s is 19.2 frames, so the slide ends on a whole frame near the 20th; the 1.5 frames of
  // tolerance cover that rounding.
  EXPECT_NEAR(up / 64.0F, 0.3F, 1.5F / 64.0F);
  EXPECT_NEAR(pause->panel->GetTransform().Position().y, rest.y, 1e-4F);

  Tap("BtnResume");
  Step(3);
  Tap("BtnResume");  // the second press arrives during the slide
  // One sound for opening and one for closing; a third would mean that the second press had
  // started another closing.
  EXPECT_EQ(sfx->played, (std::vector<std::string>{"pop", "pop"}));
  StepUntil([&] { return !pause->Owner().ActiveSelf(); });
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(round.paused.Value);
  EXPECT_NEAR(pause->panel->GetTransform().Position().y, rest.y - 1.0F, 1e-4F);
  // Another 40 frames, about 0.6 s, give a late second callback time to show itself.
  Step(40);
  EXPECT_EQ(resumes, 1);

  // And it opens again where it belongs.
  pause->Show();
  StepUntil([&] { return !pause->IsAnimating(); });
  // The closed panel was left one unit low. If Show took the current position as its resting
  // place, the panel would sink by a unit with each opening.
  EXPECT_NEAR(pause->panel->GetTransform().Position().y, rest.y, 1e-4F);
}

TEST_F(PauseTest, TheSwitchesFlipTheGameSystemsMusicAndSoundAndSave) {
  pause->Show();
  EXPECT_EQ(IconOf("BtnMusic/Icon"), "icon_music_on");
  EXPECT_EQ(IconOf("BtnSound/Icon"), "icon_sound_on");
  struct Case {
    const char* button;
    bool bgm;
    bool sfxOn;
    const char* saved;
    const char* musicIcon;
    const char* soundIcon;
  };
  // The cases depend on their order, since each press flips one switch from the state the previous
  // case left: both on, music off, both off, music on, both on again.
  for (const Case c : {
           Case{"BtnMusic", false, true, R"({"isBgmOn":false,"isSfxOn":true})", "icon_music_off", "icon_sound_on"},
           Case{"BtnSound", false, false, R"({"isBgmOn":false,"isSfxOn":false})", "icon_music_off", "icon_sound_off"},
           Case{"BtnMusic", true, false, R"({"isBgmOn":true,"isSfxOn":false})", "icon_music_on", "icon_sound_off"},
           Case{"BtnSound", true, true, R"({"isBgmOn":true,"isSfxOn":true})", "icon_music_on", "icon_sound_on"},
       }) {
    Tap(c.button);
    EXPECT_EQ(sys->IsBgmOn().Value, c.bgm) << c.saved;
    EXPECT_EQ(sys->IsSfxOn().Value, c.sfxOn) << c.saved;
    // No frame is stepped after the tap, so the press itself must have written the file.
    EXPECT_EQ(Settings(), c.saved);
    EXPECT_EQ(IconOf("BtnMusic/Icon"), c.musicIcon);
    EXPECT_EQ(IconOf("BtnSound/Icon"), c.soundIcon);
  }
}

TEST_F(PauseTest, LeavingAbandonsTheRoundWithoutTouchingCoinsOrProgress) {
  pause->Show();
  StepUntil([&] { return !pause->IsAnimating(); });
  const int coins = sys->Coins();
  const int progress = sys->CurMode().Progress().curLvlProgress;
  Tap("BtnHome");
  Tap("BtnRestart");
  EXPECT_EQ(loads, (std::vector<std::string>{"Select", "Game"}));
  EXPECT_EQ(sys->Coins(), coins);
  EXPECT_EQ(sys->CurMode().Progress().curLvlProgress, progress);
  EXPECT_EQ(sys->PlayCounter(), 0) << "no ending, no interstitial";
}

TEST_F(PauseTest, MoreGamesOffersTheDevelopersPageBehindTheGateAndTheRoundStaysPaused) {
  platform::LinkOpener::Reset();
  platform::LinkOpener::SetRecording(true);
  round.paused.Next(true);
  pause->Show();
  StepUntil([&] { return !pause->IsAnimating(); });
  Tap("BtnMoreGames");
  const std::string page = tolu::ToluConstants::MoreGamesUrl().google;
  EXPECT_FALSE(page.empty());
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty()) << "nothing leaves the game before the gate";
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded(), std::vector<std::string>{page});
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(round.paused.Value);
  EXPECT_TRUE(pause->Owner().ActiveSelf());
  platform::LinkOpener::Reset();
}

TEST_F(PauseTest, TheStudiosOwnGamesFillThePromotedRowAndLeaveThroughTheGate) {
  platform::LinkOpener::Reset();
  platform::LinkOpener::SetRecording(true);
  pause->Show();
  StepUntil([&] { return !pause->IsAnimating(); });
  ASSERT_TRUE(pause->promoRow->ActiveSelf());
  ASSERT_EQ(pause->PromotedGames().size(), 3U) << "the links' three games";
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(pause->promoSlots[i]->ActiveSelf());
    EXPECT_EQ(pause->promoPictures[i]->sprite, pause->PromotedGames()[i].sprite);
  }
  Tap("PromoRow/Promo1");
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty()) << "nothing leaves the game before the gate";
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded(), std::vector<std::string>{pause->PromotedGames()[1].googleUrl});
  platform::LinkOpener::Reset();
}

// The pause panel with the promotion system on a loopback server whose document arrives while the
// panel is up (the first answer fails, the retry after half a second brings it).
class PausePromosTest : public lktest::HudTest {
 protected:
  test_support::TestLinks links;  // the studio's own games stand until then
  lktest::LoopbackServer server;

  void SetUp() override {
    HudTest::SetUp();
    platform::LinkOpener::Reset();
    platform::LinkOpener::SetRecording(true);
    const std::string doc = R"({"promos": [{"id": "google", "items": [)"
                            R"({"id": "soup", "title": "Soup Pot", "url": "https://store.test/soup",)"
                            R"( "thumb": {"id": "s", "url": ")" + server.Url("/soup.png") + R"("}},)"
                            R"({"id": "tea", "title": "Tea Time", "url": "https://store.test/tea",)"
                            R"( "thumb": {"id": "t", "url": ")" + server.Url("/gone.png") + R"("}}]}]})";
    server.Route("/srv/promo.json", {{500, "busy", ""}, {200, doc, ""}});
    std::string error;
    const std::vector<std::uint8_t> png = platform::Texture::Create(1280, 720, {90, 160, 60, 255})->EncodePng(&error);
    server.Route("/soup.png", {{200, std::string(png.begin(), png.end()), ""}});
    extraSystems = {tolu::ToluServerSystem::Template({server.Url("/srv"), "promo.json", 0.5F}, lktest::TightOptions())};
    StartWithEngine([this](SceneObject& c) { pause = &content::BuildPausePanel(c, [] {}); });
    pause->Init(round);
    server_ = engine->GetSystem<tolu::ToluServerSystem>();
  }
  void TearDown() override {
    platform::LinkOpener::Reset();
    HudTest::TearDown();
  }
  // Frames with a short real pause for the network, until done or about 5 s.
  bool FramesUntil(const std::function<bool()>& done) {
    lktest::UpdateUntil([this] { Step(); }, done);
    return done();
  }

  TKMGamePause* pause = nullptr;
  tolu::ToluServerSystem* server_ = nullptr;
};

TEST_F(PausePromosTest, ADocumentArrivingWhilePausedFillsTheRowAndAFailedPictureKeepsThePlaceholder) {
  round.paused.Next(true);
  pause->Show();
  EXPECT_EQ(pause->PromotedGames().size(), 3U) << "the studio's own games first";

  ASSERT_TRUE(FramesUntil([&] { return pause->PromotedGames().size() == 2U; }));
  EXPECT_TRUE(pause->promoSlots[0]->ActiveSelf());
  EXPECT_TRUE(pause->promoSlots[1]->ActiveSelf());
  EXPECT_FALSE(pause->promoSlots[2]->ActiveSelf()) << "one slot per game";
  const auto x = [&](std::size_t i) { return platform::RectTransform::Of(*pause->promoSlots[i]).AnchoredPosition().x; };
  EXPECT_FLOAT_EQ(x(0), -x(1)) << "the two shown slots are centred";
  EXPECT_EQ(pause->promoPictures[0]->sprite, pause->sprPromoPlaceholder);

  ASSERT_TRUE(FramesUntil([&] {
    return !server_->Pictures().IsPending(server.Url("/soup.png")) && !server_->Pictures().IsPending(server.Url("/gone.png"));
  }));
  Step();
  ASSERT_NE(pause->promoPictures[0]->sprite, pause->sprPromoPlaceholder);
  EXPECT_EQ(pause->promoPictures[0]->sprite->GetTexture()->Width(), tolu::ToluPromoPictures::ShownSize.x)
      << "the wide picture, scaled to its shown size";
  EXPECT_EQ(pause->promoPictures[1]->sprite, pause->sprPromoPlaceholder) << "the failed picture keeps the placeholder";

  TapOn(*pause, "PromoRow/Promo1");
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty());
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded(), std::vector<std::string>{"https://store.test/tea"});
  EXPECT_TRUE(round.paused.Value);
}

class TutorFingerTest : public lktest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Start([this](SceneObject& c) { finger = &content::BuildTutorFinger(c); });
    finger->Init();
  }
  float Scale() const { return finger->GetTransform().LocalScale().x; }
  std::string Frame() const { return finger->srFinger->sprite ? finger->srFinger->sprite->Name() : ""; }
  TBQGameTutorFinger* finger = nullptr;
};

TEST_F(TutorFingerTest, TapPlaysTheFramesBackAndForthAtThePoint) {
  EXPECT_FALSE(finger->Owner().ActiveSelf());
  finger->Tap({1.5F, -2.0F, 0.0F});
  EXPECT_TRUE(finger->Owner().ActiveSelf());
  EXPECT_NEAR(finger->GetTransform().Position().x, 1.5F, 1e-4F);
  EXPECT_NEAR(finger->GetTransform().Position().y, -2.0F, 1e-4F);
  std::vector<std::string> frames;
  for (int i = 0; i < 64; ++i) {
    Step();
    // Neighbouring repeats collapse into one entry: a sprite held for 0.1 s stays for six or seven
    // steps but is listed once. The 64 steps give about ten entries, enough for the seven
    // compared.
    if (frames.empty() || frames.back() != Frame()) frames.push_back(Frame());
  }
  // 0.1 s a frame: 1, 2, 3, 2, 1, 2, 3, ... over one second.
  ASSERT_GE(frames.size(), 7U);
  const std::vector<std::string> expected{"finger_1", "finger_2", "finger_3", "finger_2",
                                          "finger_1", "finger_2", "finger_3"};
  EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 7), expected);
  EXPECT_FLOAT_EQ(Scale(), 1.0F);
}

TEST_F(TutorFingerTest, DoubleTapPulsesTwiceRestsAndRepeatsUntilReset) {
  finger->Tap({0.0F, 0.0F, 0.0F});
  // Ten frames are 0.16 s, enough for the tap to have moved on to its second sprite, so finger_1
  // after DoubleTap shows that the frames were stopped and set back.
  Step(10);
  finger->DoubleTap({-3.0F, 1.0F, 0.0F});
  EXPECT_FALSE(finger->IsTapping());
  EXPECT_EQ(Frame(), "finger_1");
  EXPECT_NEAR(finger->GetTransform().Position().x, -3.0F, 1e-4F);

  // Two pulses (four legs of 0.1 s), then 0.8 s of rest, then the next pair.
  int peaks = 0;
  bool rising = false;
  float last = Scale();
  int restStart = -1;
  for (int frame = 1; frame <= 64 * 3; ++frame) {
    Step();
    const float s = Scale();
    if (s > last) rising = true;
    // A peak counts at the first fall after a rise. Clearing the flag keeps the remaining falling
    // steps from counting again, and the flat rest changes nothing.
    if (s < last && rising) {
      ++peaks;
      rising = false;
    }
    if (restStart < 0 && finger->IsResting()) restStart = frame;
    EXPECT_LE(s, 1.05F + 1e-4F);
    EXPECT_GE(s, 1.0F - 1e-4F);
    last = s;
  }
  // Four legs of 0.1 s make 25.6 frames. Each leg can round up to seven whole frames, 28 in all,
  // which the tolerance of three frames still accepts.
  EXPECT_NEAR(restStart / 64.0F, 0.4F, 3.0F / 64.0F);
  // A cycle lasts 0.4 + 0.8 = 1.2 s, so a third pair begins near 2.4 s; asking for four peaks
  // leaves room for frame rounding.
  EXPECT_GE(peaks, 4) << "two pairs in three seconds";
  EXPECT_EQ(Frame(), "finger_1");

  finger->ResetDoubleTap();
  EXPECT_FALSE(finger->IsPulsing());
  EXPECT_FALSE(finger->IsResting());
  EXPECT_FLOAT_EQ(Scale(), 1.0F);
  // Two seconds exceed a whole cycle, so a rest timer that survived the reset would have started
  // another pulse by now.
  Step(128);
  EXPECT_FLOAT_EQ(Scale(), 1.0F);
  // The reset ends the pulsing but leaves the finger on screen; hiding it takes a separate call.
  EXPECT_TRUE(finger->Owner().ActiveSelf());
  finger->Hide();
  EXPECT_FALSE(finger->Owner().ActiveSelf());
}

}  // namespace
}  // namespace tolu::kitchen::mirel
