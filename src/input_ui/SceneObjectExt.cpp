/*
 * Walks, destroys and creates scene objects through the scene tree itself, keeping no state
 * between calls.
 */
#include "input_ui/SceneObjectExt.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace nuvo {

void SceneObjectExt::ExecOnActive(const platform::SceneObject* obj, const std::function<void()>& action) {
  if (obj != nullptr && obj->ActiveInHierarchy() && action) action();
}

void SceneObjectExt::DestroyChildren(platform::SceneObject& obj) {
  // Counting down with i - 1 keeps the unsigned index from wrapping: three children are taken as
  // 2, 1, 0, and with none the loop never starts.
  for (std::size_t i = obj.ChildCount(); i > 0; --i) obj.GetChild(i - 1)->Destroy();
}

void SceneObjectExt::IterateChildren(platform::SceneObject& obj, const Predicate& predicate) {
  if (!predicate) return;
  // Index loop: a visit may add children, which are then visited too.
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) {
    platform::SceneObject& child = *obj.GetChild(i);
    if (predicate(child)) IterateChildren(child, predicate);
  }
}

void SceneObjectExt::IterateSelfAndChildren(platform::SceneObject& obj, const Predicate& predicate) {
  if (!predicate) return;
  // The result is dropped here, so obj's children are walked even when the predicate returns false
  // for obj.
  predicate(obj);
  IterateChildren(obj, predicate);
}

platform::SceneObject* SceneObjectExt::CreateSceneObject(std::string name, platform::SceneObject* parent) {
  // A given parent decides the scene, so no active scene manager is needed on this path.
  if (parent != nullptr) return &parent->GetScene().CreateObject(std::move(name), parent);
  platform::SceneManager* m = platform::SceneManager::Active();
  if (m == nullptr || m->ActiveScene() == nullptr) return nullptr;
  return &m->ActiveScene()->CreateObject(std::move(name));
}

}  // namespace nuvo
