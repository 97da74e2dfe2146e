/*
 * Keeps the object tree consistent while objects are moved, reordered, switched and destroyed. An
 * object sits in one owning list, its parent's children or its scene's roots, and a move passes it
 * between lists through a local owning pointer. The effective active state is cached per object;
 * RefreshActive pushes changes down the tree and has the manager run the hooks. Structural changes
 * mark the scene dirty so that its update list is rebuilt.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace platform {

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

// Components and children are released without callbacks here: the lifecycle hooks ran in Teardown.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->_parent != nullptr) o = o->_parent;
  return *o;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive(_parent == nullptr || _parent->_activeInHierarchy);
}

void SceneObject::RefreshActive(bool parentActive) {
  const bool now = _activeSelf && parentActive;
  // The subtree depends on this object only through this value, so an unchanged one ends the walk.
  // An object switched off itself stays off when its parent is activated, and its children are not
  // visited.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  SceneManager& m = _scene->Manager();
  // Index loops: a hook may add components or children, which then wake on their own.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (c->_destroyed) continue;
    if (now) {
      if (!c->_awoken) {
        // In a build, waking here would run Awake before the builder has finished setting fields.
        if (!m.Building()) m.Wake(*c);
      } else {
        m.Enable(*c);
      }
    } else {
      m.Disable(*c);
    }
  }
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(now);
}

void SceneObject::SetSceneRecursive(Scene& scene) {
  _scene = &scene;
  for (auto& child : _children) child->SetSceneRecursive(scene);
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
  // The list is chosen by the current parent and scene, so callers detach before they change
  // either.
  auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  _scene->MarkDirty();
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == _parent || parent == this) return;
  if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
  // World values are read before the move, because they can depend on the parent chain that is
  // about to change.
  const Vec3 worldPos = _transform.Position();
  const float worldRot = _transform.Rotation();
  const Vec3 worldScale = _transform.LossyScale();

  std::unique_ptr<SceneObject> self = DetachFromOwner();
  _parent = parent;
  if (parent != nullptr) {
    if (&parent->GetScene() != _scene) SetSceneRecursive(parent->GetScene());
    parent->_children.push_back(std::move(self));
  } else {
    _scene->_roots.push_back(std::move(self));
  }
  _scene->MarkDirty();

  if (worldPositionStays) {
    _transform.SetPosition(worldPos);
    _transform.SetRotation(worldRot);
    const Vec3 ps = parent != nullptr ? parent->_transform.LossyScale() : Vec3{1, 1, 1};
    // Local scale is world scale over the parent's: 6 under a parent of 2 gives 3. Where the
    // parent's axis is 0 the world value is taken undivided.
    auto div = [](float a, float b) { return b != 0.0F ? a / b : a; };
    _transform.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // The own flag is unchanged, but the new parent may switch the effective state. This comes last
  // so that hooks see the final place and transform.
  RefreshActive(parent == nullptr || parent->_activeInHierarchy);
}

std::size_t SceneObject::SiblingIndex() const {
  const auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  const std::size_t from = SiblingIndex();
  // Too large an index means last place: 9 in a list of 3 becomes 2. The list holds at least this
  // object, so the subtraction cannot wrap.
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  std::unique_ptr<SceneObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index is the final position, counted after the removal: moving A of A, B, C to 2 leaves B,
  // C, and inserting at 2 gives B, C, A.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  _scene->MarkDirty();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = _parent; p != nullptr; p = p->_parent)
    if (p == &ancestor) return true;
  return false;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->_name != head) continue;
    if (slash == std::string_view::npos) return child.get();
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  c->_owner = this;
  Component* raw = c.get();
  _components.push_back(std::move(c));
  _scene->MarkDirty();
  // Runs at once with the owner set, even in a build or on an inactive object, and so before
  // Awake.
  raw->OnAttached();
  SceneManager& m = _scene->Manager();
  if (m.Building()) {
    // Queued whatever the active state, which WakePending tests when the scope closes.
    m._pendingWake.push_back(raw);
  } else if (_activeInHierarchy) {
    m.Wake(*raw);
  }
}

void SceneObject::MarkDestroyed() {
  // The whole subtree is marked at once, so updates skip it for the rest of the frame and the
  // flush can tell topmost objects from nested ones.
  _destroyed = true;
  for (auto& child : _children) child->MarkDestroyed();
}

void SceneObject::Destroy() {
  if (_destroyed) return;
  MarkDestroyed();
  _scene->Manager().QueueDestroy(*this);
}

}  // namespace platform
