/*
 * Supplies the non-template parts of the component helpers: position reads, the upward walk, and
 * the object creation and plane distance that the header's templates call.
 */
#include "input_ui/ComponentExt.h"

#include "input_ui/SceneObjectExt.h"
#include "platform/scene/Transform.h"

namespace nuvo {

platform::Vec3 ComponentExt::WorldPos(const platform::Component& c) { return c.GetTransform().Position(); }

platform::Vec3 ComponentExt::LocalPos(const platform::Component& c) { return c.GetTransform().LocalPosition(); }

void ComponentExt::IterateParent(const platform::Transform& t,
                                 const std::function<bool(platform::Transform&)>& predicate) {
  if (!predicate) return;
  // The parent is read after predicate returns, so a predicate that reparents p redirects the
  // walk.
  for (platform::Transform* p = t.Parent(); p != nullptr && predicate(*p); p = p->Parent()) {
  }
}

platform::SceneObject* ComponentExt::NewObject(std::string name, platform::SceneObject* parent) {
  return SceneObjectExt::CreateSceneObject(std::move(name), parent);
}

float ComponentExt::PlaneDistance(const platform::Component& c, platform::Vec2 pos) {
  // Depth is dropped: z never affects the distance.
  return platform::Vec2::Distance(c.GetTransform().Position().XY(), pos);
}

}  // namespace nuvo
