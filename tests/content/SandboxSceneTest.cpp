// The Sandbox scene on the headless backend, from the built assets: it builds with every picture
// found, and its button, bun and star answer real pointer events and frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/SandboxController.h"
#include "content/SandboxScene.h"
#include "input_ui/NDraggable.h"
#include "input_ui/NTappableUI.h"
#include "platform/app/App.h"
#include "platform/base/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// Runs the Sandbox scene in a whole App on a headless backend, feeding it pointer events and fixed
// frames in place of a player and a clock. SetUp opens the app, loads the scene and runs one
// frame, after which the controller is initialised and can be looked up. The tests reach the
// button, bun, star and burst through that controller and turn world positions into screen points
// with its camera. Injected events are answered when the next frame runs, so each injection is
// followed by Frames before anything is checked.
class SandboxSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root and the loaders have to be in place before the scene loads, because building it
    // loads the pictures.
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::RegisterImageLoaders();
    auto headless = std::make_unique<platform::HeadlessBackend>();
    // The app takes ownership below, so this plain pointer is kept for injecting events and is
    // good for as long as the app holds the backend.
    backend = headless.get();
    platform::AppSettings settings;
    settings.width = 1920;
    settings.height = 1080;
    std::string error;
    ASSERT_TRUE(app.Open(std::move(headless), settings, &error)) << error;
    app.Scenes().Register(content::kSandboxScene, 0, content::BuildSandbox);
    ASSERT_TRUE(app.Scenes().LoadSceneNow(content::kSandboxScene));
    Frames(1);  // the starter initialises the controller
    controller = Find("Sandbox").GetComponent<content::SandboxController>();
    ASSERT_NE(controller, nullptr);
  }

  SceneObject& Find(const char* path) {
    SceneObject* obj = app.Scenes().ActiveScene()->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  void Frames(int n) {
    // Each frame advances by the same fixed step, so a count of frames stands for a set time
    // however fast the test runs.
    for (int i = 0; i < n; ++i) app.RunFrame(platform::App::kHeadlessDt);
  }
  // The screen point over a world point, through the scene's camera.
  Vec2 ScreenOf(Vec3 world) const { return controller->camera->WorldToScreenPoint(world).XY(); }
  Vec2 ButtonScreenPoint() const { return ScreenOf(controller->button->GetTransform().Position()); }

  platform::LogCapture log;  // made first, so it hears the build
  platform::App app;
  platform::HeadlessBackend* backend = nullptr;
  content::SandboxController* controller = nullptr;
};

TEST_F(SandboxSceneTest, BuildsWithEveryPictureAndTheFontFound) {
  for (const auto& e : log.Entries())
    if (e.level == platform::LogLevel::Error || e.level == platform::LogLevel::Warning) ADD_FAILURE() << e.text;
  const platform::Scene& scene = *app.Scenes().ActiveScene();
  int pictures = 0;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) {
    const SceneObject& root = *scene.GetRoot(i);
    for (const auto* sr : root.GetComponentsInChildren<platform::SpriteRenderer>(true)) {
      EXPECT_NE(sr->sprite, nullptr) << sr->Owner().Name();
      ++pictures;
    }
    for (const auto* image : root.GetComponentsInChildren<platform::Image>(true)) {
      EXPECT_NE(image->sprite, nullptr) << image->Owner().Name();
      ++pictures;
    }
  }
  EXPECT_GE(pictures, 12);
  EXPECT_NE(controller->buttonPressedSprite, nullptr);
  EXPECT_EQ(controller->starAnim.sprites.size(), 4U);
  for (const auto& frame : controller->starAnim.sprites) EXPECT_NE(frame, nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::Resources::Root() / "fonts/ComicNeue-Bold.otf"));
  // The opening burst is in the air.
  EXPECT_GT(controller->burst->ParticleCount(), 0);
}

TEST_F(SandboxSceneTest, TheButtonShrinksWhileHeldThenPulsesAndBursts) {
  nuvo::NTappableUI& button = *controller->button;
  platform::Transform& face = button.GetTransform();
  // Taken while the button is at rest, along with the icon's place, so that later changes are
  // measured against the untouched state.
  const Vec2 at = ButtonScreenPoint();
  const Vec2 iconRest = controller->icon->AnchoredPosition();
  Frames(120);  // the opening burst has died away
  ASSERT_EQ(controller->burst->ParticleCount(), 0);

  backend->InjectPointerDown(0, at.x, at.y);
  Frames(1);
  EXPECT_FLOAT_EQ(face.LocalScale().x, 0.95F);
  EXPECT_EQ(controller->buttonImage->sprite, controller->buttonPressedSprite);
  // The icon moves down with the pressed picture and must return to exactly where it was on
  // release.
  EXPECT_LT(controller->icon->AnchoredPosition().y, iconRest.y);
  // Pressing alone sets off no particles; the burst belongs to the completed tap.
  EXPECT_EQ(controller->burst->ParticleCount(), 0);

  backend->InjectPointerUp(0, at.x + 20.0F, at.y - 20.0F);  // a small finger slips a little
  Frames(1);
  EXPECT_EQ(controller->TapCount(), 1);
  EXPECT_EQ(controller->burst->ParticleCount(), controller->burstCount);
  EXPECT_EQ(controller->buttonImage->sprite, controller->buttonSprite);
  EXPECT_EQ(controller->icon->AnchoredPosition(), iconRest);
  float peak = 0.0F;
  // The pulse rises and falls, so its highest value over 30 frames is kept instead of testing one
  // chosen frame. By the last of them the scale must be back at 1.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    peak = std::max(peak, face.LocalScale().x);
  }
  EXPECT_GT(peak, 1.04F);
  EXPECT_FLOAT_EQ(face.LocalScale().x, 1.0F);

  // A press and its release inside one frame is a whole tap.
  backend->InjectPointerDown(0, at.x, at.y);
  // Both events are queued before a frame runs, so a button that looked just at the pointer's
  // state once a frame would miss this tap.
  backend->InjectPointerUp(0, at.x, at.y);
  Frames(1);
  EXPECT_EQ(controller->TapCount(), 2);
  // A press while that tap's pulse runs still shows the pressed scale; released off the button, it is no tap.
  backend->InjectPointerDown(0, at.x, at.y);
  // Two frames give a pulse that was still running the chance to overwrite the pressed scale,
  // which must hold at 0.95.
  Frames(2);
  EXPECT_FLOAT_EQ(face.LocalScale().x, 0.95F);
  // The earlier slip of 20 pixels on each axis still counted as a tap; 400 pixels is well off the
  // button, so the count stays at 2.
  backend->InjectPointerMove(0, at.x + 400.0F, at.y);
  backend->InjectPointerUp(0, at.x + 400.0F, at.y);
  Frames(1);
  EXPECT_EQ(controller->TapCount(), 2);
  // With no tap there is no pulse, so the scale is at rest in the very frame of the release.
  EXPECT_FLOAT_EQ(face.LocalScale().x, 1.0F);
}

TEST_F(SandboxSceneTest, TheBunFollowsTheFingerAndStaysInView) {
  platform::Transform& bun = controller->bun->GetTransform();
  const Vec3 start = bun.Position();
  // If the bun snapped its centre to the finger, it would end 0.15 units right and 0.1 units up
  // from the expected place, far beyond the tolerance below.
  const Vec2 grab = ScreenOf(start) + Vec2{15.0F, 10.0F};  // off the bun's centre
  backend->InjectPointerDown(0, grab.x, grab.y);
  Frames(1);
  EXPECT_GT(bun.LocalScale().x, 1.0F);
  // Four moves add up to 200 pixels across and 100 up, which is 2 and 1 world units.
  for (int step = 1; step <= 4; ++step) {
    backend->InjectPointerMove(0, grab.x + 50.0F * static_cast<float>(step), grab.y + 25.0F * static_cast<float>(step));
    Frames(1);
  }
  EXPECT_NEAR(bun.Position().x, start.x + 2.0F, 1e-3F);  // 200 pixels at 100 per unit, the grab point kept
  EXPECT_NEAR(bun.Position().y, start.y + 1.0F, 1e-3F);

  backend->InjectPointerMove(0, -500.0F, 5000.0F);  // far off the top-left corner
  Frames(1);
  const platform::Rect view = controller->camera->ViewRect();
  // The sprite's box is what must stay in view, not its centre, so its left and top edges are
  // compared with those of the view.
  const platform::Bounds box = bun.Owner().GetComponent<platform::SpriteRenderer>()->Bounds();
  EXPECT_NEAR(box.Min().x, view.x, 1e-3F);
  EXPECT_NEAR(box.Max().y, view.yMax(), 1e-3F);

  backend->InjectPointerUp(0, -500.0F, 5000.0F);
  Frames(1);
  // Letting go out here must still end the drag and undo the enlargement, although the finger is
  // nowhere near the bun.
  EXPECT_FALSE(controller->bun->IsFocus.Value);
  EXPECT_FLOAT_EQ(bun.LocalScale().x, 1.0F);
}

TEST_F(SandboxSceneTest, TheStarWavesThroughAllItsFrames) {
  const auto* star = Find("Background/Star").GetComponent<platform::SpriteRenderer>();
  ASSERT_NE(star, nullptr);
  ASSERT_NE(controller->StarAnimations(), nullptr);
  EXPECT_TRUE(controller->StarAnimations()->IsPlaying());
  std::set<const platform::Sprite*> shown;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    // The set holds distinct sprites by address, so four entries mean that four different frames
    // were shown; their order is not checked.
    shown.insert(star->sprite.get());
  }
  EXPECT_EQ(shown.size(), 4U);
  // Still playing after 180 frames, so the wave repeats instead of stopping at its last frame.
  EXPECT_TRUE(controller->StarAnimations()->IsPlaying());
}

}  // namespace
