/*
 * Checks how a canvas is fitted to the screen or to a camera's view, and how elements and screen
 * points follow from that. Screen size gives a scale factor against a 1920 x 1080 reference, the
 * canvas size is the screen divided by that factor, and a further scale maps canvas units to world
 * units. `Build` sets up screen, camera and canvas in that order, and `Element` then adds
 * children. The later tests hit-test rotated and flattened rectangles and multiply group opacity
 * down a branch.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

using platform::Camera;
using platform::Canvas;
using platform::RectTransform;
using platform::RectTransformUtility;
using platform::Screen;
using platform::Vec2;
using platform::Vec3;

struct Aspect {
  const char* name;
  int width;
  int height;
};
constexpr Aspect kAspects[] = {{"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}};

// The reference 1920 x 1080, matched half way: the scale is the geometric mean of the two ratios.
float ExpectedScale(float w, float h) { return std::sqrt((w / 1920.0F) * (h / 1080.0F)); }

class CanvasTest : public lktest::SceneFixture {
 protected:
  // The screen is set first because the canvas takes its size from it. The camera stands off the
  // origin so that a canvas that ignored its position would fail the corner checks. `Refresh` is
  // called directly, so layout is ready without running a frame.
  void Build(int width, int height) {
    Screen::Set(width, height, 96);
    auto& camObj = Make("Camera");
    camObj.GetTransform().SetPosition({3, -2, -10});
    camera = &camObj.AddComponent<Camera>();
    camera->orthographicSize = 5;
    auto& canvasObj = Make("Canvas");
    RectTransform::Of(canvasObj);
    canvas = &canvasObj.AddComponent<Canvas>();
    canvas->renderCamera = camera;
    canvas->Refresh();
  }
  // Both anchors are the same point, so the element does not stretch: `size` is its real size and
  // `anchored` is the distance from the anchor to the pivot.
  RectTransform& Element(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 anchored) {
    RectTransform& rt = RectTransform::Of(Make("Element", &canvas->Owner()));
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    return rt;
  }

  // Set again by each `Build`, and null in tests that do not call it.
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, TheCanvasCoversTheCameraViewAtEveryAspect) {
  for (const Aspect& a : kAspects) {
    SCOPED_TRACE(a.name);
    Build(a.width, a.height);
    const auto w = static_cast<float>(a.width);
    const auto h = static_cast<float>(a.height);
    const float scale = ExpectedScale(w, h);
    // For 1024 x 768 the ratios are 0.533 and 0.711, so the scale is about 0.616 and the canvas
    // about 1663 x 1247 units.
    EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-4F);
    EXPECT_NEAR(canvas->Size().x, w / scale, 1e-2F);
    EXPECT_NEAR(canvas->Size().y, h / scale, 1e-2F);

    const auto corners = canvas->GetRectTransform().GetWorldCorners();
    // An orthographic size of 5 is half the view's height, so with the camera at y = -2 the view
    // runs from -7 to 3. Corner 0 is bottom left and corner 2 is top right.
    const platform::Rect view = camera->ViewRect();
    EXPECT_NEAR(corners[0].x, view.x, 1e-3F);
    EXPECT_NEAR(corners[0].y, view.y, 1e-3F);
    EXPECT_NEAR(corners[2].x, view.xMax(), 1e-3F);
    EXPECT_NEAR(corners[2].y, view.yMax(), 1e-3F);

    // 50 canvas units in from the top-right corner, in world units.
    const float k = 10.0F / (h / scale);
    // The view is 10 world units high, so one canvas unit is 10 divided by the canvas height:
    // about 0.00926 at 1920 x 1080.
    EXPECT_NEAR(canvas->WorldUnitsPerCanvasUnit(), k, 1e-6F);
    RectTransform& badge = Element({1, 1}, {0.5F, 0.5F}, {100, 100}, {-50, -50});
    const Vec3 world = badge.GetTransform().Position();
    EXPECT_NEAR(world.x, view.xMax() - 50 * k, 1e-3F);
    EXPECT_NEAR(world.y, view.yMax() - 50 * k, 1e-3F);
    // And on screen it is 50 canvas units = 50 * scale pixels from the corner.
    const Vec2 screen = RectTransformUtility::WorldToScreenPoint(camera, world);
    EXPECT_NEAR(screen.x, w - 50 * scale, 1e-1F);
    EXPECT_NEAR(screen.y, h - 50 * scale, 1e-1F);

    // The next round builds its own camera and canvas, so this pair is destroyed and the frame
    // ended first.
    camera->Owner().Destroy();
    canvas->Owner().Destroy();
    manager.EndFrame();
  }
}

TEST_F(CanvasTest, ElementsPlacedBeforeTheCanvasWakesKeepTheirAnchors) {
  Screen::Set(1920, 1080, 96);
  platform::RectTransform* title = nullptr;
  {
    // As a scene builder does it: the canvas and its children are made before anything wakes.
    platform::SceneManager::BuildScope scope(manager);
    auto& canvasObj = Make("Canvas");
    canvasObj.AddComponent<Canvas>();
    title = &RectTransform::Of(Make("Title", &canvasObj));
    title->SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
    title->SetPivot({0.5F, 1.0F});
    title->SetSizeDelta({400, 100});
    // This offset is set while the canvas has not been laid out yet, and it has to survive the
    // first layout unchanged.
    title->SetAnchoredPosition({0, -40});
  }
  manager.Update(1.0F / 60.0F);
  manager.EndFrame();
  EXPECT_EQ(title->AnchoredPosition(), (Vec2{0, -40}));
  // Its top edge stands 40 canvas units below the canvas's top edge.
  EXPECT_NEAR(title->RectInParent().yMax(), 1080.0F / 2.0F - 40.0F, 0.01F);
}

TEST_F(CanvasTest, AScreenChangeRelaysTheCanvasOnTheNextFrame) {
  Build(1920, 1080);
  RectTransform& badge = Element({0, 1}, {0, 1}, {100, 100}, {0, 0});  // pinned to the top-left corner
  Screen::Set(1024, 768, 96);
  // `Refresh` is deliberately not called: the frame update itself has to notice the new screen
  // size.
  manager.Update(0.016F);
  const platform::Rect view = camera->ViewRect();
  const auto c = badge.GetWorldCorners();
  EXPECT_NEAR(c[1].x, view.x, 1e-3F);
  EXPECT_NEAR(c[1].y, view.yMax(), 1e-3F);
  EXPECT_NEAR(canvas->GetTransform().LossyScale().x, canvas->WorldUnitsPerCanvasUnit(), 1e-6F);
}

TEST_F(CanvasTest, MatchingWidthOrHeightKeepsThatReferenceSide) {
  Build(1024, 768);
  // 0 follows the width alone: 1024 / 1920 is 0.533, which gives a canvas of 1920 x 1440. 1
  // follows the height: 768 / 1080 is 0.711, which gives 1440 x 1080.
  canvas->matchWidthOrHeight = 0;
  canvas->Refresh();
  EXPECT_NEAR(canvas->Size().x, 1920, 1e-2F);
  canvas->matchWidthOrHeight = 1;
  canvas->Refresh();
  EXPECT_NEAR(canvas->Size().y, 1080, 1e-2F);
  // The result tells whether anything changed, so a repeated call with the same settings gives
  // false.
  EXPECT_FALSE(canvas->Refresh());  // nothing left to change
}

TEST_F(CanvasTest, ACanvasUnderAScaledParentStillCoversTheView) {
  Build(1920, 1080);
  auto& holder = Make("Holder");
  // The two axes are scaled differently, so a single common correction would not do: the canvas
  // has to cancel the parent's scale on each axis, and its offset as well.
  holder.GetTransform().SetLocalScale({2, 4, 1});
  holder.GetTransform().SetPosition({7, 7, 0});
  canvas->Owner().SetParent(&holder);
  canvas->Refresh();
  const auto corners = canvas->GetRectTransform().GetWorldCorners();
  const platform::Rect view = camera->ViewRect();
  EXPECT_NEAR(corners[0].x, view.x, 1e-3F);
  EXPECT_NEAR(corners[2].y, view.yMax(), 1e-3F);
}

TEST_F(CanvasTest, WithoutACameraWorldUnitsAreScreenPixels) {
  Screen::Set(960, 540, 96);
  auto& canvasObj = Make("Canvas");
  auto& c = canvasObj.AddComponent<Canvas>();
  c.Refresh();
  // Both ratios are 0.5, so their geometric mean is 0.5 too.
  EXPECT_FLOAT_EQ(c.ScaleFactor(), 0.5F);
  const auto corners = c.GetRectTransform().GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 0, 1e-3F);
  EXPECT_NEAR(corners[2].x, 960, 1e-3F);
  EXPECT_NEAR(corners[2].y, 540, 1e-3F);
  RectTransform& button = RectTransform::Of(Make("Button", &canvasObj));
  button.SetSizeDelta({200, 100});  // 100 x 50 pixels at the centre
  // The button is 100 pixels wide on screen and centred at x = 480, so its right edge is at 530:
  // 529 hits and 531 misses.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {480 + 49, 540 / 2}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {480 + 51, 540 / 2}, nullptr));
}

// Rotation is about the pivot at the button's centre. After a quarter turn it reaches 50 pixels
// sideways and 100 up and down, so (0, 99) is inside and (99, 0) is not.
struct HitCase {
  const char* name;
  float rotation;
  Vec2 offsetPixels;  // from the button's centre on screen
  bool inside;
};

// The button is 200 x 100 canvas units = 200 x 100 pixels at the reference resolution.
const HitCase kHits[] = {
    {"centre", 0, {0, 0}, true},
    {"just inside the right edge", 0, {99, 0}, true},
    {"just outside the right edge", 0, {101, 0}, false},
    {"inside the top edge", 0, {0, 49}, true},
    {"above the top edge", 0, {0, 51}, false},
    {"turned a quarter: tall now", 90, {0, 99}, true},
    {"turned a quarter: narrow now", 90, {99, 0}, false},
};

TEST_F(CanvasTest, ScreenPointsAreTestedThroughTheCamera) {
  Build(1920, 1080);
  RectTransform& button = Element({0.25F, 0.75F}, {0.5F, 0.5F}, {200, 100}, {0, 0});
  // Screen points count from the bottom left, so the anchor lands at (480, 810).
  const Vec2 centre{1920 * 0.25F, 1080 * 0.75F};
  for (const HitCase& c : kHits) {
    SCOPED_TRACE(c.name);
    button.SetLocalRotation(c.rotation);
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(button, centre + c.offsetPixels, camera), c.inside);
  }
  button.SetLocalRotation(0);
  Vec2 local;
  // The local point is measured from the pivot, here the centre, and the scale is 1, so the pixel
  // offset comes back unchanged.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, centre + Vec2{30, -20}, camera, local));
  EXPECT_NEAR(local.x, 30, 1e-2F);
  EXPECT_NEAR(local.y, -20, 1e-2F);

  // A zero scale cannot be inverted, so both calls have to report failure instead of dividing by
  // zero.
  button.SetLocalScale({0, 1, 1});  // squashed flat: nothing can hit it
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, centre, camera));
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, centre, camera, local));
}

TEST_F(CanvasTest, GroupAlphasMultiplyDownTheBranch) {
  Build(1920, 1080);
  auto& panel = Make("Panel", &canvas->Owner());
  auto& row = Make("Row", &panel);
  auto& leaf = Make("Leaf", &row);
  panel.AddComponent<platform::CanvasGroup>().alpha = 0.5F;
  auto& rowGroup = row.AddComponent<platform::CanvasGroup>();
  rowGroup.alpha = 0.5F;
  // The leaf has no group of its own and takes the product of those above it: 0.5 * 0.5 = 0.25.
  // With no group on the way up, the result is 1.
  EXPECT_FLOAT_EQ(platform::CanvasGroup::EffectiveAlpha(leaf), 0.25F);
  EXPECT_FLOAT_EQ(platform::CanvasGroup::EffectiveAlpha(panel), 0.5F);
  EXPECT_FLOAT_EQ(platform::CanvasGroup::EffectiveAlpha(canvas->Owner()), 1.0F);
  // A disabled group drops out of the product, which leaves only the panel's 0.5.
  rowGroup.SetEnabled(false);
  EXPECT_FLOAT_EQ(platform::CanvasGroup::EffectiveAlpha(leaf), 0.5F);
  rowGroup.SetEnabled(true);
  rowGroup.alpha = 3.0F;  // counts as 1
  EXPECT_FLOAT_EQ(platform::CanvasGroup::EffectiveAlpha(leaf), 0.5F);
}

}  // namespace
