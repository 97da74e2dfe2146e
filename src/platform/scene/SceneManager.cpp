#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace platform {
namespace {
SceneManager* gActive = nullptr;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

SceneManager::SceneManager()
    : _persistent(std::make_unique<Scene>(*this, kPersistentSceneName, -1)), _previousActive(gActive) {
  gActive = this;
}

SceneManager::~SceneManager() {
  // The queued pointers are dropped because unloading both scenes tears down and frees their
  // targets anyway.
  _destroyObjects.clear();
  _destroyComponents.clear();
  if (_active) _active->Unload();
  _persistent->Unload();
  gActive = _previousActive;
}

SceneManager* SceneManager::Active() { return gActive; }

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
  // One registration can remove two entries: with (A, 0) and (B, 1) present, adding (A, 1) drops
  // both.
  std::erase_if(_entries, [&](const Entry& e) { return e.name == name || e.buildIndex == buildIndex; });
  _entries.push_back({std::move(name), buildIndex, std::move(builder)});
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
  for (const auto& e : _entries)
    if (e.name == name) return &e;
  return nullptr;
}

bool SceneManager::HasScene(std::string_view name) const { return FindEntry(name) != nullptr; }

std::optional<std::string> SceneManager::SceneNameAt(int buildIndex) const {
  for (const auto& e : _entries)
    if (e.buildIndex == buildIndex) return e.name;
  return std::nullopt;
}

std::vector<std::string> SceneManager::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& e : _entries) names.push_back(e.name);
  return names;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (FindEntry(name) == nullptr) {
    Log::Error("no scene named '{}'", name);
    return false;
  }
  _pendingLoad = std::string(name);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const auto name = SceneNameAt(buildIndex);
  if (!name) {
    Log::Error("no scene at build index {}", buildIndex);
    return false;
  }
  _pendingLoad = *name;
  return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  const Entry* e = FindEntry(name);
  if (e == nullptr) {
    Log::Error("no scene named '{}'", name);
    return false;
  }
  _pendingLoad.reset();
  ApplyLoad(*e);
  return true;
}

void SceneManager::ApplyLoad(const Entry& entry) {
  const Entry copy = entry;  // the builder may register scenes, which would move the entry
  if (_active) {
    // Moved out first, so ActiveScene() is null while the old scene's hooks run. The old scene is
    // freed before the new one is built.
    std::unique_ptr<Scene> old = std::move(_active);
    old->Unload();
  }
  _active = std::make_unique<Scene>(*this, copy.name, copy.buildIndex);
  {
    BuildScope scope(*this);
    if (copy.builder) copy.builder(*_active);
  }
  OnSceneLoaded.Invoke(*_active);
}

void SceneManager::DontDestroyOnLoad(SceneObject& obj) {
  SceneObject& root = obj.Root();
  if (&root.GetScene() == _persistent.get()) return;
  // Detaching must come before the scene pointer changes, since it looks the root up in the list
  // of its current scene. The local pointer owns the object between the two lists.
  std::unique_ptr<SceneObject> owned = root.DetachFromOwner();
  owned->SetSceneRecursive(*_persistent);
  _persistent->_roots.push_back(std::move(owned));
  _persistent->MarkDirty();
}

void SceneManager::Update(float dt) {
  _persistent->Update(dt);
  if (_active) _active->Update(dt);
  ++_frameCount;
}

void SceneManager::EndFrame() {
  FlushDestroyed();
  if (_pendingLoad) {
    // The request is copied and cleared before the load, so a LoadScene call made by a hook or
    // builder during it stays pending for the next EndFrame.
    const std::string name = *_pendingLoad;
    _pendingLoad.reset();
    if (const Entry* e = FindEntry(name)) ApplyLoad(*e);
  }
}

SceneManager::BuildScope::~BuildScope() {
  // Scopes nest by count: a drop from 2 to 1 wakes nothing, a drop from 1 to 0 wakes the batch.
  if (--_m._buildDepth == 0) _m.WakePending();
}

void SceneManager::WakePending() {
  // Take this build's batch first: an Awake that builds more opens its own scope, whose batch then
  // wakes when that scope closes, inside the Awake, as a nested build should.
  std::vector<Component*> batch;
  batch.swap(_pendingWake);
  for (Component* c : batch) {
    // An earlier Awake in the batch may have woken or destroyed a later component. Those under
    // inactive objects are passed over and wake in RefreshActive when first activated.
    if (!c->_awoken && !c->_destroyed && c->Owner().ActiveInHierarchy()) Wake(*c);
  }
}

void SceneManager::Wake(Component& c) {
  // Set before the hook, so an Awake that switches its object off and on again does not get a
  // second Awake.
  c._awoken = true;
  c.Awake();
  // Tested after Awake because the hook may have disabled, destroyed or deactivated the component.
  if (c._enabled && !c._destroyed && c.Owner().ActiveInHierarchy()) Enable(c);
}

void SceneManager::Enable(Component& c) {
  // The live flag pairs the hooks: OnEnable does not repeat until Disable has cleared it. Both
  // methods flip it before their hook, so a nested call sees the new state.
  if (!c._awoken || c._live || !c._enabled) return;
  c._live = true;
  c.OnEnable();
}

void SceneManager::Disable(Component& c) {
  if (!c._live) return;
  c._live = false;
  c.OnDisable();
}

void SceneManager::QueueDestroy(SceneObject& obj) { _destroyObjects.push_back(&obj); }
void SceneManager::QueueDestroy(Component& c) { _destroyComponents.push_back(&c); }

void SceneManager::Teardown(SceneObject& obj) {
  for (std::size_t i = obj._children.size(); i-- > 0;) Teardown(*obj._children[i]);
  for (auto& c : obj._components) Disable(*c);
  // A second pass, so that all components of the object have had OnDisable before the first
  // OnDestroy. One that never woke gets neither.
  for (auto& c : obj._components) {
    if (c->_awoken) c->OnDestroy();
  }
}

void SceneManager::FlushDestroyed() {
  // Hooks run here may destroy more; go on until nothing is left.
  while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
    std::vector<Component*> comps;
    // Swapping the batch out leaves the queue free for requests made by the hooks, which the outer
    // loop then picks up.
    comps.swap(_destroyComponents);
    for (Component* c : comps) {
      if (c->Owner().IsDestroyed()) continue;  // leaves with its object below
      Disable(*c);
      if (c->_awoken) c->OnDestroy();
      SceneObject& owner = c->Owner();
      // The scene's update list still holds this pointer, so it has to be rebuilt before the next
      // update.
      owner.GetScene().MarkDirty();
      std::erase_if(owner._components, [c](const auto& p) { return p.get() == c; });
    }
    // Only the topmost destroyed objects are removed; their subtrees go with them. Decide that
    // before anything is freed.
    std::vector<SceneObject*> tops;
    tops.swap(_destroyObjects);
    // If a child is destroyed and then its parent in the same frame, both are queued. The child is
    // dropped here, since freeing the parent frees it too.
    std::erase_if(tops, [](SceneObject* o) { return o->Parent() != nullptr && o->Parent()->IsDestroyed(); });
    // Hooks run for all the objects before any is freed, so one may still reach another.
    for (SceneObject* o : tops) Teardown(*o);
    for (SceneObject* o : tops) o->DetachFromOwner();  // the returned owner frees the subtree
  }
}

}  // namespace platform
