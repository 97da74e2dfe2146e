/*
 * Checks how an orthographic camera maps between screen pixels and world units, and which camera
 * counts as the main one. The mapping tests set a screen size, place a camera and compare both
 * directions of the conversion with corners worked out from the view's half height and aspect. The
 * main-camera tests go through static calls on Camera, whose answer depends on which cameras are
 * enabled, active or registered.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/render/SceneFixture.h"

namespace {

using platform::Camera;
using platform::Screen;
using platform::Vec2;
using platform::Vec3;

class CameraTest : public lktest::SceneFixture {};

struct Aspect {
  const char* name;
  int width;
  int height;
};

constexpr Aspect kAspects[] = {{"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4F) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The half height is 5 and the half width 5 x aspect, about 8.89 at 16:9, so around (3, -2) the
// view spans y -7 to 3. The z of a screen point is the distance from the camera: 10 in front of z
// = -10 is world z 0.
TEST_F(CameraTest, ScreenCornersAreTheViewCornersAndPointsRoundTrip) {
  for (const Aspect& a : kAspects) {
    SCOPED_TRACE(a.name);
    Screen::Set(a.width, a.height, 96);
    auto& obj = Make("Camera");
    obj.GetTransform().SetPosition({3, -2, -10});
    auto& cam = obj.AddComponent<Camera>();
    cam.orthographicSize = 5;
    const float aspect = static_cast<float>(a.width) / static_cast<float>(a.height);
    EXPECT_FLOAT_EQ(cam.Aspect(), aspect);
    EXPECT_FLOAT_EQ(cam.ViewSize().x, 10 * aspect);

    const auto w = static_cast<float>(a.width);
    const auto h = static_cast<float>(a.height);
    // Bottom-left pixel corner is the view's lower-left: y grows upwards on screen and in the world.
    ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {3 - 5 * aspect, -7, 0});
    ExpectNear(cam.ScreenToWorldPoint({w, h, 10}), {3 + 5 * aspect, 3, 0});
    ExpectNear(cam.ScreenToWorldPoint({w / 2, h / 2, 0}), {3, -2, -10});
    ExpectNear(cam.WorldToScreenPoint({3, 3, 0}), {w / 2, h, 10});

    // Points off the screen must survive the round trip too. The tolerance is wider because these
    // are pixels in the thousands, where float rounding weighs more.
    for (Vec3 s : {Vec3{0, 0, 0}, Vec3{w * 0.25F, h * 0.9F, 10}, Vec3{w - 1, 1, 3}, Vec3{-50, h + 20, 0}}) {
      ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(s)), s, 1e-2F);
    }
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), h / 10);
    const auto view = cam.ViewBounds();
    ExpectNear(view.center, {3, -2, -10});
    ExpectNear(view.extents, {5 * aspect, 5, 0});
    // Removes this camera before the next aspect makes its own.
    obj.Destroy();
    manager.EndFrame();
  }
}

TEST_F(CameraTest, AViewportRectDrawsToPartOfTheScreen) {
  Screen::Set(1600, 900, 96);
  auto& cam = Make("Camera").AddComponent<Camera>();
  cam.SetPixelRect({800, 0, 800, 900});  // the right half
  EXPECT_FLOAT_EQ(cam.Aspect(), 800.0F / 900.0F);
  // The rect's own corner, not the screen's, is the view's lower-left. The world origin lands in
  // the rect's middle: 800 + 400 = 1200.
  ExpectNear(cam.ScreenToWorldPoint({800, 0, 0}), {-5 * 800.0F / 900.0F, -5, 0});
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {1200, 450, 0});
  Screen::Set(3200, 1800, 96);  // the viewport follows the screen
  EXPECT_EQ(cam.PixelRect(), (platform::Rect{1600, 0, 1600, 1800}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOrTheRegisteredOne) {
  EXPECT_EQ(Camera::Main(), nullptr);
  auto& first = Make("First").AddComponent<Camera>();
  auto& second = Make("Second").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  first.SetEnabled(true);
  second.Owner().SetActive(false);
  Camera::SetMain(&second);  // registered but inactive: the first usable one stands in
  EXPECT_EQ(Camera::Main(), &first);
  // The registration outlasted the time its camera was inactive, so the second camera now wins
  // over the first without another SetMain.
  second.Owner().SetActive(true);
  EXPECT_EQ(Camera::Main(), &second);
}

TEST_F(CameraTest, ARegisteredMainCameraIsForgottenWithItsScene) {
  auto& cam = Make("Camera").AddComponent<Camera>();
  Camera::SetMain(&cam);
  manager.Register("Other", 1, [](platform::Scene& s) { s.CreateObject("Cam2").AddComponent<Camera>(); });
  manager.LoadSceneNow("Other");
  // The registered camera went with the old scene, so the new scene's only camera must be found
  // instead.
  Camera* main = Camera::Main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Owner().Name(), "Cam2");
  Camera::SetMain(nullptr);
}

}  // namespace
