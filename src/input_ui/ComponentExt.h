#pragma once
// Short-hands on components: visibility of their object, positions, copies, replacement, walks up
// and down the hierarchy, and the nearest of a list by plane distance.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "input_ui/ResourcesExt.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace nuvo {

struct ComponentExt {
  // Both present and on the same scene object.
  static bool Same(const platform::Component* a, const platform::Component* b) {
    return a != nullptr && b != nullptr && &a->Owner() == &b->Owner();
  }
  // Activates or deactivates c's object; returns c.
  template <class T>
  static T& SetVisible(T& c, bool flag) {
    c.Owner().SetActive(flag);
    return c;
  }
  // c's object is itself active (its parents are not asked).
  static bool IsVisible(const platform::Component& c) { return c.Owner().ActiveSelf(); }
  static platform::Vec3 WorldPos(const platform::Component& c);
  static platform::Vec3 LocalPos(const platform::Component& c);

  // The T of a copy of c's object (see SceneObjectExt::Clone); nullptr when it cannot be copied.
  template <class T>
  static T* Clone(const T& c, platform::SceneObject* parent, const std::string& name = {}) {
    platform::SceneObject* copy = platform::Clone(c.Owner(), parent, name);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
  }
  // count copies of the list's first element under that element's parent, appended to the list,
  // each passed to onClone. Nothing for an empty list or a count below 1.
  template <class T, class OnClone>
  static void CloneToParent(std::vector<T*>& list, int count, OnClone&& onClone) {
    if (list.empty() || list.front() == nullptr) return;
    const T& first = *list.front();
    for (int i = 0; i < count; ++i) {
      T* copy = Clone(first, first.Owner().Parent());
      if (copy == nullptr) return;
      list.push_back(copy);
      onClone(copy);
    }
  }
  template <class T>
  static void CloneToParent(std::vector<T*>& list, int count) {
    CloneToParent(list, count, [](T*) {});
  }
  // A new object named name under parent (nullptr: a root of the active scene) with a T on it;
  // nullptr when there is no scene.
  template <class T>
  static T* CreateComponent(platform::SceneObject* parent, std::string name) {
    platform::SceneObject* obj = NewObject(std::move(name), parent);
    return obj != nullptr ? &obj->AddComponent<T>() : nullptr;
  }
  // The T of a copy of the template at the resource path, under parent, named name when not empty;
  // nullptr when there is no such template or its copy has no T.
  template <class T>
  static T* CreateFromResource(std::string_view path, platform::SceneObject* parent, const std::string& name = {}) {
    T* made = ResourcesExt::CloneResource<T>(path, parent, false);
    if (made != nullptr && !name.empty()) made->Owner().SetName(name);
    return made;
  }
  // Destroys c and adds a T to its object in its place.
  template <class T>
  static T& ReplaceWith(platform::Component& c) {
    platform::SceneObject& obj = c.Owner();
    c.Destroy();
    return obj.AddComponent<T>();
  }
  // Calls predicate on t's parent, then its parent, and so on, while it returns true.
  static void IterateParent(const platform::Transform& t, const std::function<bool(platform::Transform&)>& predicate);
  // The T components at and below c's object, except those on c's object itself.
  template <class T>
  static std::vector<T*> GetComponentsWithoutSelf(const platform::Component& c, bool includeInactive = false) {
    std::vector<T*> out;
    for (T* t : c.Owner().GetComponentsInChildren<T>(includeInactive))
      if (&t->Owner() != &c.Owner()) out.push_back(t);
    return out;
  }
  // Appends every T at and below obj to list, passing each to each.
  template <class T, class Each>
  static void AddComponentsInChildren(std::vector<T*>& list, const platform::SceneObject& obj, Each&& each,
                                      bool includeInactive = false) {
    for (T* t : obj.GetComponentsInChildren<T>(includeInactive)) {
      list.push_back(t);
      each(t);
    }
  }
  // The element whose world position is nearest to pos in the plane (x, y); the earlier one on a
  // tie; nullptr for an empty list. Missing elements are skipped.
  template <class T>
  static T* GetNearestDistance(const std::vector<T*>& list, platform::Vec2 pos) {
    T* best = nullptr;
    float bestDistance = 0.0F;
    for (T* t : list) {
      if (t == nullptr) continue;
      const float d = PlaneDistance(*t, pos);
      if (best == nullptr || d < bestDistance) {
        best = t;
        bestDistance = d;
      }
    }
    return best;
  }
  // The elements closer than maxDistance to pos in the plane, in list order.
  template <class T>
  static std::vector<T*> FindAllWithinDistance(const std::vector<T*>& list, platform::Vec2 pos, float maxDistance) {
    std::vector<T*> out;
    for (T* t : list)
      if (t != nullptr && PlaneDistance(*t, pos) < maxDistance) out.push_back(t);
    return out;
  }

 private:
  static platform::SceneObject* NewObject(std::string name, platform::SceneObject* parent);
  static float PlaneDistance(const platform::Component& c, platform::Vec2 pos);
};

}  // namespace nuvo
