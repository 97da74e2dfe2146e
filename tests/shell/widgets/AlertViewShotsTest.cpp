// The alert view from the built assets on the headless backend, over a sample of the HUD widgets, at
// the screen shapes the game meets: the card and its buttons lie whole on the screen, a real tap on
// a button runs its option, and every picture is drawn into LK_SHOTS_DIR to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/AlertView.h"
#include "core/NEngine.h"
#include "input_ui/NAlertSystem.h"
#include "input_ui/NAlertView.h"
#include "platform/app/App.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluHudPressToTapUI.h"
#include "shell/ToluHudProgress.h"
#include "shell/ToluHudProgressContainer.h"
#include "shell/ToluHudTutorFinger.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;

// The pointer clock, the frames and the held widget are all stepped by this one value, so
// simulated time stays in step whatever the machine's speed.
constexpr float kDt = platform::App::kHeadlessDt;

struct Shape {
  const char* name;
  int width;
  int height;
};
constexpr Shape kShapes[] = {{"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"21x9", 2520, 1080}};

// A missing asset fails the test with its path, yet the null sprite is still returned: gtest's
// ASSERT macros cannot be used in a function that returns a value.
platform::SpritePtr Load(const std::string& path) {
  platform::SpritePtr sprite = platform::Resources::Load<platform::Sprite>(path);
  EXPECT_NE(sprite, nullptr) << path;
  return sprite;
}

// Simple pictures keep their proportions inside the given size, while sliced ones stretch to it.
// Raycasts are off by default so that decoration does not catch taps; a caller that wants them
// turns the flag back on, as the hold button does.
Image& AddImage(SceneObject& parent, const char* name, const std::string& path, Vec2 at, Vec2 size,
                platform::ImageType type = platform::ImageType::Simple) {
  SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  auto& image = obj.AddComponent<Image>();
  image.sprite = Load(path);
  image.type = type;
  image.preserveAspect = type == platform::ImageType::Simple;
  image.raycastTarget = false;
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  return image;
}

// A progress item: the picture over a level bar whose fill shows the progress, a tick at its corner.
platform::TemplatePtr ProgressItem() {
  return platform::Template::Create("ProgressItem", [](SceneObject& root) {
    RectTransform::Of(root).SetSizeDelta({200.0F, 200.0F});
    auto& item = root.AddComponent<tolu::ToluHudProgress>();
    AddImage(root, "Frame", "ui/level_frame", {0.0F, -110.0F}, {180.0F, 40.0F}, platform::ImageType::Sliced);
    // The 168 x 28 fill shares the centre of the 180 x 40 frame, which leaves a border of 6 units
    // on every side.
    Image& fill =
        AddImage(root, "Fill", "ui/level_fill", {0.0F, -110.0F}, {168.0F, 28.0F}, platform::ImageType::Sliced);
    fill.fillMethod = platform::FillMethod::Horizontal;
    item.imgFilled = &fill;
    item.imgContent = &AddImage(root, "Content", "ui/coin", {0.0F, 0.0F}, {200.0F, 200.0F});
    item.imgTick = &AddImage(root, "Tick", "ui/icon_check", {80.0F, 70.0F}, {80.0F, 80.0F});
  });
}

class AlertViewShotsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::RegisterImageLoaders();
    platform::TextRenderer::SetDefaultFont(fs::path(LK_BUILD_ASSETS_DIR) / "fonts" / "ComicNeue-Bold.otf");
  }

  // Starts a fresh app for one screen shape. The old app goes first, because make_unique alone
  // would build the new one while the old still lived. Afterwards backend, alerts, view, container
  // and holdWidget point into the new app and its scene.
  void Open(Shape screen) {
    app.reset();
    app = std::make_unique<platform::App>();
    auto owned = std::make_unique<platform::HeadlessBackend>();
    // The raw pointer is taken before ownership moves into the app, since owned is empty after the
    // move.
    backend = owned.get();
    platform::AppSettings settings;
    settings.width = screen.width;
    settings.height = screen.height;
    std::string error;
    ASSERT_TRUE(app->Open(std::move(owned), settings, &error)) << error;
    ASSERT_TRUE(backend->EnableDrawing(&error)) << error;
    shape = screen;
    app->Scenes().Register("Shots", 0, [this](platform::Scene& s) { Build(s); });
    ASSERT_TRUE(app->Scenes().LoadSceneNow("Shots"));
    Run(3);
    alerts = nuvo::NEngine::Instance()->GetSystem<nuvo::NAlertSystem>();
    ASSERT_NE(alerts, nullptr);
  }

  // A warm backdrop with a row of progress items, a press-and-hold button half held, and the tutor
  // finger pointing at it; the alert view above them.
  void Build(platform::Scene& s) {
    s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {nuvo::NAlertSystem::Template()};
    auto& camera = s.CreateObject("Camera").AddComponent<platform::Camera>();
    camera.orthographicSize = 5.4F;
    camera.backgroundColor = {0.98F, 0.89F, 0.72F, 1.0F};
    SceneObject& canvasObj = s.CreateObject("Canvas");
    auto& canvas = canvasObj.AddComponent<platform::Canvas>();
    canvas.renderCamera = &camera;
    canvas.matchWidthOrHeight = 1.0F;
    canvas.GetRectTransform().SetSizeDelta({1920.0F, 1080.0F});

    SceneObject& row = s.CreateObject("Progress", &canvasObj);
    RectTransform::Of(row).SetAnchoredPosition({-280.0F, 200.0F});
    container = &row.AddComponent<tolu::ToluHudProgressContainer>();
    container->templateProgress = ProgressItem();
    container->InitContainer({{"bun", Load("ingreds/american/thumb_bun_top")},
                              {"cheese", Load("ingreds/american/thumb_cheese")},
                              {"tomato", Load("ingreds/american/thumb_tomato")}});
    // The items stand 280 apart, at 0, 280 and 560 inside a row that is itself shifted by -280,
    // which puts them at -280, 0 and 280.
    for (std::size_t i = 0; i < container->Items().size(); ++i)
      container->Items()[i]->GetTransform().SetLocalPosition({static_cast<float>(i) * 280.0F, 0.0F, 0.0F});
    container->Fill("bun", 1.0F);
    container->Fill("cheese", 0.4F);

    Image& hold = AddImage(canvasObj, "Hold", "ui/button_orange", {320.0F, -220.0F}, {160.0F, 164.0F});
    hold.raycastTarget = true;
    auto& press = hold.Owner().AddComponent<tolu::ToluHudPressToTapUI>();
    AddImage(hold.Owner(), "Frame", "ui/level_frame", {0.0F, -110.0F}, {172.0F, 40.0F}, platform::ImageType::Sliced);
    press.target = &AddImage(hold.Owner(), "Bar", "ui/level_fill", {0.0F, -110.0F}, {160.0F, 28.0F},
                             platform::ImageType::Sliced);
    press.target->fillMethod = platform::FillMethod::Horizontal;
    press.colStart = {1.0F, 1.0F, 1.0F, 1.0F};
    press.colEnd = {1.0F, 0.9F, 0.6F, 1.0F};
    holdWidget = &press;

    Image& finger = AddImage(canvasObj, "Finger", "ui/finger_1", {400.0F, -300.0F}, {120.0F, 160.0F});
    // The pivot is the point of the picture that lands on the anchored position: 0.2909 of 120 and
    // 0.8 of 160, about 35 and 128 units into the rectangle.
    finger.GetRectTransform().SetPivot({0.2909F, 0.8F});
    auto& tutor = finger.Owner().AddComponent<tolu::ToluHudTutorFinger>();
    tutor.imgFinger = &finger;
    tutor.SetAlpha(0.9F);

    view = &content::AddAlertView(s);
  }

  // The pointer clock moves before each frame, so input handled in that frame sees the new time.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      app->PointerEvents().AdvanceTime(kDt);
      app->RunFrame(kDt);
    }
  }
  // Corners 0 and 2 are opposite, and sorting them by min and max gives {lowest, highest} even if
  // the projection flips an axis. The object must sit under a canvas with a camera, as neither
  // pointer is checked.
  std::array<Vec2, 2> ScreenRect(SceneObject& obj) {
    const auto corners = RectTransform::Of(obj).GetWorldCorners();
    const platform::Camera* camera = platform::Canvas::RootOf(obj)->EffectiveCamera();
    const Vec2 a = camera->WorldToScreenPoint(corners[0]).XY();
    const Vec2 b = camera->WorldToScreenPoint(corners[2]).XY();
    return {Vec2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  // Edges exactly on the border count as on the screen. The check is not fatal, so one run can
  // report several misplaced objects.
  void ExpectOnScreen(SceneObject& obj) {
    const auto r = ScreenRect(obj);
    EXPECT_TRUE(r[0].x >= 0.0F && r[0].y >= 0.0F && r[1].x <= static_cast<float>(shape.width) &&
                r[1].y <= static_cast<float>(shape.height))
        << obj.Name() << " at " << shape.name << ": x " << r[0].x << ".." << r[1].x << ", y " << r[0].y << ".."
        << r[1].y;
  }
  // Goes through the backend rather than calling the button, so hit testing and event routing are
  // covered too. Press and release each get their own frame, and the object's middle is the point
  // touched.
  void Tap(SceneObject& obj) {
    const auto r = ScreenRect(obj);
    const Vec2 at = (r[0] + r[1]) * 0.5F;
    backend->InjectPointerDown(0, at.x, at.y);
    Run(1);
    backend->InjectPointerUp(0, at.x, at.y);
    Run(1);
  }
  // Renders the scenes afresh, then reads the picture back from the same backend renderer. The
  // shape's name is part of the file name, as in alert-question-4x3.png, so the shapes do not
  // overwrite each other.
  void Shot(const std::string& name) {
    fs::create_directories(LK_SHOTS_DIR);
    platform::Renderer renderer(backend->Renderer());
    renderer.DrawFrame(app->Scenes(), platform::Camera::Main());
    std::string error;
    const platform::TexturePtr frame = platform::Screenshot::Capture(backend->Renderer(), &error);
    ASSERT_NE(frame, nullptr) << error;
    EXPECT_TRUE(frame->SaveFile((fs::path(LK_SHOTS_DIR) / (name + "-" + shape.name + ".png")).string(), &error))
        << error;
  }

  std::unique_ptr<platform::App> app;  // one per screen shape
  platform::HeadlessBackend* backend = nullptr;
  Shape shape{};
  // These pointers own nothing: they lead into the loaded scene and must not be used after
  // app.reset() until Open has set them again.
  nuvo::NAlertSystem* alerts = nullptr;
  nuvo::NAlertView* view = nullptr;
  tolu::ToluHudProgressContainer* container = nullptr;
  tolu::ToluHudPressToTapUI* holdWidget = nullptr;
};

TEST_F(AlertViewShotsTest, TheAlertStaysOnScreenAndItsButtonsAnswerRealTaps) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Open(s);
    // The widgets alone, the hold button two thirds held.
    holdWidget->OnPointerDown({});
    // The hold advances when the widget's owner calls UpdatePress, here this loop, so the bar
    // keeps its level while Run steps the frames before the picture.
    for (int i = 0; i < 40; ++i) holdWidget->UpdatePress(kDt);
    Run(20);
    Shot("widgets");
    holdWidget->Reset();

    // The options write here by reference, so the app is destroyed at the end of the pass while
    // this list is still alive.
    std::vector<std::string> ran;
    alerts->Show({"Reset the game?", "All your coins and levels will start again from the beginning.",
                  {"Yes", [&ran] { ran.push_back("yes"); }},
                  {"No", [&ran] { ran.push_back("no"); }}});
    Run(30);  // past the pop-in
    SceneObject& box = view->box->Owner();
    ExpectOnScreen(box);
    ExpectOnScreen(*view->btnYes);
    ExpectOnScreen(*view->btnNo);
    Shot("alert-question");
    Tap(*view->btnNo);
    EXPECT_EQ(ran, (std::vector<std::string>{"no"}));
    EXPECT_FALSE(view->IsShowing());
    Run(2);

    // The second option is empty, so the single answer sits on btnYes. The list is not cleared in
    // between: {no, ok} also shows that the first alert's option did not run again.
    alerts->Show({"Thank you!", "You got 25 coins.", {"OK", [&ran] { ran.push_back("ok"); }}, {}});
    Run(30);
    ExpectOnScreen(*view->btnYes);
    Shot("alert-ok");
    Tap(*view->btnYes);
    EXPECT_EQ(ran, (std::vector<std::string>{"no", "ok"}));
    EXPECT_FALSE(view->view->ActiveSelf());
    app.reset();
  }
}

}  // namespace
