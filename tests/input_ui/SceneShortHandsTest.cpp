/*
 * Checks shorthand helpers for scene objects, components and transforms against small hierarchies
 * built in each test. Several cases turn on the difference between marking an object as destroyed
 * and its leaving the hierarchy, which happens when the frame ends. Others turn on world against
 * local values under a moved or rotated parent, with numbers chosen so that mixing the two gives a
 * wrong result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_ui/ComponentExt.h"
#include "input_ui/SceneObjectExt.h"
#include "input_ui/TransformExt.h"
#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace {

using nuvo::ComponentExt;
using nuvo::SceneObjectExt;
using nuvo::TransformExt;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

struct Marker : platform::Component {
  int id = 0;
};

class SceneShortHandsTest : public lktest::SceneFixture {
 protected:
  // Creates an object with a numbered marker. The parent is attached before the position is set,
  // so pos is a world position even for a child.
  Marker& MarkerAt(int id, Vec3 pos, SceneObject* parent = nullptr) {
    auto& obj = Make("M", parent);
    obj.GetTransform().SetPosition(pos);
    auto& m = obj.AddComponent<Marker>();
    m.id = id;
    return m;
  }
};

TEST_F(SceneShortHandsTest, NearestDistanceKeepsTheEarlierOnATieAndIgnoresDepth) {
  Marker& a = MarkerAt(1, {3, 0, 0});
  Marker& b = MarkerAt(2, {0, 3, -50});  // as near as a in the plane, far in depth
  Marker& c = MarkerAt(3, {5, 5, 0});
  // Both a and b are 3 units away in the plane, and c about 7.07. Listing b first in the next
  // check flips the winner, so the order decides and not the depth.
  EXPECT_EQ(ComponentExt::GetNearestDistance<Marker>({&a, &b, &c}, {0, 0}), &a);
  EXPECT_EQ(ComponentExt::GetNearestDistance<Marker>({&b, &a, &c}, {0, 0}), &b);
  // Null entries are skipped, even at the front where the first candidate would be taken.
  EXPECT_EQ(ComponentExt::GetNearestDistance<Marker>({nullptr, &c, &b}, {0, 0}), &b);
  EXPECT_EQ(ComponentExt::GetNearestDistance<Marker>({}, {0, 0}), nullptr);

  const auto near = ComponentExt::FindAllWithinDistance<Marker>({&a, &b, &c}, {0, 0}, 3.0F);
  // At a limit of 3.0 the two markers lie exactly on the edge and are left out; 3.01 lets them in.
  EXPECT_TRUE(near.empty());  // strictly closer than the limit
  EXPECT_EQ(ComponentExt::FindAllWithinDistance<Marker>({&a, &b, &c}, {0, 0}, 3.01F),
            (std::vector<Marker*>{&a, &b}));
}

TEST_F(SceneShortHandsTest, IterateChildrenDescendsOnlyWhereThePredicateSays) {
  auto& root = Make("root");
  auto& a = Make("a", &root);
  Make("a1", &a);
  auto& b = Make("b", &root);
  Make("b1", &b);
  std::string visited;
  SceneObjectExt::IterateSelfAndChildren(root, [&](SceneObject& o) {
    visited += o.Name() + " ";
    // Returning false cuts off what lies below "a", so a1 is skipped, but the walk goes on with
    // its sibling b.
    return o.Name() != "a";
  });
  EXPECT_EQ(visited, "root a b b1 ");
}

TEST_F(SceneShortHandsTest, DestroyChildrenMarksThemAllAndTheyLeaveAfterTheFrame) {
  auto& root = Make("root");
  for (const char* n : {"x", "y", "z"}) Make(n, &root);
  SceneObjectExt::DestroyChildren(root);
  // Until the frame ends, the children are still listed and can be reached by index. Code that
  // runs in the same frame must therefore check IsDestroyed.
  EXPECT_TRUE(root.GetChild(0)->IsDestroyed());
  EXPECT_TRUE(root.GetChild(2)->IsDestroyed());
  manager.EndFrame();
  EXPECT_EQ(root.ChildCount(), 0U);
  EXPECT_FALSE(root.IsDestroyed());
}

TEST_F(SceneShortHandsTest, CloneCopiesATemplateObjectUnderAParentWithItsPlacement) {
  auto templ = platform::Template::Create("Item", [](SceneObject& o) { o.AddComponent<Marker>().id = 7; });
  auto& list = Make("List");
  SceneObject& first = platform::Instantiate(templ, &list);
  first.GetTransform().SetLocalPosition({1, 2, 3});
  auto& other = Make("Other");
  Marker* copy = SceneObjectExt::Clone<Marker>(first, &other, "Copy");
  ASSERT_NE(copy, nullptr);
  // The id comes from the template's set-up, which shows that the copy's component was configured
  // and not just added.
  EXPECT_EQ(copy->id, 7);
  EXPECT_EQ(copy->Owner().Parent(), &other);
  EXPECT_EQ(copy->Owner().Name(), "Copy");
  // The placement is taken over from the copied object, which was moved after it was made from the
  // template.
  EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vec3{1, 2, 3}));

  std::vector<Marker*> items{first.GetComponent<Marker>()};
  int seen = 0;
  // Adds two copies to the one item present, giving three, and calls back for the new ones: 7 + 7
  // = 14. They go under the first item's own parent.
  ComponentExt::CloneToParent(items, 2, [&](Marker* m) { seen += m->id; });
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(seen, 14);
  EXPECT_EQ(items[2]->Owner().Parent(), &list);

  auto& plain = Make("Plain");  // not from a template: no copy
  EXPECT_EQ(SceneObjectExt::Clone(plain, nullptr), nullptr);
}

TEST_F(SceneShortHandsTest, ComponentsBelowWithoutSelfAndReplacement) {
  auto& root = Make("root");
  auto& self = root.AddComponent<Marker>();
  MarkerAt(1, {}, &root);
  auto& hidden = MarkerAt(2, {}, &root);
  hidden.Owner().SetActive(false);
  // The marker on root is left out and the hidden child is skipped, leaving one. Passing true
  // includes inactive objects, which makes two.
  EXPECT_EQ(ComponentExt::GetComponentsWithoutSelf<Marker>(self).size(), 1U);
  EXPECT_EQ(ComponentExt::GetComponentsWithoutSelf<Marker>(self, true).size(), 2U);

  auto& replaced = ComponentExt::ReplaceWith<platform::Component>(self);
  EXPECT_TRUE(self.IsDestroyed());
  EXPECT_EQ(&replaced.Owner(), &root);
  // Two distinct components count as the same here because they sit on one object.
  EXPECT_TRUE(ComponentExt::Same(&replaced, &self));
  EXPECT_FALSE(ComponentExt::Same(&replaced, nullptr));

  int depth = 0;
  // The callback would go on for five steps, so the walk ends because it runs out of parents. It
  // starts above the given transform, not at it.
  ComponentExt::IterateParent(hidden.GetTransform(), [&](platform::Transform&) { return ++depth < 5; });
  EXPECT_EQ(depth, 1);  // only root is above
}

TEST_F(SceneShortHandsTest, TransformSettersKeepTheComponentsTheyDoNotName) {
  auto& parent = Make("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  auto& t = Make("child", &parent).GetTransform();
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalScale({2, 2, 5});
  TransformExt::SetWorldPos(t, Vec2{0, 0});
  EXPECT_EQ(t.Position(), (Vec3{0, 0, 3}));
  // With the parent at x = 10, world x = 0 is local -10. Adding 1 in world space gives -9.
  EXPECT_EQ(TransformExt::LocalX(TransformExt::AddWorldX(t, 1)), -9.0F);
  TransformExt::SetLocalY(TransformExt::SetLocalX(t, 4), 5);
  EXPECT_EQ(t.LocalPosition(), (Vec3{4, 5, 3}));
  // The inner call runs first: the flip turns x from 2 to -2, then adding 1 to x and y gives -1
  // and 3. Depth keeps its 5.
  TransformExt::AddScale(TransformExt::FlipX(t), 1);
  EXPECT_EQ(t.LocalScale(), (Vec3{-1, 3, 5}));
  parent.GetTransform().SetLocalRotation(30);
  TransformExt::AddRotation(TransformExt::SetRotation(t, 90), 10);
  EXPECT_FLOAT_EQ(TransformExt::Rotation(t), 100);
  // Both rotation calls work in world space: 90 + 10 = 100. Taking off the parent's 30 leaves 70
  // as the local angle.
  EXPECT_FLOAT_EQ(t.LocalRotation(), 70);
}

}  // namespace
