#pragma once
// Short-hands on scene objects: activity guards, identity, child iteration, copies and components.

#include <functional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace nuvo {

struct SceneObjectExt {
  // Decides whether the walk goes into a child's own children.
  using Predicate = std::function<bool(platform::SceneObject&)>;

  // Runs action only when obj is present and active in the scene (itself and all its parents).
  static void ExecOnActive(const platform::SceneObject* obj, const std::function<void()>& action);
  // Both present and the same object.
  static bool Same(const platform::SceneObject* a, const platform::SceneObject* b) {
    return a != nullptr && a == b;
  }
  template <class T>
  static bool HasComponent(const platform::SceneObject& obj) {
    return obj.GetComponent<T>() != nullptr;
  }
  // Marks every child for destruction in one go, last first; they leave the tree after the frame's updates.
  static void DestroyChildren(platform::SceneObject& obj);
  // Visits every child in order, and goes into a child's children when predicate(child) is true.
  static void IterateChildren(platform::SceneObject& obj, const Predicate& predicate);
  // predicate(obj), then IterateChildren(obj, predicate).
  static void IterateSelfAndChildren(platform::SceneObject& obj, const Predicate& predicate);

  // A copy of obj (rebuilt from its template) under parent (nullptr: beside obj) with obj's local
  // placement, named name when name is not empty; nullptr (logged) when obj has no template.
  static platform::SceneObject* Clone(const platform::SceneObject& obj, platform::SceneObject* parent,
                                      const std::string& name = {}) {
    return platform::Clone(obj, parent, name);
  }
  // The same copy's T component; nullptr when the copy failed or has no T.
  template <class T>
  static T* Clone(const platform::SceneObject& obj, platform::SceneObject* parent, const std::string& name = {}) {
    platform::SceneObject* copy = platform::Clone(obj, parent, name);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
  }
  // A new empty object under parent (nullptr: a root of the active scene); nullptr when there is no scene.
  static platform::SceneObject* CreateSceneObject(std::string name, platform::SceneObject* parent);
  // Destroys obj's first T component, when it has one.
  template <class T>
  static void DestroyComponent(platform::SceneObject& obj) {
    if (T* c = obj.GetComponent<T>()) c->Destroy();
  }
  // Every T of obj and its descendants (inactive branches only with includeInactive), each passed to each.
  template <class T, class Each>
  static void GetComponentsInChildrenWithCallback(const platform::SceneObject& obj, bool includeInactive, Each&& each) {
    for (T* c : obj.GetComponentsInChildren<T>(includeInactive)) each(c);
  }
};

}  // namespace nuvo
