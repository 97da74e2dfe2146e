#pragma once
// The scene registry and the running scenes. Scenes are registered by name and build index with a
// builder; a load is applied at the end of the frame; objects marked to survive loads live in a
// persistent scene that is updated before the active one. The scene-loaded notice is raised once the
// new scene's objects exist and have woken, before any of them starts.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Scene.h"

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  SceneManager();  // becomes the active manager; the previous one is restored when this one dies
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The manager of the running game (the newest one alive).
  static SceneManager* Active();

  // Registers a scene. A second registration of a name or index replaces the first.
  void Register(std::string name, int buildIndex, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::optional<std::string> SceneNameAt(int buildIndex) const;
  std::vector<std::string> SceneNames() const;  // in build-index order

  // Requests a scene switch at the end of the frame; false (and nothing requested) for an unknown scene.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Switches at once; for start-up, outside any frame.
  bool LoadSceneNow(std::string_view name);
  bool LoadPending() const { return _pendingLoad.has_value(); }

  Scene* ActiveScene() const { return _active.get(); }
  Scene& PersistentScene() const { return *_persistent; }
  // Moves obj's root object into the persistent scene, so that it survives scene loads.
  void DontDestroyOnLoad(SceneObject& obj);

  // Raised after a scene was loaded, with the new scene.
  Event<Scene&> OnSceneLoaded;

  // One frame's scene work: the persistent scene's components, then the active scene's, in
  // hierarchy order. dt in seconds.
  void Update(float dt);
  // After the updates: removes destroyed objects and components, then applies a requested load.
  void EndFrame();
  std::uint64_t FrameCount() const { return _frameCount; }

  // While a build scope is open, new components wait to wake until the outermost scope closes, so a
  // builder can set their fields first. Scene and template builds open one.
  class BuildScope {
   public:
    explicit BuildScope(SceneManager& m) : _m(m) { ++_m._buildDepth; }
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    SceneManager& _m;
  };
  bool Building() const { return _buildDepth > 0; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class Scene;

  struct Entry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  const Entry* FindEntry(std::string_view name) const;
  void ApplyLoad(const Entry& entry);
  void FlushDestroyed();
  void WakePending();

  // Lifecycle plumbing used by objects and components.
  void Wake(Component& c);               // Awake, then OnEnable when enabled
  void Enable(Component& c);             // OnEnable when awake and not live yet
  void Disable(Component& c);            // OnDisable when live
  void QueueDestroy(SceneObject& obj);
  void QueueDestroy(Component& c);
  void Teardown(SceneObject& obj);       // OnDisable and OnDestroy for the subtree, children first

  std::vector<Entry> _entries;
  std::unique_ptr<Scene> _persistent;
  std::unique_ptr<Scene> _active;
  std::optional<std::string> _pendingLoad;
  std::vector<Component*> _pendingWake;
  std::vector<SceneObject*> _destroyObjects;
  std::vector<Component*> _destroyComponents;
  int _buildDepth = 0;
  std::uint64_t _frameCount = 0;
  SceneManager* _previousActive = nullptr;
};

}  // namespace platform
