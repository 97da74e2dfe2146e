/*
 * Turns a component's enable switch and destroy request into work for the manager of its owner's
 * scene. The flags change at once; OnEnable and OnDisable follow in the same call, while removal
 * waits in the manager's queue.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
  return _enabled && _awoken && !_destroyed && _owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SceneManager& m = _owner->GetScene().Manager();
  // Before Awake or under an inactive object only the flag is kept; Wake and Enable read it later.
  if (!_awoken || !_owner->ActiveInHierarchy()) return;
  if (enabled) {
    m.Enable(*this);
  } else {
    m.Disable(*this);
  }
}

void Component::Destroy() {
  if (_destroyed || _owner->IsDestroyed()) return;  // a destroyed object takes its components along
  _destroyed = true;
  _owner->GetScene().Manager().QueueDestroy(*this);
}

}  // namespace platform
