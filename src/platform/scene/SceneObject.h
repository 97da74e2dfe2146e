#pragma once
// A node of the scene tree: a name, an active flag, a transform, components and children. An object
// owns its children and its components; a scene owns its root objects. Destroying marks the object;
// it leaves the tree after the frame's updates, so no traversal sees a list change under it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;
struct Template;
using TemplatePtr = std::shared_ptr<const Template>;

class SceneObject {
 public:
  SceneObject(std::string name, Scene& scene);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool ActiveSelf() const { return _activeSelf; }
  // Active itself and every parent up to the root.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  Scene& GetScene() const { return *_scene; }
  SceneObject* Parent() const { return _parent; }
  SceneObject& Root();
  // Moves this object under parent (nullptr: a root of its scene). With worldPositionStays the
  // world position, rotation and scale are kept; otherwise the local ones are.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return _children.size(); }
  SceneObject* GetChild(std::size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  bool IsChildOf(const SceneObject& ancestor) const;
  // A descendant by a "/"-separated path of names ("Panel/Button"); nullptr when absent.
  SceneObject* Find(std::string_view path) const;

  // Adds a component of type T constructed from args. It wakes at once when the object is active and
  // no build is under way, otherwise when the build ends or the object is first activated.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // The first live component that is a T (T may be an interface); nullptr when none.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then the children depth first; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Self first, then the parents up to the root.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  std::size_t ComponentCount() const { return _components.size(); }

  // Marks this object and everything under it for removal after the frame's updates.
  void Destroy();
  bool IsDestroyed() const { return _destroyed; }

  // The template this object was built from, or nullptr; copying the object rebuilds from it.
  const TemplatePtr& SourceTemplate() const { return _template; }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  friend SceneObject& Instantiate(const TemplatePtr&, SceneObject*, Scene*);

  void Attach(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  void SetSceneRecursive(Scene& scene);
  // Takes this object out of its owner (the parent's children or the scene's roots).
  std::unique_ptr<SceneObject> DetachFromOwner();
  void MarkDestroyed();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string _name;
  Scene* _scene;
  SceneObject* _parent = nullptr;
  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
  TemplatePtr _template;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyed = false;
};

}  // namespace platform
