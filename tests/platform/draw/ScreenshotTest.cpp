#include "platform/render/Screenshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/app/App.h"
#include "platform/draw/RenderFixture.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TempFolder.h"

namespace {

using platform::Color32;
using platform::Texture;

class ScreenshotTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::Screen::Set(1280, 720, 96); }
};

// The headless backend draws with a software renderer once drawing is on, and what it drew reads
// back as a PNG of the screen's size, before and after the screen changes size.
TEST_F(ScreenshotTest, TheHeadlessFrameIsSavedAsAPngOfTheScreenSize) {
  platform::App app;
  app.Scenes().Register("Shot", 0, [](platform::Scene& scene) {
    auto& cam = scene.CreateObject("Camera").AddComponent<platform::Camera>();
    cam.backgroundColor = {0, 0, 1, 1};
  });
  auto backend = std::make_unique<platform::HeadlessBackend>();
  platform::HeadlessBackend* headless = backend.get();
  std::string error;
  ASSERT_TRUE(app.Open(std::move(backend), {"shot", 320, 180, false}, &error)) << error;
  ASSERT_EQ(headless->Renderer(), nullptr);  // no drawing until asked
  ASSERT_TRUE(headless->EnableDrawing(&error)) << error;
  app.Scenes().LoadSceneNow("Shot");

  lktest::TempFolder folder;
  struct Size {
    int width;
    int height;
  };
  for (const Size size : {Size{320, 180}, Size{200, 150}}) {
    SCOPED_TRACE(size.width);
    if (size.width != 320) headless->InjectResize(size.width, size.height);
    platform::TexturePtr frame;
    {
      platform::Renderer renderer;
      app.SetDrawHook([&] {
        renderer.SetTarget(headless->Renderer());
        renderer.DrawFrame();
        frame = platform::Screenshot::Capture(headless->Renderer(), &error);
      });
      app.RunFrame(platform::App::kHeadlessDt);
      app.SetDrawHook(nullptr);
    }
    ASSERT_NE(frame, nullptr) << error;
    const auto file = folder / "frame.png";
    ASSERT_TRUE(frame->SaveFile(file, &error)) << error;

    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const platform::TexturePtr back = Texture::LoadFile(file, &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->Width(), size.width);
    EXPECT_EQ(back->Height(), size.height);
    EXPECT_TRUE(lktest::Near(back->GetPixel(size.width / 2, size.height / 2), Color32{0, 0, 255, 255}, 1));
  }
}

TEST_F(ScreenshotTest, NothingToReadIsAReasonNotACrash) {
  std::string error;
  EXPECT_EQ(platform::Screenshot::Capture(nullptr, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
