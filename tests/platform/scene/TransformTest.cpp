/*
 * Checks how local placement combines along a parent chain into world placement, and what
 * reparenting does to both. The fixture registers an empty scene and loads it at once, so the
 * tests hang objects on a scene that `m` keeps and `s` merely points to. World values are compared
 * with a small tolerance because rotation and scale leave rounding behind.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4F);
  EXPECT_NEAR(a.y, b.y, 1e-4F);
  EXPECT_NEAR(a.z, b.z, 1e-4F);
}

struct TransformTest : ::testing::Test {
  SceneManager m;
  Scene* s = nullptr;
  void SetUp() override {
    m.Register("T", 0, [](Scene&) {});
    m.LoadSceneNow("T");
    s = m.ActiveScene();
  }
};

TEST_F(TransformTest, ChildrenTakeTheParentsScaleRotationAndTranslation) {
  SceneObject& parent = s->CreateObject("p");
  parent.GetTransform().SetLocalPosition({10, 0, 1});
  parent.GetTransform().SetLocalRotation(90);
  parent.GetTransform().SetLocalScale({2, 2, 1});
  SceneObject& child = s->CreateObject("c", &parent);
  child.GetTransform().SetLocalPosition({1, 0, 2});
  // (1, 0) scaled by 2 is (2, 0), turned 90 degrees counter-clockwise is (0, 2), then moved by (10, 0).
  ExpectNear(child.GetTransform().Position(), {10, 2, 3});
  EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);
  // The inverse has to undo the move, the turn and the scale in the opposite order, which brings
  // the child's world position back to its own origin.
  ExpectNear(child.GetTransform().InverseTransformPoint({10, 2, 3}), {0, 0, 0});

  child.GetTransform().SetPosition({0, 0, 0});
  ExpectNear(child.GetTransform().Position(), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
  SceneObject& a = s->CreateObject("a");
  a.GetTransform().SetLocalPosition({5, 5, 0});
  a.GetTransform().SetLocalScale({2, 2, 1});
  SceneObject& obj = s->CreateObject("obj");
  obj.GetTransform().SetLocalPosition({1, 1, 0});

  // Keeping the world placement rewrites the local one: under a parent at (5, 5) scaled by 2,
  // world (1, 1) becomes local (-2, -2) with scale 0.5.
  obj.SetParent(&a, true);
  ExpectNear(obj.GetTransform().Position(), {1, 1, 0});
  ExpectNear(obj.GetTransform().LossyScale(), {1, 1, 1});
  EXPECT_EQ(s->RootCount(), 1U);
  EXPECT_EQ(a.GetChild(0), &obj);

  // Here the local values stay and the world ones change, so the object lands on its local (-2,
  // -2).
  obj.SetParent(nullptr, false);
  ExpectNear(obj.GetTransform().Position(), obj.GetTransform().LocalPosition());
  EXPECT_EQ(s->RootCount(), 2U);

  a.SetParent(&obj);
  obj.SetParent(&a);  // would make a cycle: refused
  EXPECT_EQ(obj.Parent(), nullptr);
}

}  // namespace
}  // namespace platform
