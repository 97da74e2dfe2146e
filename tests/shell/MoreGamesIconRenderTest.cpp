// The menu's more-games icon as the menu builds it, from the built assets and texts and the test's
// links (three promoted games): its games, a tap through real pointer events, and its place at 16:9, 4:3 and 21:9, drawn by
// the game's renderer into SDL's software renderer (more-games-<shape>-<corner>.png in
// LK_RENDER_DIR, for review).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Services.h"
#include "content/MoreGamesIcon.h"
#include "platform/os/LinkOpener.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Screen.h"
#include "platform/draw/Renderer.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/FontData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "core/NEngine.h"
#include "support/ParentalGateSupport.h"
#include "shell/NLocale.h"
#include "shell/ToluConstants.h"
#include "support/SoftwareScreen.h"
#include "support/TestLinks.h"

namespace {

using content::MoreGamesCorner;
using platform::SceneObject;

constexpr float kDt = 1.0F / 64.0F;

// Just the width varies; the height is 1080 lines throughout, so 4:3 is 1440 wide and 21:9 is
// 2520.
struct Shape {
  const char* name;
  int width;
};

class MoreGamesIconRenderTest : public testing::TestWithParam<Shape> {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    platform::RegisterImageLoaders();
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::Screen::Set(GetParam().width, 1080, 96);
    platform::LinkOpener::SetRecording(true);
    std::string screenError;
    ASSERT_TRUE(screen.Open(GetParam().width, 1080, &screenError)) << screenError;
  }
  void TearDown() override {
    screen.Close();
    pointers.reset();
    manager.reset();
  }

  test_support::TestLinks links;

  // A menu-like scene: the warm background, the title, the English texts and a canvas with the icon.
  void Build(MoreGamesCorner corner) {
    pointers.reset();
    manager.reset();  // one scene manager at a time: the active one is the last made
    manager = std::make_unique<platform::SceneManager>();
    manager->Register("Menu", 0, [this, corner](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {lktest::BareParentalGate()};
      SceneObject& cam = scene.CreateObject("Camera");
      cam.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
      camera = &cam.AddComponent<platform::Camera>();
      camera->orthographicSize = 5.4F;
      camera->backgroundColor = {0.99F, 0.91F, 0.82F, 1.0F};
      SceneObject& title = scene.CreateObject("Title");
      title.GetTransform().SetPosition({0.0F, 2.4F, 0.0F});
      title.AddComponent<platform::SpriteRenderer>().sprite = platform::Resources::Load<platform::Sprite>("menu/title");
      auto& locale = scene.CreateObject("Locale").AddComponent<nuvo::NLocale>();
      locale.InitLocaleManager("en");
      SceneObject& canvasObj = scene.CreateObject("Canvas");
      auto& canvas = canvasObj.AddComponent<platform::Canvas>();
      canvas.renderCamera = camera;
      canvas.referenceResolution = {1920.0F, 1080.0F};
      canvas.matchWidthOrHeight = 1.0F;
      canvas.GetRectTransform().SetSizeDelta({1920.0F, 1080.0F});
      icon = &content::BuildIconMoreGames(canvasObj, corner, &locale);
    });
    ASSERT_TRUE(manager->LoadSceneNow("Menu"));
    pointers = std::make_unique<platform::PointerEventSystem>(*manager);
    icon->Init(nullptr);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      manager->Update(kDt);
      manager->EndFrame();
    }
  }
  SceneObject& Part(const char* path) const {
    SceneObject* obj = icon->Owner().Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  // Whether obj's rectangle lies inside the camera's view (inside: true) or wholly left of it.
  bool Inside(SceneObject& obj) const {
    const float halfWidth = 5.4F * static_cast<float>(GetParam().width) / 1080.0F;
    for (const platform::Vec3& c : platform::RectTransform::Of(obj).GetWorldCorners())
      if (c.x < -halfWidth || c.x > halfWidth || c.y < -5.4F || c.y > 5.4F) return false;
    return true;
  }
  bool LeftOfScreen(SceneObject& obj) const {
    const float halfWidth = 5.4F * static_cast<float>(GetParam().width) / 1080.0F;
    for (const platform::Vec3& c : platform::RectTransform::Of(obj).GetWorldCorners())
      if (c.x >= -halfWidth) return false;
    return true;
  }
  void Tap(SceneObject& obj) {
    const platform::Vec3 at = camera->WorldToScreenPoint(obj.GetTransform().Position());
    pointers->Dispatch({platform::PointerPhase::Down, platform::kMouseLeft, {at.x, at.y}});
    pointers->Dispatch({platform::PointerPhase::Up, platform::kMouseLeft, {at.x, at.y}});
  }
  void Shoot(const std::string& what) {
    std::string error;
    const platform::TexturePtr shot = screen.Draw(*manager, camera, &error);
    ASSERT_NE(shot, nullptr) << error;
    const std::string file = std::string(LK_RENDER_DIR) + "/more-games-" + GetParam().name + "-" + what + ".png";
    EXPECT_TRUE(shot->SaveFile(file, &error)) << error;
  }

  std::unique_ptr<platform::SceneManager> manager;
  std::unique_ptr<platform::PointerEventSystem> pointers;
  lktest::SoftwareScreen screen;
  platform::Camera* camera = nullptr;
  tolu::ToluIconMoreGames* icon = nullptr;

 private:
};

TEST_P(MoreGamesIconRenderTest, ThePromotedGamesAreShownNamedAndOpenedByATap) {
  Build(MoreGamesCorner::BottomLeft);
  ASSERT_EQ(icon->models.size(), 3U);
  for (const auto& game : icon->models) {
    EXPECT_NE(game.sprite, nullptr) << game.id;
    EXPECT_FALSE(game.desc.empty()) << game.id << " has its name in English";
    EXPECT_TRUE(platform::LinkOpener::IsAllowed(game.googleUrl)) << game.id;
  }
  EXPECT_EQ(icon->txtAd->text, "AD");
  EXPECT_TRUE(icon->txtAd->Owner().ActiveSelf()) << "the desktop build is for the Google store";

  icon->Show(true, {});
  Step(80);
  // Taps on the picture and on the caption both reach the icon on its holder.
  const std::string first = icon->models[0].googleUrl;
  const std::string second = icon->models[1].googleUrl;
  Tap(Part("Icon/Picture"));
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty()) << "nothing leaves the game before the gate";
  ASSERT_TRUE(lktest::AnswerGate());
  Tap(Part("Icon/Caption"));
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded(), (std::vector<std::string>{first, second}));
  EXPECT_EQ(icon->CurModelIdx(), 2);
}

TEST_P(MoreGamesIconRenderTest, TheIconSwingsInFromOffScreenToAWholeIconAtEitherCorner) {
  for (MoreGamesCorner corner : {MoreGamesCorner::BottomLeft, MoreGamesCorner::TopLeft}) {
    const std::string name = corner == MoreGamesCorner::BottomLeft ? "bottom-left" : "top-left";
    Build(corner);
    icon->Show(true, {});
    // One frame after Show the parts are active but have hardly moved, so this checks the starting
    // place rather than a hidden object.
    Step(1);
    for (const char* part : {"Icon", "Icon/Caption", "Icon/Ad"})
      EXPECT_TRUE(LeftOfScreen(Part(part))) << part << " starts beyond the left edge, " << name;
    // 31 frames in all, close to the middle of the one-second move, where the arc stands out most.
    Step(30);
    Shoot(name + "-moving");
    // 135 frames since Show, about 2.1 s. That is before the first wobble, due some 1.5 s after
    // arrival, and before the change of game at 3 s, so the picture shows an upright icon with its
    // first game.
    Step(64 + 40);  // arrived, and the first game faded in
    for (const char* part : {"Icon", "Icon/Caption", "Icon/Ad"})
      EXPECT_TRUE(Inside(Part(part))) << part << " is on screen, " << name;
    Shoot(name);
  }
}

// Every language's game names fit their pill and its advertisement word its badge, measured in the
// game's font at the labels' sizes (a canvas unit is a pixel at 1080 lines).
TEST(MoreGamesIconTextTest, EveryLanguagesNamesFitTheirPillAndTheAdWordItsBadge) {
  const std::filesystem::path oldRoot = platform::Resources::Root();
  platform::RegisterImageLoaders();
  platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
  const test_support::TestLinks links;
  platform::Screen::Set(1920, 1080, 96);
  ASSERT_EQ(TTF_Init(), 0);
  const std::vector<std::uint8_t> bytes =
      platform::FontData::Load(std::filesystem::path(LK_BUILD_ASSETS_DIR) / "fonts" / "ComicNeue-Bold.otf");
  ASSERT_FALSE(bytes.empty());
  const auto widthOf = [&bytes](const platform::TextLabel& label) {
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                    static_cast<int>(label.fontSize));
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, label.text.c_str(), &w, &h);
    TTF_CloseFont(font);
    return static_cast<float>(w);
  };
  for (const char* lang : {"en", "de", "fr", "es", "pt"}) {
    platform::SceneManager manager;
    tolu::ToluIconMoreGames* icon = nullptr;
    manager.Register("Menu", 0, [&icon, lang](platform::Scene& scene) {
      auto& locale = scene.CreateObject("Locale").AddComponent<nuvo::NLocale>();
      locale.InitLocaleManager("en");
      ASSERT_TRUE(locale.SelectLang(lang));
      SceneObject& canvasObj = scene.CreateObject("Canvas");
      auto& canvas = canvasObj.AddComponent<platform::Canvas>();
      canvas.referenceResolution = {1920.0F, 1080.0F};
      canvas.GetRectTransform().SetSizeDelta({1920.0F, 1080.0F});
      icon = &content::BuildIconMoreGames(canvasObj, MoreGamesCorner::BottomLeft, &locale);
    });
    ASSERT_TRUE(manager.LoadSceneNow("Menu"));
    const float captionWidth = platform::RectTransform::Of(icon->txtDesc->Owner()).Size().x;
    ASSERT_EQ(icon->models.size(), 3U) << lang;
    for (const auto& game : icon->models) {
      icon->txtDesc->text = game.desc;
      EXPECT_LE(widthOf(*icon->txtDesc), captionWidth) << lang << ": " << game.desc;
    }
    const float badgeWidth = platform::RectTransform::Of(icon->txtAd->Owner()).Size().x;
    EXPECT_LE(widthOf(*icon->txtAd) + 24.0F, badgeWidth) << lang << ": " << icon->txtAd->text;
  }
  TTF_Quit();
  platform::Resources::SetRoot(oldRoot);
  platform::Screen::Set(1280, 720, 96);
}

// Runs the two TEST_P tests once per shape; the text-fitting test is a plain TEST and runs once.
// The last argument names the runs after the shape, and as test names allow no colon, the shapes
// are written "16x9" rather than "16:9".
INSTANTIATE_TEST_SUITE_P(Shapes, MoreGamesIconRenderTest,
                         testing::Values(Shape{"16x9", 1920}, Shape{"4x3", 1440}, Shape{"21x9", 2520}),
                         [](const testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
