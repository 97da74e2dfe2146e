#pragma once
// A fixture for tests that run scenes in-process on the headless backend: services of the test's own,
// the built assets (LK_BUILD_ASSETS_DIR of the test program), a drawing headless backend of a chosen
// size, an empty data folder of the test's own (a first start),
// frames stepped by the headless frame time, and taps through pointer events at a UI object's screen
// position. The scenes are the test's own to register; HeadlessGame.h adds the game's data and scenes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/base/Math.h"
#include "platform/base/Services.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace test_support {

// True for the report of a system a scene asked for that the test's engine leaves out on purpose (a
// scene test builds only the systems its checks need; debug and sanitizer builds report each miss).
// Checks that a scene opens without errors of its own leave these aside.
inline bool IsLeftOutSystem(std::string_view text) {
  return text.starts_with("Expectation failed: the engine has no system");
}

// A screen shape the scenes are checked at, in pixels.
struct ScreenShape {
  const char* name;
  int width;
  int height;
};
inline constexpr ScreenShape kScreenShapes[] = {{"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"21x9", 2520, 1080}};
inline void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.name; }

// The built assets (LK_BUILD_ASSETS_DIR) and the headless platform, for the current services.
inline void UseBuiltAssets() {
  platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
  platform::RegisterImageLoaders();
  platform::RegisterAudioLoaders();
  platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::Headless);
}

class HeadlessSceneTest : public ::testing::Test {
 protected:
  static constexpr float kDt = platform::App::kHeadlessDt;

  // The process's own services get them for what a suite loads once, the test's own for each test.
  static void SetUpTestSuite() { UseBuiltAssets(); }

  void SetUp() override {
    UseBuiltAssets();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two runs of the same test (two builds tested at once) out of each other's saves.
    std::string name = std::string("lk-") + test->test_suite_name() + "-" + test->name() + "-" +
                       std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '-');
    dataDir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    platform::DataFolder::SetOverride(dataDir);
  }

  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // Opens the app on a drawing headless screen of width x height pixels, the random source seeded.
  void OpenApp(int width, int height, unsigned seed) {
    platform::Random::Seed(seed);
    auto owned = std::make_unique<platform::HeadlessBackend>();
    backend = owned.get();
    platform::AppSettings settings;
    settings.width = screenWidth = width;
    settings.height = screenHeight = height;
    std::string error;
    ASSERT_TRUE(application.Open(std::move(owned), settings, &error)) << error;
    ASSERT_TRUE(backend->EnableDrawing(&error)) << error;
  }

  // Queues a pointer event as the backend queues a player's (for the game's bots).
  std::function<void(const platform::InputEvent&)> InjectPointer() {
    return [this](const platform::InputEvent& e) { backend->Input().Push(e); };
  }

  // Frames of kDt for about seconds of game time.
  void Run(float seconds) {
    for (int i = static_cast<int>(seconds / kDt + 0.5F); i > 0; --i) {
      application.PointerEvents().AdvanceTime(kDt);
      application.RunFrame(kDt);
    }
  }
  // Frames until done() holds or maxSeconds have passed; whether it holds.
  template <typename Pred>
  bool RunUntil(Pred done, float maxSeconds) {
    for (int i = static_cast<int>(maxSeconds / kDt); i > 0 && !done(); --i) Run(kDt);
    return done();
  }

  // The screen rectangle (pixels, y up) a UI object covers, or a world sprite's bounds: min and max
  // corners. A UI object is seen through its canvas's camera, a sprite through the main camera.
  static std::array<platform::Vec2, 2> ScreenRect(const platform::SceneObject& constObj) {
    auto& obj = const_cast<platform::SceneObject&>(constObj);
    const platform::Camera* camera = platform::Camera::Main();
    std::array<platform::Vec3, 2> world{};
    if (auto* sr = obj.GetComponent<platform::SpriteRenderer>()) {
      world = {sr->Bounds().Min(), sr->Bounds().Max()};
    } else {
      const auto corners = platform::RectTransform::Of(obj).GetWorldCorners();
      const platform::Canvas* canvas = platform::Canvas::RootOf(obj);
      if (canvas != nullptr && canvas->EffectiveCamera() != nullptr) camera = canvas->EffectiveCamera();
      world = {corners[0], corners[2]};
    }
    const platform::Vec2 a = camera->WorldToScreenPoint(world[0]).XY();
    const platform::Vec2 b = camera->WorldToScreenPoint(world[1]).XY();
    return {platform::Vec2{std::min(a.x, b.x), std::min(a.y, b.y)},
            platform::Vec2{std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  // Fails the test unless the whole of obj (as ScreenRect sees it) is on the screen OpenApp opened.
  void ExpectOnScreen(const platform::SceneObject& obj) {
    const auto r = ScreenRect(obj);
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    EXPECT_TRUE(r[0].x >= 0.0F && r[0].y >= 0.0F && r[1].x <= w && r[1].y <= h)
        << obj.Name() << " at " << screenWidth << "x" << screenHeight << ": x " << r[0].x << ".." << r[1].x
        << ", y " << r[0].y << ".." << r[1].y;
  }
  // A press and, a frame later, a release at the middle of a UI object.
  void Tap(const platform::SceneObject& obj, int pointer = 0) {
    const auto r = ScreenRect(obj);
    const platform::Vec2 at = (r[0] + r[1]) * 0.5F;
    backend->InjectPointerDown(pointer, at.x, at.y);
    Run(kDt);
    backend->InjectPointerUp(pointer, at.x, at.y);
    Run(kDt);
  }

  // Draws the frame the scene shows now into the PNG file path.
  void Shot(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    platform::Renderer renderer(backend->Renderer());
    renderer.DrawFrame(application.Scenes(), platform::Camera::Main());
    std::string error;
    const platform::TexturePtr frame = platform::Screenshot::Capture(backend->Renderer(), &error);
    ASSERT_NE(frame, nullptr) << error;
    EXPECT_TRUE(frame->SaveFile(path.string(), &error)) << error;
  }

  // The test's own services (data folder, resources, random source, screen, ...), dropped after the app.
  platform::Services services;
  std::filesystem::path dataDir;
  platform::App application;
  platform::HeadlessBackend* backend = nullptr;
  int screenWidth = 0;  // pixels, as OpenApp opened the screen
  int screenHeight = 0;
};

}  // namespace test_support
