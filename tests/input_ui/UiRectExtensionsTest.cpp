/*
 * Checks the rectangle helpers in a small scene whose units can be worked out by hand. A test
 * places rectangles on the canvas by screen pixel, calls the helpers and compares the resulting
 * sizes, corners and positions in canvas or world units. Several helpers return the rectangle they
 * were given, so calls can be nested, and the innermost one then runs first. The last test turns
 * to images, which take their size from a sprite and have their colour channels set from short
 * arrays.
 */
#include "input_ui/UiRectExtensions.h"

#include <gtest/gtest.h>

#include "input_ui/ImageExtensions.h"
#include "input_ui/Vector2UiExt.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using nuvo::UiRectExtensions;
using platform::RectTransform;
using platform::Vec2;
using platform::Vec3;

// A 1920 x 1080 screen, a camera of half-height 5 at the origin, and a canvas at the reference
// resolution: one canvas unit is one pixel, and 108 of them make a world unit.
class UiRectExtensionsTest : public lktest::SceneFixture {
 protected:
  // The screen size and the camera are in place before Refresh, so the canvas is laid out against
  // both of them.
  void SetUp() override {
    SceneFixture::SetUp();
    platform::Screen::Set(1920, 1080, 96);
    camera = &Make("Camera").AddComponent<platform::Camera>();
    canvasObj = &Make("Canvas");
    auto& canvas = canvasObj->AddComponent<platform::Canvas>();
    canvas.renderCamera = camera;
    canvas.Refresh();
  }
  // A rectangle of size with its centre at (x, y) screen pixels.
  RectTransform& Box(Vec2 centre, Vec2 size) {
    RectTransform& rt = RectTransform::Of(Make("Box", canvasObj));
    // With both anchors on the canvas's lower left corner, which is screen pixel (0, 0), the
    // anchored position equals the pixel position and the size delta equals the size.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(centre);
    return rt;
  }

  platform::Camera* camera = nullptr;
  platform::SceneObject* canvasObj = nullptr;
};

struct CornerCase {
  const char* name;
  Vec2 centre;
  Vec2 size;
  // Number of the rectangle's four corners that lie on the screen, from which the two yes-or-no
  // answers are derived as well.
  int visible;
};

// Corners follow from centre plus or minus half the size. At 1820.5 the right corners sit at
// 1920.5, past a width of 1920, so two remain; at 1819.5 they sit at 1919.5 and all four count.
// The 4000 x 3000 case has corners from -1040 to 2960 across, none on the screen, so it counts 0
// although it covers every pixel.
const CornerCase kCorners[] = {
    {"well inside", {960, 540}, {200, 100}, 4},
    {"across the right edge", {1920, 540}, {200, 100}, 2},
    {"over the top-right corner", {1920, 1080}, {200, 100}, 1},
    {"off the left side", {-300, 540}, {200, 100}, 0},
    {"right corners half a pixel past the last column", {1820.5F, 540}, {200, 100}, 2},
    {"right corners half a pixel inside", {1819.5F, 540}, {200, 100}, 4},
    {"top corners half a pixel past the last row", {960, 1030.5F}, {200, 100}, 2},
    {"larger than the screen", {960, 540}, {4000, 3000}, 0},
};

TEST_F(UiRectExtensionsTest, CountCornersVisibleFromTheCamera) {
  for (const CornerCase& c : kCorners) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = Box(c.centre, c.size);
    EXPECT_EQ(UiRectExtensions::CountCornersVisibleFrom(rt, camera), c.visible);
    // Fully visible means all four corners, while visible needs just one, so a count of 1 or 2
    // gives false here and true on the next line.
    EXPECT_EQ(UiRectExtensions::IsFullyVisibleFrom(rt, camera), c.visible == 4);
    EXPECT_EQ(UiRectExtensions::IsVisibleFrom(rt, camera), c.visible >= 1);
  }
}

// Index 0 sets the width and 1 the height. Any other index logs an error, leaves the size at 70 x
// 30 and still returns the same rectangle, so a chain of calls carries on.
TEST_F(UiRectExtensionsTest, SetOneOfSizeRejectsAnIndexOtherThanZeroOrOne) {
  RectTransform& rt = Box({500, 500}, {40, 20});
  UiRectExtensions::SetOneOfSize(rt, 0, 70);
  UiRectExtensions::SetOneOfSize(rt, 1, 30);
  EXPECT_EQ(rt.Size(), (Vec2{70, 30}));
  for (int bad : {2, -1}) {
    platform::LogCapture log;
    EXPECT_EQ(&UiRectExtensions::SetOneOfSize(rt, bad, 999), &rt);
    EXPECT_TRUE(log.Contains("Invalid Vector2 index!"));
    EXPECT_EQ(rt.Size(), (Vec2{70, 30}));
  }
}

// Both setters compare the longer side with the limit and multiply both sides by one factor, which
// keeps the proportions.
struct FitCase {
  const char* name;
  Vec2 size;
  bool max;  // SetMaxSize, else SetMinSize
  float limit;
  Vec2 expected;
};

// For 300 x 150 with a maximum of 100 the factor is 100 / 300, giving 100 x 50. For 50 x 20 with a
// minimum of 100 it is 100 / 50, giving 100 x 40. An empty rectangle has no side to divide by and
// stays empty.
const FitCase kFits[] = {
    {"max shrinks a wide one", {300, 150}, true, 100, {100, 50}},
    {"max shrinks a tall one", {60, 240}, true, 120, {30, 120}},
    {"max never grows", {50, 20}, true, 100, {50, 20}},
    {"min grows a small one", {50, 20}, false, 100, {100, 40}},
    {"min never shrinks", {300, 150}, false, 100, {300, 150}},
    {"min leaves an empty one", {0, 0}, false, 100, {0, 0}},
};

TEST_F(UiRectExtensionsTest, SetMaxAndMinSizeScaleUniformlyOneWayOnly) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = Box({500, 500}, c.size);
    if (c.max) {
      UiRectExtensions::SetMaxSize(rt, c.limit);
    } else {
      UiRectExtensions::SetMinSize(rt, c.limit);
    }
    EXPECT_NEAR(rt.Size().x, c.expected.x, 1e-4F);
    EXPECT_NEAR(rt.Size().y, c.expected.y, 1e-4F);
  }
}

// Resizing has to grow the rectangle away from its pivot, and has to give the requested size even
// when the anchors are spread over the parent.
TEST_F(UiRectExtensionsTest, SetSizeKeepsThePivotInPlace) {
  RectTransform& rt = Box({500, 500}, {40, 20});
  rt.SetPivot({0, 1});
  // Read after SetPivot, so it describes the rectangle that is about to be resized. Corner 1 is
  // the top left, where the pivot (0, 1) now lies, and corner 0 is the bottom left.
  const Vec3 topLeft = rt.GetWorldCorners()[1];
  UiRectExtensions::SetSize(rt, Vec2{400, 300});
  const auto corners = rt.GetWorldCorners();
  EXPECT_NEAR(corners[1].x, topLeft.x, 1e-4F);
  EXPECT_NEAR(corners[1].y, topLeft.y, 1e-4F);
  EXPECT_NEAR(UiRectExtensions::Width(rt), 400, 1e-4F);
  // The top stays fixed, so all 300 units of height extend downwards, about 2.78 world units.
  EXPECT_NEAR(corners[0].y, topLeft.y - 300.0F / 108.0F, 1e-4F);

  RectTransform& stretched = Box({500, 500}, {0, 0});
  // Once stretched, the rectangle's size depends on its parent as well, so 100 cannot simply be
  // stored as the size delta. The anchors must still be spread afterwards.
  UiRectExtensions::Stretch(stretched);
  UiRectExtensions::SetSize(stretched, Vec2{100, 100});
  EXPECT_NEAR(stretched.Size().x, 100, 1e-3F);
  EXPECT_EQ(stretched.AnchorMax(), (Vec2{1, 1}));
}

TEST_F(UiRectExtensionsTest, EdgeSettersInsetFromTheParentsSides) {
  RectTransform& rt = Box({0, 0}, {0, 0});
  UiRectExtensions::Stretch(rt);
  // Each inset is measured inwards from its own side: the right edge becomes 960 - 20 = 940, the
  // left -960 + 10 = -950, the bottom -540 + 40 = -500 and the top 540 - 30 = 510. Setting one
  // edge must not move the opposite one.
  UiRectExtensions::SetLeft(UiRectExtensions::SetRight(rt, 20), 10);
  UiRectExtensions::SetTop(UiRectExtensions::SetBottom(rt, 40), 30);
  const platform::Rect r = rt.RectInParent();  // the canvas spans [-960, 960] x [-540, 540]
  EXPECT_NEAR(r.x, -950, 1e-3F);
  EXPECT_NEAR(r.xMax(), 940, 1e-3F);
  EXPECT_NEAR(r.y, -500, 1e-3F);
  EXPECT_NEAR(r.yMax(), 510, 1e-3F);
}

TEST_F(UiRectExtensionsTest, SizeRoundsToTwoDecimalsHalfToEven) {
  // 10.125 is exact in binary, so it is a true tie between 10.12 and 10.13, and the even last
  // digit wins. A value such as 10.135 has no exact float and could not test a tie.
  RectTransform& rt = Box({500, 500}, {10.125F, 3.14159F});
  const Vec2 rounded = UiRectExtensions::Size(rt, true);
  EXPECT_FLOAT_EQ(rounded.x, 10.12F);
  EXPECT_FLOAT_EQ(rounded.y, 3.14F);
  EXPECT_FLOAT_EQ(UiRectExtensions::Size(rt).x, 10.125F);
}

TEST_F(UiRectExtensionsTest, ScreenPointsReachLocalPointsAndHits) {
  RectTransform& rt = Box({400, 300}, {200, 100});
  // A quarter turn makes local x point up the screen. (400, 390) is then 90 along x, within the
  // half-width of 100, and hits; (490, 300) is 90 along y, beyond the half-height of 50, and
  // misses. Without the turn both answers would swap.
  rt.SetLocalRotation(90);
  const Vec2 local = UiRectExtensions::ScreenToLocalPos(rt, {400, 340}, camera);  // 40 px up the screen
  EXPECT_NEAR(local.x, 40, 1e-2F);  // is 40 along the turned rectangle's x
  EXPECT_NEAR(local.y, 0, 1e-2F);
  EXPECT_TRUE(UiRectExtensions::IsPointInRect(rt, {400, 390}, camera));
  EXPECT_FALSE(UiRectExtensions::IsPointInRect(rt, {490, 300}, camera));

  // The middle of the screen lies on the axis of the camera at the origin, so x and y come out as
  // 0 wherever the rectangle is.
  const Vec3 world = UiRectExtensions::ScreenToWorldPos(rt, {960, 540}, camera);
  EXPECT_NEAR(world.x, 0, 1e-4F);
  EXPECT_NEAR(world.y, 0, 1e-4F);

  const Vec2 viaVector = nuvo::Vector2UiExt::ScreenToLocalPos({400, 340}, rt, camera);
  EXPECT_NEAR(viaVector.x, 40, 1e-2F);
  // The same screen point taken through world space must land on the same local point as the
  // direct conversion.
  const Vec3 coinWorld = camera->ScreenToWorldPoint({400, 340, 0});
  const Vec2 fromWorld = nuvo::Vector2UiExt::WorldToLocalPos(coinWorld, rt, camera);
  EXPECT_NEAR(fromWorld.x, 40, 1e-2F);
  EXPECT_NEAR(fromWorld.y, 0, 1e-2F);
}

TEST_F(UiRectExtensionsTest, LocalPositionIsTheAnchoredPositionAndSettersChain) {
  RectTransform& rt = Box({100, 100}, {10, 10});
  // A depth of 7 is set first to show that the two-component setters leave z alone.
  rt.GetTransform().SetLocalPosition({0, 0, 7});
  UiRectExtensions::AddLocalPosX(UiRectExtensions::SetLocalPos(rt, Vec2{5, 6}), 1);
  EXPECT_EQ(UiRectExtensions::LocalPos(rt), (Vec2{6, 6}));
  EXPECT_FLOAT_EQ(rt.GetTransform().LocalPosition().z, 7);
  // An array shorter than two gives 0 for the missing y; the earlier 6 is not kept.
  const float values[] = {9};
  UiRectExtensions::SetLocalPos(rt, values);
  EXPECT_EQ(UiRectExtensions::LocalPos(rt), (Vec2{9, 0}));
  UiRectExtensions::SetRotation(UiRectExtensions::SetScale(rt, 2), 0, 0, 30);
  EXPECT_FLOAT_EQ(UiRectExtensions::Rotation(rt), 30);
  // Normalize undoes the position, the scale and the rotation together.
  UiRectExtensions::Normalize(rt);
  EXPECT_EQ(UiRectExtensions::LocalPos(rt), (Vec2{0, 0}));
  EXPECT_EQ(UiRectExtensions::Scale(rt), (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(UiRectExtensions::Rotation(rt), 0);
}

TEST_F(UiRectExtensionsTest, WorldRectanglesAndTheirOverlap) {
  RectTransform& a = Box({540, 540}, {216, 108});  // 2 x 1 world units
  // Box a ends at 540 + 108 = 648 and b starts at 757 - 108 = 649. Moving b by -2 starts it at
  // 647, inside a, and leaves the centres 215 pixels apart.
  RectTransform& b = Box({540 + 217, 540}, {216, 108});  // a pixel apart
  const platform::Rect wa = UiRectExtensions::RectWorldPos(a);
  EXPECT_NEAR(wa.width, 2, 1e-4F);
  EXPECT_NEAR(wa.height, 1, 1e-4F);
  EXPECT_NEAR(wa.x, (540.0F - 108 - 960) / 108, 1e-4F);
  EXPECT_FALSE(UiRectExtensions::Intersects(a, b));
  UiRectExtensions::AddLocalPosX(b, -2);  // a pixel of overlap
  EXPECT_TRUE(UiRectExtensions::Intersects(a, b));
  EXPECT_NEAR(UiRectExtensions::Distance(a, b), 215.0F / 108, 1e-4F);
}

TEST_F(UiRectExtensionsTest, ImagesSizeFromTheirSpriteAndSetChannels) {
  auto& img = Make("Image", canvasObj).AddComponent<platform::Image>();
  nuvo::ImageExtensions::SetNativeSizeWithMul(img, 2);  // no sprite: nothing happens
  EXPECT_EQ(nuvo::ImageExtensions::Size(img), (Vec2{100, 100}));
  img.sprite = platform::Sprite::Create(platform::Texture::Create(64, 32));
  nuvo::ImageExtensions::SetNativeSizeWithMul(img, 1.5F);
  EXPECT_EQ(nuvo::ImageExtensions::Size(img), (Vec2{96, 48}));
  // 96 x 48 is scaled by 32 / 96, so the height follows to 16.
  nuvo::ImageExtensions::SetMaxSize(img, 32);
  EXPECT_EQ(nuvo::ImageExtensions::Size(img), (Vec2{32, 16}));

  // Two values set red and green, while blue and alpha come out as 1. In the array of five below,
  // the fifth value is ignored.
  const float rg[] = {0.25F, 0.5F};
  nuvo::ImageExtensions::SetColor(img, rg);
  EXPECT_EQ(img.color, (platform::Color{0.25F, 0.5F, 1, 1}));
  const float five[] = {0, 0, 0, 0.5F, 9};
  nuvo::ImageExtensions::SetColor(img, five);
  EXPECT_EQ(img.color, (platform::Color{0, 0, 0, 0.5F}));
  // 0.5 + 0.75 would be 1.25, so alpha is clamped to 1; the -2 on the next line is clamped to 0.
  EXPECT_FLOAT_EQ(nuvo::ImageExtensions::Alpha(nuvo::ImageExtensions::AddAlpha(img, 0.75F)), 1.0F);
  EXPECT_FLOAT_EQ(nuvo::ImageExtensions::Alpha(nuvo::ImageExtensions::SetAlpha(img, -2)), 0.0F);
}

}  // namespace
