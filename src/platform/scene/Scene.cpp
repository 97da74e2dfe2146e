/*
 * Holds one scene's tree of objects and runs its components from a flat list gathered from that
 * tree. Changes to the tree set a dirty flag, and the next Update rebuilds the list before it runs
 * anything, so pointers to components freed at the end of a frame are not followed. Unload goes
 * root by root through the manager, which runs the closing hooks.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/SceneManager.h"

namespace platform {

Scene::Scene(SceneManager& manager, std::string name, int buildIndex)
    : _manager(manager), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(std::move(name), *this);
  SceneObject& ref = *obj;
  if (parent != nullptr) {
    ref._scene = &parent->GetScene();
    ref._parent = parent;
    // A new object's own flag is on, so its state in the hierarchy is simply the parent's.
    ref._activeInHierarchy = parent->ActiveInHierarchy();
    parent->_children.push_back(std::move(obj));
    parent->GetScene().MarkDirty();
  } else {
    _roots.push_back(std::move(obj));
    MarkDirty();
  }
  return ref;
}

SceneObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : _roots) {
    if (root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    // Names may repeat, so a root that lacks the rest of the path does not end the search: for
    // "A/B" a second root A is tried when the first has no B.
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {
std::size_t CountObjects(const SceneObject& o) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < o.ChildCount(); ++i) n += CountObjects(*o.GetChild(i));
  return n;
}
}  // namespace

std::size_t Scene::ObjectCount() const {
  std::size_t n = 0;
  for (const auto& root : _roots) n += CountObjects(*root);
  return n;
}

void Scene::RebuildUpdateList() {
  _updateList.clear();
  for (const auto& root : _roots) Collect(*root, _updateList);
  _dirty = false;
}

void Scene::Update(float dt) {
  if (_dirty) RebuildUpdateList();
  // The list is not touched during the loop: objects and components added now join it next frame;
  // destroyed ones are skipped and leave after the frame.
  const std::size_t count = _updateList.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = _updateList[i];
    if (!c->IsActiveAndEnabled() || c->Owner().IsDestroyed()) continue;
    if (!c->_started) {
      // Set before the call so that Start cannot run twice. Start may disable or destroy the
      // component, hence the second test before Update.
      c->_started = true;
      c->Start();
      if (!c->IsActiveAndEnabled() || c->Owner().IsDestroyed()) continue;
    }
    c->Update(dt);
  }
}

void Scene::Unload() {
  // Roots last-first so that later objects, which may refer to earlier ones, go first.
  while (!_roots.empty()) {
    SceneObject& root = *_roots.back();
    // Marking comes first so that Destroy calls made by the hooks on this tree return early and
    // queue no pointers to objects about to be freed.
    root.MarkDestroyed();
    _manager.Teardown(root);
    _roots.pop_back();
  }
  _updateList.clear();
}

void Scene::Collect(const SceneObject& o, std::vector<Component*>& out) {
  for (const auto& c : o._components) out.push_back(c.get());
  for (const auto& child : o._children) Collect(*child, out);
}

}  // namespace platform
