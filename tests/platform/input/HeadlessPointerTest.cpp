// Pointer events injected on the headless backend reach the scene's handlers through the app's frame.

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/App.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/PointerFixture.h"

namespace {

using lktest::Journal;
using platform::App;
using platform::HeadlessBackend;

class HeadlessPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs on each load of the scene, so a reload makes a new button whose Recorder writes to the
    // same journal.
    app.Scenes().Register("Buttons", 0, [this](platform::Scene& s) {
      auto& camObj = s.CreateObject("Camera");
      camObj.GetTransform().SetPosition({0, 0, -10});
      camObj.AddComponent<platform::Camera>().orthographicSize = 3;
      auto& canvasObj = s.CreateObject("Canvas");
      platform::RectTransform::Of(canvasObj);
      canvasObj.AddComponent<platform::Canvas>().referenceResolution = {800, 600};
      auto& button = s.CreateObject("Button", &canvasObj);
      platform::RectTransform::Of(button).SetSizeDelta({100, 100});  // centred: pixels 350..450, 250..350
      button.AddComponent<platform::Image>();
      button.AddComponent<lktest::Recorder>().journal = &journal;
    });
    platform::AppSettings settings;
    // The same size as the canvas's reference resolution, so one canvas unit is one pixel and the
    // button's place can be given in pixels.
    settings.width = 800;
    settings.height = 600;
    auto b = std::make_unique<HeadlessBackend>();
    backend = b.get();
    ASSERT_TRUE(app.Open(std::move(b), settings, nullptr));
    ASSERT_TRUE(app.Scenes().LoadSceneNow("Buttons"));
  }

  // Declared before app and so destroyed after it: the scene's Recorder holds a pointer to this
  // journal.
  Journal journal;
  App app;
  HeadlessBackend* backend = nullptr;
};

TEST_F(HeadlessPointerTest, APressAndAReleaseInsideOneFrameAreBothDelivered) {
  backend->InjectPointerDown(platform::kMouseLeft, 400, 300);
  backend->InjectPointerUp(platform::kMouseLeft, 400, 300);
  EXPECT_TRUE(journal.empty());  // nothing happens before the frame
  app.RunFrame(App::kHeadlessDt);
  EXPECT_EQ(journal, (Journal{"Button down", "Button up", "Button click"}));
}

TEST_F(HeadlessPointerTest, ATouchSwipeSpreadOverFramesArrivesInOrder) {
  backend->InjectPointerDown(0, 360, 260);
  app.RunFrame(App::kHeadlessDt);
  // Both moves wait for the same frame and are still delivered one by one: the first, 20 px from
  // the press, begins the drag and the second continues it.
  backend->InjectPointerMove(0, 380, 260);
  backend->InjectPointerMove(0, 400, 262);
  app.RunFrame(App::kHeadlessDt);
  // Far outside the button, which still gets the up and the end-drag as the holder of the press,
  // but no click.
  backend->InjectPointerUp(0, 700, 500);
  app.RunFrame(App::kHeadlessDt);
  EXPECT_EQ(journal, (Journal{"Button down", "Button begin-drag", "Button drag", "Button up", "Button end-drag"}));
  EXPECT_FALSE(app.PointerEvents().IsPointerDown(0));
}

TEST_F(HeadlessPointerTest, AScenesButtonsGoWithTheSceneAndTheNextSceneIsServed) {
  backend->InjectPointerDown(platform::kMouseLeft, 400, 300);
  app.RunFrame(App::kHeadlessDt);
  ASSERT_TRUE(app.Scenes().LoadScene("Buttons"));  // a reload frees the button that holds the pointer
  app.RunFrame(App::kHeadlessDt);
  // The new button lies at the same pixels but never took the press, so this release adds nothing
  // to the journal.
  backend->InjectPointerUp(platform::kMouseLeft, 400, 300);
  app.RunFrame(App::kHeadlessDt);
  EXPECT_EQ(journal, (Journal{"Button down"}));
  // The pointer is free again after that release, and a full press on the new button gives all
  // three events.
  backend->InjectPointerDown(platform::kMouseLeft, 400, 300);
  backend->InjectPointerUp(platform::kMouseLeft, 400, 300);
  app.RunFrame(App::kHeadlessDt);
  EXPECT_EQ(journal, (Journal{"Button down", "Button down", "Button up", "Button click"}));
}

}  // namespace
