/*
 * Loads a small scene in which a fitter copies a canvas's scale onto a world object, then changes
 * the screen size to see that the copy is not repeated. A second test leaves the fitter without a
 * canvas.
 */
#include "input_ui/NScaleFitCanvas.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::Vec3;

class NScaleFitCanvasTest : public lktest::SceneFixture {};

TEST_F(NScaleFitCanvasTest, CopiesTheCanvasScaleOnceWhenCreated) {
  platform::Screen::Set(1024, 768, 96);
  manager.Register("Fit", 1, [](platform::Scene& s) {
    auto& world = s.CreateObject("World");
    auto& canvasObj = s.CreateObject("Canvas");
    // The fitter wakes before the canvas: it must still see the canvas laid out for this screen.
    auto& fit = s.CreateObject("Fitter").AddComponent<nuvo::NScaleFitCanvas>();
    fit.canvasObject = &canvasObj;
    fit.rootObject = &world;
    auto& cam = s.CreateObject("Camera").AddComponent<platform::Camera>();
    // The camera has to exist before this line, which takes its address.
    canvasObj.AddComponent<platform::Canvas>().renderCamera = &cam;
  });
  manager.LoadSceneNow("Fit");
  platform::Scene& s = *manager.ActiveScene();
  const Vec3 canvasScale = s.Find("Canvas")->GetTransform().LocalScale();
  // Makes the next comparison meaningful: with a canvas scale of 1, a world left at unit scale
  // would also match.
  EXPECT_NE(canvasScale.x, 1.0F);
  EXPECT_EQ(s.Find("World")->GetTransform().LocalScale(), canvasScale);

  platform::Screen::Set(2520, 1080, 96);
  manager.Update(0.016F);
  // Proves that the canvas did react to the new screen; otherwise the unchanged world scale would
  // show nothing.
  EXPECT_NE(s.Find("Canvas")->GetTransform().LocalScale(), canvasScale);
  EXPECT_EQ(s.Find("World")->GetTransform().LocalScale(), canvasScale);  // nothing afterwards
}

TEST_F(NScaleFitCanvasTest, DoesNothingWithoutACanvasObject) {
  auto& world = Make("World");
  world.GetTransform().SetLocalScale({3, 3, 1});
  auto& fit = Make("Fitter").AddComponent<nuvo::NScaleFitCanvas>();
  (void)fit;
  EXPECT_EQ(world.GetTransform().LocalScale(), (Vec3{3, 3, 1}));
}

}  // namespace
