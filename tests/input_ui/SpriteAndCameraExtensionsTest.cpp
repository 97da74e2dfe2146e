/*
 * Checks the camera, bounds, rectangle and sprite helpers against one fixed view, so that every
 * expected number can be worked out by hand. The fixture sets a 1600 x 900 screen and a camera at
 * (2, 1), whose view then runs from about -6.89 to 10.89 in x and from -4 to 6 in y. Cases make
 * their sprites through Sprite() and move them with the setters, which hand the renderer back so
 * that calls can be nested. Steps within a case build on the positions, scale and active state
 * left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "input_ui/BoundsExtensions.h"
#include "input_ui/CameraExtensions.h"
#include "input_ui/RectExt.h"
#include "input_ui/SpriteExtensions.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using nuvo::BoundsExtensions;
using nuvo::CameraExtensions;
using nuvo::SpriteExtensions;
using platform::Bounds;
using platform::Rect;
using platform::SpriteRenderer;
using platform::Vec2;
using platform::Vec3;

// A 16:9 camera of half-height 5 standing at (2, 1), ten units in front of the sprites' plane.
class SpriteAndCameraExtensionsTest : public lktest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    platform::Screen::Set(1600, 900, 96);
    auto& obj = Make("Camera");
    obj.GetTransform().SetPosition({2, 1, -10});
    camera = &obj.AddComponent<platform::Camera>();
  }
  // A 2 x 1 unit sprite with its pivot at the centre.
  SpriteRenderer& Sprite(Vec3 pos) {
    auto& obj = Make("Sprite");
    obj.GetTransform().SetPosition(pos);
    auto& sr = obj.AddComponent<SpriteRenderer>();
    // 200 x 100 pixels come out as 2 x 1 units, that is 100 pixels per unit.
    sr.sprite = platform::Sprite::Create(platform::Texture::Create(200, 100));
    return sr;
  }
  platform::Camera* camera = nullptr;
};

TEST_F(SpriteAndCameraExtensionsTest, CameraMeasures) {
  const Bounds ortho = CameraExtensions::OrthoBounds(*camera);
  EXPECT_EQ(ortho.center, (Vec3{2, 1, -10}));
  EXPECT_NEAR(ortho.extents.x, 5 * 16.0F / 9.0F, 1e-4F);
  EXPECT_FLOAT_EQ(ortho.extents.y, 5);
  EXPECT_NEAR(CameraExtensions::OrthoSize(*camera).x, 10 * 16.0F / 9.0F, 1e-4F);
  // Anchor (1, 1) is the view's top right corner, and the offset is added in world units: x is 2 +
  // 8.89 - 0.5, about 10.39, and y is 1 + 5 - 0.5 = 5.5.
  const Vec2 topRight = CameraExtensions::GetAnchoredPos(*camera, {1, 1}, {-0.5F, -0.5F});
  EXPECT_NEAR(topRight.x, 2 + 5 * 16.0F / 9.0F - 0.5F, 1e-4F);
  EXPECT_NEAR(topRight.y, 5.5F, 1e-4F);
}

TEST_F(SpriteAndCameraExtensionsTest, BoxesAreSeenInThePlaneWhateverTheirDepth) {
  // The camera stands at z = -10, the boxes at z = 0: depth must not hide them.
  const Bounds centre{{2, 1, 0}, {0.5F, 0.5F, 0}};
  EXPECT_TRUE(BoundsExtensions::IsVisibleFrom(centre, *camera));
  EXPECT_TRUE(BoundsExtensions::IsFullyVisibleFrom(centre, *camera));
  // Spans x from 10.5 to 11.5, so the view's edge cuts through it: visible, but not fully.
  const Bounds poking{{2 + 9, 1, 0}, {0.5F, 0.5F, 0}};  // the view's right edge is at about 10.89
  EXPECT_TRUE(BoundsExtensions::IsVisibleFrom(poking, *camera));
  EXPECT_FALSE(BoundsExtensions::IsFullyVisibleFrom(poking, *camera));
  // Spans y from -5.9 to -4.1 and so ends just under the view's bottom at -4.
  const Bounds below{{2, -5, 0}, {1, 0.9F, 0}};
  EXPECT_FALSE(BoundsExtensions::IsVisibleFrom(below, *camera));
}

TEST_F(SpriteAndCameraExtensionsTest, RectangleOverlapIsStrict) {
  // The two squares share only the edge x = 1, which does not count as overlap here, unlike
  // SpriteExtensions::Intersects further down.
  EXPECT_FALSE(nuvo::RectExt::Intersects(Rect{0, 0, 1, 1}, Rect{1, 0, 1, 1}));
  EXPECT_TRUE(nuvo::RectExt::Intersects(Rect{0, 0, 1, 1}, Rect{0.5F, 0.5F, 1, 1}));
  // A Rect holds a corner and a size while Bounds holds a centre and half sizes: (1, 2) plus half
  // of 4 x 6 gives the centre (3, 5) and extents (2, 3).
  const Bounds b = nuvo::RectExt::ToBounds(Rect{1, 2, 4, 6});
  EXPECT_EQ(b.center, (Vec3{3, 5, 0}));
  EXPECT_EQ(b.extents, (Vec3{2, 3, 0}));
}

TEST_F(SpriteAndCameraExtensionsTest, EdgePositionsPutTheSpriteJustOutsideTheView) {
  SpriteRenderer& sr = Sprite({0, 0, 4});
  const Rect view = camera->ViewRect();
  // The centre lies half the sprite's width beyond the edge, so the sprite's right side touches
  // the view. The sprite keeps its own depth of 4 and takes the camera's y.
  const Vec3 left = SpriteExtensions::MidLeftCameraPos(sr, *camera);
  EXPECT_NEAR(left.x, view.x - 1, 1e-4F);
  EXPECT_NEAR(left.y, 1, 1e-4F);
  EXPECT_FLOAT_EQ(left.z, 4);
  // Vertically the half height of 0.5 is used: 6 + 0.5 at the top and -4 - 0.5 at the bottom.
  EXPECT_NEAR(SpriteExtensions::TopCenterCameraPos(sr, *camera).y, 6.5F, 1e-4F);
  EXPECT_NEAR(SpriteExtensions::BottomCenterCameraPos(sr, *camera).y, -4.5F, 1e-4F);
  EXPECT_NEAR(SpriteExtensions::MidRightCameraPos(sr, *camera).x, view.xMax() + 1, 1e-4F);
  SpriteExtensions::SetWorldPos(sr, left);
  // The extra 0.01 gets the sprite off the shared edge, where touching or rounding could decide
  // the result.
  EXPECT_FALSE(SpriteExtensions::IsVisibleFrom(SpriteExtensions::AddWorldPos(sr, {-0.01F, 0}), *camera));
  SpriteExtensions::AnchorToCamera(sr, *camera, {0.5F, 0.5F});
  EXPECT_EQ(sr.GetTransform().Position(), (Vec3{2, 1, 4}));
}

TEST_F(SpriteAndCameraExtensionsTest, ContainsIntersectsAndSizes) {
  SpriteRenderer& a = Sprite({0, 0, 0});
  SpriteRenderer& b = Sprite({2, 0, 3});  // touches a's right edge
  EXPECT_TRUE(SpriteExtensions::Intersects(a, b) == false);  // different depths: boxes do not meet
  SpriteExtensions::SetWorldPos(b, Vec3{2, 0, 0});
  EXPECT_TRUE(SpriteExtensions::Intersects(a, b));  // edges included
  EXPECT_TRUE(SpriteExtensions::Contains(a, {0.9F, 0.4F}));
  EXPECT_FALSE(SpriteExtensions::Contains(a, {0.9F, 0.6F}));
  b.Owner().SetActive(false);
  // The point lies only in b, which spans x from 1 to 3 and is inactive. The last argument says
  // whether inactive sprites are skipped.
  EXPECT_TRUE(SpriteExtensions::Contains({&a, &b}, {2.5F, 0}, false));
  EXPECT_FALSE(SpriteExtensions::Contains({&a, &b}, {2.5F, 0}, true));

  // Scaling makes the sprite 4 x 2 and the quarter turn swaps the sides, so the sizes measured are
  // those of the rotated box in world space.
  SpriteExtensions::SetRotation(SpriteExtensions::SetScale(a, 2), 90);
  EXPECT_NEAR(SpriteExtensions::Width(a), 2, 1e-4F);
  EXPECT_NEAR(SpriteExtensions::Height(a), 4, 1e-4F);
  // A null entry is skipped. The inactive b still counts and supplies the right edge at 3, while
  // the turned a supplies the bottom at -2.
  const Bounds both = SpriteExtensions::MaxBounds({&a, nullptr, &b});
  EXPECT_NEAR(both.Max().x, 3, 1e-4F);
  EXPECT_NEAR(both.Min().y, -2, 1e-4F);

  // The last argument is added to the direction's angle: -90 + 90 = 0.
  SpriteExtensions::LookAt(a, {0, -5}, 90);
  EXPECT_NEAR(SpriteExtensions::Rotation(a), 0, 1e-4F);  // straight down is -90
  EXPECT_TRUE(SpriteExtensions::IsWithinDistance(a, {3, 4}, 5.01F));
  // The distance is exactly 5 (3-4-5 triangle), so the limit itself is excluded.
  EXPECT_FALSE(SpriteExtensions::IsWithinDistance(a, {3, 4}, 5.0F));
}

TEST_F(SpriteAndCameraExtensionsTest, AlphaIsClampedAndSpriteNeedsBothSides) {
  SpriteRenderer& sr = Sprite({0, 0, 0});
  EXPECT_FLOAT_EQ(SpriteExtensions::Alpha(SpriteExtensions::SetAlpha(sr, 1.5F)), 1.0F);
  EXPECT_FLOAT_EQ(SpriteExtensions::Alpha(SpriteExtensions::AddAlpha(sr, -3)), 0.0F);
  const platform::SpritePtr before = sr.sprite;
  // With either side null nothing is assigned, and the renderer that was passed in comes back,
  // null included.
  EXPECT_EQ(SpriteExtensions::SetSprite(&sr, nullptr), &sr);
  EXPECT_EQ(sr.sprite, before);
  EXPECT_EQ(SpriteExtensions::SetSprite(nullptr, before), nullptr);
  EXPECT_EQ(SpriteExtensions::SignedPos(SpriteExtensions::SetWorldPos(sr, Vec2{-3, -0.0F})), (Vec2{-1, 0}));
  // The sign has no tolerance: even 1e-9 counts as positive, and only zero gives 0.
  EXPECT_EQ(SpriteExtensions::SignedPos(SpriteExtensions::SetWorldPos(sr, Vec2{1e-9F, 2})), (Vec2{1, 1}));
}

}  // namespace
