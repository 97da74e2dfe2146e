/*
 * Checks how anchors, pivot, size delta and anchored position place a rectangle inside its parent,
 * and how they follow later changes. The tests hang children under one parent whose pivot is off
 * centre, so mixing up the parent's origin with its corner or centre gives wrong numbers. Values
 * are set through RectTransform, or through the plain transform under it, and read back through
 * the other. The later tests change the parent, its size or its pivot and expect the children to
 * be up to date without a frame being run.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneObject.h"

namespace {

using platform::Rect;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// Compares within a small tolerance, because the edges come out of float products such as pivot
// times size.
void ExpectRect(Rect a, Rect b) {
  EXPECT_NEAR(a.x, b.x, 1e-4F);
  EXPECT_NEAR(a.y, b.y, 1e-4F);
  EXPECT_NEAR(a.width, b.width, 1e-4F);
  EXPECT_NEAR(a.height, b.height, 1e-4F);
}
void ExpectVec(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4F);
  EXPECT_NEAR(a.y, b.y, 1e-4F);
}

// A 400 x 200 parent whose pivot (and so its local origin) is at its lower-left quarter point.
class RectTransformTest : public lktest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    parentObj = &Make("Parent");
    parent = &RectTransform::Of(*parentObj);
    // Pivot times size gives the distance from the lower-left corner to the origin: 0.25 x 400 =
    // 100 and 0.25 x 200 = 50, so the rectangle starts at (-100, -50).
    parent->SetPivot({0.25F, 0.25F});
    parent->SetSizeDelta({400, 200});
  }
  RectTransform& Child(const char* name = "Child") { return RectTransform::Of(Make(name, parentObj)); }

  SceneObject* parentObj = nullptr;
  RectTransform* parent = nullptr;
};

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot stands at the
// point between the anchors that the pivot fraction picks, plus anchoredPosition. For the
// top-right case the anchor is (300, 150), the offset (-10, -5) puts the pivot at (290, 145), and
// taking off the full 40 x 20 gives the corner (250, 125).
struct LayoutCase {
  const char* name;
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 sizeDelta;
  Vec2 anchoredPosition;
  Rect inParent;  // parent's rect spans [-100, 300] x [-50, 150]
};

const LayoutCase kLayouts[] = {
    {"centred", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {40, 20}, {0, 0}, {80, 40, 40, 20}},
    {"top-right corner, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-10, -5}, {250, 125, 40, 20}},
    {"bottom-left corner, centre pivot", {0, 0}, {0, 0}, {0.5F, 0.5F}, {40, 20}, {20, 10}, {-100, -50, 40, 20}},
    {"full stretch, inset by size delta", {0, 0}, {1, 1}, {0.5F, 0.5F}, {-20, -10}, {0, 0}, {-90, -45, 380, 190}},
    {"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5F, 1}, {0, 30}, {0, 0}, {-100, 120, 400, 30}},
    {"stretch with off-centre pivot and offset", {0, 0}, {1, 1}, {0, 0}, {-40, 0}, {10, 0}, {-90, -50, 360, 200}},
};

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectInTheParent) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    // Each case gets a new child, so no anchors or offsets carry over from the case before.
    RectTransform& rt = Child();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(rt.RectInParent(), c.inParent);
    // The transform stands on the pivot; the rect is around it in local space.
    const Vec3 local = rt.GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, c.inParent.x + c.pivot.x * c.inParent.width, 1e-4F);
    EXPECT_NEAR(local.y, c.inParent.y + c.pivot.y * c.inParent.height, 1e-4F);
    ExpectRect(rt.Rect(), {-c.pivot.x * c.inParent.width, -c.pivot.y * c.inParent.height, c.inParent.width,
                           c.inParent.height});
    ExpectVec(rt.AnchoredPosition(), c.anchoredPosition);
  }
}

// The offsets are the distances of the lower-left and upper-right corners from their anchors. With
// full stretch, (10, 20) puts the lower-left corner at (-90, -30) and (-30, -40) puts the
// upper-right one at (270, 110), hence 360 x 140. The uneven pivot matters: moving one corner
// changes both size and pivot position, and the other corner must stay.
TEST_F(RectTransformTest, EdgeOffsetsMoveOneCornerOnly) {
  RectTransform& rt = Child();
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetPivot({0.3F, 0.6F});
  rt.SetSizeDelta({0, 0});
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  ExpectRect(rt.RectInParent(), {-90, -30, 360, 140});
  ExpectVec(rt.OffsetMin(), {10, 20});
  ExpectVec(rt.OffsetMax(), {-30, -40});
  rt.SetOffsetMin({0, 0});
  ExpectRect(rt.RectInParent(), {-100, -50, 370, 160});
  ExpectVec(rt.OffsetMax(), {-30, -40});
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsGrowsAboutThePivot) {
  for (Vec2 pivot : {Vec2{0, 1}, Vec2{0.5F, 0.5F}, Vec2{1, 0}}) {
    SCOPED_TRACE(pivot.x);
    RectTransform& rt = Child();
    rt.SetPivot(pivot);
    rt.SetSizeDelta({40, 20});
    rt.SetAnchoredPosition({5, 7});
    const Vec3 before = rt.GetTransform().LocalPosition();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60);
    // Compared exactly, since a size change should leave the position untouched and not compute it
    // anew.
    EXPECT_EQ(rt.GetTransform().LocalPosition(), before);
    const Rect r = rt.RectInParent();
    EXPECT_NEAR(r.width, 100, 1e-4F);
    EXPECT_NEAR(r.height, 60, 1e-4F);
    EXPECT_NEAR(r.x + pivot.x * r.width, before.x, 1e-4F);
    EXPECT_NEAR(r.y + pivot.y * r.height, before.y, 1e-4F);
  }
  // Stretched: the size is reached whatever the parent's span is.
  RectTransform& stretched = Child();
  stretched.SetAnchors({0, 0}, {1, 0});
  stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(stretched.Size().x, 100, 1e-4F);
  // The anchors already span the parent's 400, so a width of 100 needs a size delta of 100 - 400 =
  // -300.
  EXPECT_NEAR(stretched.SizeDelta().x, -300, 1e-4F);
}

TEST_F(RectTransformTest, AParentResizeReplacesTheBranchKeepingAnchoredPositions) {
  RectTransform& corner = Child("Corner");
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({40, 20});
  corner.SetAnchoredPosition({-10, -5});
  RectTransform& band = Child("Band");
  band.SetAnchors({0, 0}, {1, 0});
  band.SetPivot({0.5F, 0});
  band.SetSizeDelta({0, 30});
  band.SetAnchoredPosition({0, 0});
  RectTransform& inner = RectTransform::Of(Make("Inner", &band.Owner()));
  inner.SetAnchors({1, 0.5F}, {1, 0.5F});
  inner.SetSizeDelta({10, 10});

  parent->SetSizeDelta({800, 400});  // parent now spans [-200, 600] x [-100, 300]
  // The corner child's pivot is 10 left of 600 and 5 below 300, at (590, 295); less its size of 40
  // x 20 that is (550, 275).
  ExpectRect(corner.RectInParent(), {550, 275, 40, 20});
  ExpectVec(corner.AnchoredPosition(), {-10, -5});
  ExpectRect(band.RectInParent(), {-200, -100, 800, 30});
  // The band's rect grew from 400 to 800 wide; its right-edge child moved with it.
  ExpectVec(inner.GetTransform().LocalPosition().XY(), {400, 0});

  parent->SetPivot({0, 0});  // the parent's origin moves to its corner; children keep their places in it
  // The parent now spans [0, 800] x [0, 400], so the same offsets give 800 - 10 - 40 = 750 and 400
  // - 5 - 20 = 375.
  ExpectRect(corner.RectInParent(), {750, 375, 40, 20});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform& rt = Child();
  rt.SetAnchors({0, 0}, {0, 0});
  // This goes past RectTransform, so the anchored position has to be worked out from where the
  // transform stands.
  rt.GetTransform().SetLocalPosition({0, 0, 3});
  ExpectVec(rt.AnchoredPosition(), {100, 50});  // the parent's lower-left is at (-100, -50)
  rt.SetAnchoredPosition({1, 2});
  EXPECT_EQ(rt.GetTransform().LocalPosition(), (Vec3{-99, -48, 3}));  // z kept
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionAndReadsTheNewAnchoredPosition) {
  RectTransform& rt = Child();
  rt.SetAnchoredPosition({30, 40});
  const Vec3 world = rt.GetTransform().Position();
  SceneObject& other = Make("Other");
  RectTransform& otherRect = RectTransform::Of(other);
  otherRect.SetSizeDelta({100, 100});
  other.GetTransform().SetPosition({500, 0, 0});
  rt.Owner().SetParent(&other, true);
  EXPECT_EQ(rt.GetTransform().Position(), world);
  // The new parent's origin is its centre, where the child is anchored, so the anchored position
  // is the world position less (500, 0).
  ExpectVec(rt.AnchoredPosition(), {world.x - 500, world.y});
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScaleAboutThePivot) {
  RectTransform& rt = Child();
  rt.SetPivot({0, 0});
  rt.SetSizeDelta({40, 20});
  rt.SetAnchoredPosition({0, 0});
  rt.SetLocalRotation(90);
  rt.SetLocalScale({2, 2, 1});
  parentObj->GetTransform().SetPosition({1000, 0, 0});
  const auto c = rt.GetWorldCorners();
  // Read after the parent has moved, as the corners are, so that both include the shift to x =
  // 1000.
  const Vec3 pivotWorld = rt.GetTransform().Position();
  // Lower-left stays on the pivot; the 40-wide edge points up, doubled.
  EXPECT_NEAR(c[0].x, pivotWorld.x, 1e-3F);
  EXPECT_NEAR(c[3].x, pivotWorld.x, 1e-3F);
  EXPECT_NEAR(c[3].y, pivotWorld.y + 80, 1e-3F);
  // The 20-high edge, doubled and turned by 90 degrees, points 40 to the left.
  EXPECT_NEAR(c[1].x, pivotWorld.x - 40, 1e-3F);
}

}  // namespace
