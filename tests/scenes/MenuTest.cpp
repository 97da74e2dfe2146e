// The menu's own behaviours on a small scene built here: an engine with the scene loader, a camera,
// a title, a chef picture and a play button of known sizes, a sound player that notes the time of
// every sound. The entrance runs title, chef, button in turn and only then takes taps; the title
// drops from above the screen past its place and back; the chef rises from below the screen and
// bobs; the button arrives along its fade, turn and growth and then wiggles again and again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scenes/TKMMenuBtnPlay.h"
#include "scenes/TKMMenuCharacter.h"
#include "scenes/TKMMenuController.h"
#include "scenes/TKMMenuTitle.h"
#include "shell/ToluSceneLoader.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::Scene;
using platform::SceneObject;
using platform::Vec3;

constexpr float kDt = 1.0F / 64.0F;  // exact in binary, so times add up without drift
constexpr float kFrameSlack = 3.0F * kDt;

// The scene's sound player: notes each sound with the time the test has run.
class TimedSfx : public platform::Component, public ISceneAudioController {
 public:
  void InitSceneController(nuvo::ISceneStarter&) override {}
  bool Play(const std::string& name) override {
    played.emplace_back(name, *clock);
    return true;
  }
  void Stop() override {}
  std::vector<std::pair<std::string, float>> played;
  const float* clock = nullptr;
};

platform::SpriteRenderer& AddPicture(SceneObject& obj, int width, int height) {
  auto& sr = obj.AddComponent<platform::SpriteRenderer>();
  sr.sprite = platform::Sprite::Create(platform::Texture::Create(width, height, {255, 255, 255, 255}));
  return sr;
}

// Title (900 x 300 pixels, 100 per unit) at (0, 3), chef picture (200 x 512) at (-2, 0), button at
// (4, -1.5) with its picture on a child; camera half-height 5.4 at the origin.
class MenuTest : public testing::Test {
 protected:
  static constexpr float kTitleY = 3.0F;

  void SetUp() override {
    _m.Register("Menu", 0, [this](Scene& s) { Build(s); });
    _m.Register("Select", 1, [](Scene&) {});
    _m.LoadSceneNow("Menu");
  }

  void Build(Scene& s) {
    s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {ToluSceneLoader::Template()};
    SceneObject& camObj = s.CreateObject("Camera");
    camObj.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    camera = &camObj.AddComponent<platform::Camera>();
    camera->orthographicSize = 5.4F;

    SceneObject& titleObj = s.CreateObject("Title");
    titleObj.GetTransform().SetPosition({0.0F, kTitleY, 0.0F});
    title = &titleObj.AddComponent<TKMMenuTitle>();
    title->srBounds = &AddPicture(titleObj, 900, 300);

    SceneObject& chefObj = s.CreateObject("Chef");
    chefObj.GetTransform().SetPosition({-2.0F, 0.0F, 0.0F});
    chef = &chefObj.AddComponent<TKMMenuCharacter>();
    chef->srBounds = &AddPicture(chefObj, 200, 512);

    SceneObject& btnObj = s.CreateObject("BtnPlay");
    btnObj.GetTransform().SetPosition({4.0F, -1.5F, 0.0F});
    button = &btnObj.AddComponent<TKMMenuBtnPlay>();
    button->srBtn = &AddPicture(s.CreateObject("Sprite", &btnObj), 380, 390);

    SceneObject& sfxObj = s.CreateObject("Sfx");
    sfx = &sfxObj.AddComponent<TimedSfx>();
    sfx->clock = &now;

    SceneObject& controllerObj = s.CreateObject("MenuController");
    controller = &controllerObj.AddComponent<TKMMenuController>();
    controller->renderCamera = camera;
    controller->title = title;
    controller->character = chef;
    controller->btnPlay = button;
    s.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>().m_sceneControllerObjs = {&sfxObj,
                                                                                            &controllerObj};
  }

  void Frame() {
    _m.Update(kDt);
    _m.EndFrame();
    now += kDt;
  }
  void Run(float seconds) {
    for (int i = static_cast<int>(seconds / kDt + 0.5F); i > 0; --i) Frame();
  }
  template <class Pred>
  bool RunUntil(Pred done, float maxSeconds) {
    for (int i = static_cast<int>(maxSeconds / kDt); i > 0 && !done(); --i) Frame();
    return done();
  }
  std::string Active() const { return _m.ActiveScene()->Name(); }
  float ButtonRotation() const { return button->srBtn->GetTransform().LocalRotation(); }

  float now = 0.0F;
  platform::Camera* camera = nullptr;
  TKMMenuTitle* title = nullptr;
  TKMMenuCharacter* chef = nullptr;
  TKMMenuBtnPlay* button = nullptr;
  TimedSfx* sfx = nullptr;
  TKMMenuController* controller = nullptr;

 private:
  platform::SceneManager _m;
};

TEST_F(MenuTest, TheEntranceRunsTitleChefButtonInTurnAndOnlyThenTakesTaps) {
  // The title's 0.4 s wait and 0.5 s drop, the chef's 0.3 s rise, the button's 0.5 s wait and 0.2 s
  // arrival: 1.9 s before play can be tapped. A tap until then does nothing at all.
  const float landed = TKMMenuTitle::Delay + TKMMenuTitle::Duration;
  const float risen = landed + TKMMenuCharacter::RiseDuration;
  const float arrived = risen + TKMMenuBtnPlay::ArriveDelay + TKMMenuBtnPlay::ArriveDuration;
  ASSERT_NEAR(arrived, 1.9F, 1e-5F);
  bool triedEarly = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!triedEarly && now >= arrived - 0.1F) {
          EXPECT_FALSE(button->CanTap());
          button->OnPointerClick({});
          triedEarly = true;
        }
        return button->CanTap();
      },
      4.0F));
  EXPECT_NEAR(now, arrived, kFrameSlack);
  EXPECT_TRUE(triedEarly);

  const std::vector<std::pair<std::string, float>> expected = {{"pop", landed}, {"hi", risen}, {"pop", arrived}};
  ASSERT_EQ(sfx->played.size(), expected.size()) << "the early tap played nothing";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sfx->played[i].first, expected[i].first);
    EXPECT_NEAR(sfx->played[i].second, expected[i].second, kFrameSlack) << expected[i].first;
  }
  Run(1.0F);
  EXPECT_EQ(Active(), "Menu") << "the early tap loaded nothing";

  button->OnPointerClick({});
  EXPECT_EQ(sfx->played.back().first, "tap");
  Run(0.3F);
  EXPECT_EQ(Active(), "Menu") << "the scene changes behind the overlay, once it is up";
  EXPECT_TRUE(RunUntil([&] { return Active() == "Select"; }, 2.0F));
}

TEST_F(MenuTest, TheTitleDropsFromJustAboveTheScreenPastItsPlaceAndSettlesThere) {
  // Right after the scene started: the title's lower edge on the screen's upper edge.
  Frame();
  EXPECT_NEAR(title->GetTransform().Position().y, 5.4F + 1.5F, 1e-4F);
  float lowest = 100.0F;
  ASSERT_TRUE(RunUntil(
      [&] {
        lowest = std::min(lowest, title->GetTransform().Position().y);
        EXPECT_NEAR(title->GetTransform().Position().x, 0.0F, 1e-4F);
        return !title->IsAnimating();
      },
      3.0F));
  EXPECT_LT(lowest, kTitleY - 1.0F) << "a springy landing overshoots below the place";
  EXPECT_NEAR(title->GetTransform().Position().y, kTitleY, 1e-4F);
}

TEST_F(MenuTest, TheChefRisesFromJustBelowTheScreenAndBobsAboveItsPlace) {
  Frame();
  // The picture's upper edge on the screen's lower edge; once risen, its lower edge 1 unit above.
  const float hidden = -5.4F - 2.56F;
  const float standing = hidden + 5.12F + 1.0F;
  EXPECT_NEAR(chef->HidePos().y, hidden, 1e-4F);
  EXPECT_NEAR(chef->InitPos().y, standing, 1e-4F);
  EXPECT_NEAR(chef->GetTransform().Position().y, hidden, 1e-4F);
  EXPECT_FLOAT_EQ(chef->GetTransform().Position().x, -2.0F);

  ASSERT_TRUE(RunUntil([&] { return !sfx->played.empty() && sfx->played.back().first == "hi"; }, 3.0F));
  float lowest = 100.0F;
  float highest = -100.0F;
  for (int i = 0; i < 2 * 64; ++i) {  // two seconds: more than one bob up and down
    Frame();
    lowest = std::min(lowest, chef->GetTransform().Position().y);
    highest = std::max(highest, chef->GetTransform().Position().y);
  }
  EXPECT_NEAR(lowest, standing, 1e-3F);
  EXPECT_NEAR(highest, standing + 0.2F, 1e-3F);
}

TEST_F(MenuTest, ThePlayButtonArrivesFadingTurningAndGrowingThenWigglesAgainAndAgain) {
  Frame();
  EXPECT_FALSE(button->Owner().ActiveSelf()) << "hidden until the entrance reaches it";
  ASSERT_TRUE(RunUntil([&] { return button->IsArriving(); }, 3.0F));
  // During the arrival one value drives all three: rotation 20 x (1 - alpha), scale 0.5 + 0.5 alpha.
  int arriving = 0;
  while (button->IsArriving()) {
    Frame();
    const float alpha = button->srBtn->color.a;
    if (!button->IsArriving() || alpha <= 0.0F) continue;
    ++arriving;
    EXPECT_NEAR(ButtonRotation(), 20.0F * (1.0F - alpha), 1e-3F);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 0.5F + 0.5F * alpha, 1e-3F);
  }
  EXPECT_GE(arriving, 10);
  EXPECT_FLOAT_EQ(button->srBtn->color.a, 1.0F);
  EXPECT_FLOAT_EQ(ButtonRotation(), 0.0F);

  // Then: still for 1.5 s, a wiggle of +-5 degrees back to 0, and again, for as long as it lives.
  const float arrived = now;
  std::vector<float> wiggleStarts;
  float reach = 0.0F;
  bool resting = true;
  while (now < arrived + 6.0F) {
    Frame();
    const float r = ButtonRotation();
    reach = std::max(reach, std::abs(r));
    if (resting && std::abs(r) > 0.01F) wiggleStarts.push_back(now - arrived);
    resting = std::abs(r) <= 0.01F;
  }
  ASSERT_GE(wiggleStarts.size(), 2U);
  EXPECT_NEAR(wiggleStarts[0], 1.5F, kFrameSlack);
  EXPECT_GT(wiggleStarts[1], wiggleStarts[0] + 1.5F + 0.6F) << "each wiggle rests first";
  EXPECT_NEAR(reach, 5.0F, 0.05F);
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0F) << "the pulse after the arrival is over";
}

}  // namespace
}  // namespace tolu::kitchen::mirel
