#pragma once
// A live scene drawn by the real renderer into SDL's software renderer on an image of the screen's
// size, read back to check pixels. Pixel positions are screen points: origin bottom-left, y up.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/draw/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneFixture.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/SoftwareScreen.h"

namespace lktest {

class RenderFixture : public SceneFixture {
 protected:
  void TearDown() override {
    _screen.Close();
    SceneFixture::TearDown();
  }

  // A screen of width x height pixels and a renderer drawing on it.
  void Open(int width, int height) {
    platform::Screen::Set(width, height, 96);
    std::string error;
    ASSERT_TRUE(_screen.Open(width, height, &error)) << error;
    renderer = &_screen.Renderer();
  }

  // A camera at the origin showing 2 * halfHeight world units top to bottom, cleared to black.
  platform::Camera& MakeCamera(float halfHeight) {
    auto& obj = Make("Camera");
    obj.GetTransform().SetPosition({0, 0, -10});
    auto& cam = obj.AddComponent<platform::Camera>();
    cam.orthographicSize = halfHeight;
    cam.backgroundColor = platform::Color::Black();
    return cam;
  }

  // A canvas drawn by camera with one canvas unit per screen pixel.
  platform::Canvas& MakeCanvas(platform::Camera* camera) {
    auto& obj = Make("Canvas");
    platform::RectTransform::Of(obj);
    auto& canvas = obj.AddComponent<platform::Canvas>();
    canvas.renderCamera = camera;
    canvas.referenceResolution = {static_cast<float>(platform::Screen::Width()),
                                  static_cast<float>(platform::Screen::Height())};
    canvas.Refresh();
    return canvas;
  }

  // A UI object under parent, centred, size canvas units large.
  platform::SceneObject& MakeElement(const char* name, platform::SceneObject& parent, platform::Vec2 size) {
    auto& obj = Make(name, &parent);
    auto& rt = platform::RectTransform::Of(obj);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({0, 0});
    return obj;
  }

  // The frame as drawn from the main camera.
  platform::TexturePtr Draw() {
    std::string error;
    platform::TexturePtr shot = _screen.Draw(manager, platform::Camera::Main(), &error);
    EXPECT_NE(shot, nullptr) << error;
    if (const char* keep = std::getenv("LK_KEEP_FRAMES"); keep != nullptr && shot) {  // for looking at a failure
      const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      shot->SaveFile(std::string(keep) + "/" + test + "-" + std::to_string(_frames++) + ".png");
    }
    return shot;
  }

  // The pixel at screen point (x, y).
  static platform::Color32 At(const platform::Texture& shot, int x, int y) {
    return shot.GetPixel(x, shot.Height() - 1 - y);
  }

  SDL_Renderer* Target() const { return _screen.Target(); }

  platform::Renderer* renderer = nullptr;  // the screen's, once Open has made it

 private:
  SoftwareScreen _screen;
  int _frames = 0;
};

// Channels within tolerance of each other (alpha ignored: the screen is opaque).
inline ::testing::AssertionResult Near(platform::Color32 actual, platform::Color32 expected, int tolerance = 4) {
  auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
                                       << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", "
                                       << int{expected.b} << ") within " << tolerance;
}

inline constexpr platform::Color32 kBlack{0, 0, 0, 255};
inline constexpr platform::Color32 kWhite{255, 255, 255, 255};
inline constexpr platform::Color32 kRed{255, 0, 0, 255};
inline constexpr platform::Color32 kBlue{0, 0, 255, 255};

}  // namespace lktest
