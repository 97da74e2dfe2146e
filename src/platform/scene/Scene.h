#pragma once
// A loaded scene: its name and build index, and the root objects it owns. Its components are updated
// in hierarchy order (depth first, components of an object in the order added, then its children).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

class SceneManager;

class Scene {
 public:
  Scene(SceneManager& manager, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  SceneManager& Manager() const { return _manager; }

  // A new, empty, active object: a root of this scene, or a child of parent (which must be in it).
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

  std::size_t RootCount() const { return _roots.size(); }
  SceneObject* GetRoot(std::size_t index) const { return index < _roots.size() ? _roots[index].get() : nullptr; }
  // An object by a "/"-separated path of names from a root ("Canvas/Panel"); nullptr when absent.
  SceneObject* Find(std::string_view path) const;
  // How many objects the scene holds, all depths.
  std::size_t ObjectCount() const;

 private:
  friend class SceneObject;
  friend class SceneManager;

  void Update(float dt);
  void MarkDirty() { _dirty = true; }
  void RebuildUpdateList();
  static void Collect(const SceneObject& o, std::vector<Component*>& out);
  void Unload();

  SceneManager& _manager;
  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<Component*> _updateList;  // hierarchy order; rebuilt before an update after any change
  bool _dirty = true;
};

}  // namespace platform
