#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/HouseAdFixture.h"
#include "platform/ads/HouseAdService.h"
#include "platform/ads/HouseAdView.h"
#include "platform/device/Screen.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Vec2;

// The views' buttons taken by real pointer events through the scene's camera.
struct HouseAdTapTest : lktest::HouseAdFixture {
  platform::PointerEventSystem pointers{scenes};
  platform::Camera* camera = nullptr;
  int _oldWidth = platform::Screen::Width();
  int _oldHeight = platform::Screen::Height();

  void TearDown() override { platform::Screen::Set(_oldWidth, _oldHeight, 96.0F); }
  void SetUp() override {
    HouseAdFixture::SetUp();
    // The size is fixed because the tests use literal screen points and fractions of 1920 by 1080.
    // The base SetUp has to run first, since the camera is added to an object of the active scene.
    platform::Screen::Set(1920, 1080, 96.0F);
    camera = &scenes.ActiveScene()->Find("Camera")->AddComponent<platform::Camera>();
  }
  // The screen point at the centre of obj's rectangle.
  Vec2 ScreenCentre(platform::SceneObject& obj) const {
    const auto corners = platform::RectTransform::Of(obj).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre of the rectangle.
    const platform::Vec3 centre = (corners[0] + corners[2]) * 0.5F;
    return camera->WorldToScreenPoint(centre).XY();
  }
  void Tap(Vec2 at) {
    pointers.Dispatch({platform::PointerPhase::Down, platform::kMouseLeft, at});
    pointers.Dispatch({platform::PointerPhase::Up, platform::kMouseLeft, at});
  }
};

TEST_F(HouseAdTapTest, TheCloseButtonTakesATapOnceItWorks) {
  std::shared_ptr<platform::IFullScreenAd> ad;
  service->LoadInterstitial("unit", [&](auto a, const auto&) { ad = a; });
  Run(1.0F);
  ASSERT_TRUE(ad);
  int closed = 0;
  platform::ScopedConnection link = ad->OnAdFullScreenContentClosed.Add([&] { ++closed; });
  ad->Show();
  Frame();
  platform::HouseAdView* view = service->OpenAd();
  ASSERT_NE(view, nullptr);
  const Vec2 button = ScreenCentre(*view->CloseButton());
  // The centre has to lie beyond x 1536 and y 864, and y counts upwards from the bottom edge.
  EXPECT_GT(button.x, 1920.0F * 0.8F) << "top right";
  EXPECT_GT(button.y, 1080.0F * 0.8F);

  Tap(button);
  Tap({200.0F, 540.0F});  // the panel takes presses and does nothing with them
  EXPECT_EQ(service->OpenAd(), view) << "the button does not work before 5 s";
  Run(5.0F);
  Tap(button);
  // The view is gone as soon as the tap is handled, while the closed event is counted after one
  // more frame.
  EXPECT_EQ(service->OpenAd(), nullptr);
  Frame();
  EXPECT_EQ(closed, 1);
}

}  // namespace
