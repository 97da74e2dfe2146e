#pragma once
// A behaviour attached to a scene object. The scene calls, in this order:
//   Awake      once, when the object is first active in the hierarchy after it was built (a scene or
//              template build finishes first, so fields set by the builder are in place);
//   OnEnable   each time the component becomes enabled and active in the hierarchy;
//   Start      once, before its first Update;
//   Update(dt) every frame while enabled and active in the hierarchy; dt is the frame's duration in
//              seconds, and it is the only clock a component may step its timers with, so that a
//              paused owner freezes what it owns and headless runs stay repeatable;
//   OnDisable  when it stops being enabled or active, and before it is destroyed;
//   OnDestroy  once, when it leaves (after the frame's updates, or when its scene unloads).

#include <string>

namespace platform {

class SceneObject;
class Transform;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, awake and its object active in the hierarchy: what Update requires.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return _destroyed; }

  // Marks this component for removal after the frame's updates.
  void Destroy();

 protected:
  virtual void OnAttached() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class SceneManager;

  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;  // OnEnable called and OnDisable not yet
  bool _started = false;
  bool _destroyed = false;
};

}  // namespace platform
