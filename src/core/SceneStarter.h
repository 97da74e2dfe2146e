#pragma once
// The per-scene counterpart of the engine. At its first update step, once every object of the scene
// exists, it finds the controllers of the listed objects, initialises each once in list order
// (handing it this starter), then raises the scene-started callback once.

#include <vector>

#include "core/ISceneStarter.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace nuvo {

class SceneStarter : public platform::Component, public ISceneStarter {
 public:
  // The objects whose controller components this scene uses, in initialisation order.
  std::vector<platform::SceneObject*> m_sceneControllerObjs;

  NEngine* Engine() const override { return _engine; }
  StartSceneController& OnStartSceneController() override { return _onStartSceneController; }
  std::size_t ControllerCount() const override { return _controllers.size(); }
  ISceneController* ControllerAt(std::size_t index) const override {
    return index < _controllers.size() ? _controllers[index] : nullptr;
  }
  // Whether the controllers were initialised and the scene-started callback raised.
  bool HasStarted() const { return _started; }

 protected:
  void Start() override;

 private:
  NEngine* _engine = nullptr;
  std::vector<ISceneController*> _controllers;  // each once, in the order added
  StartSceneController _onStartSceneController;
  bool _started = false;
};

}  // namespace nuvo
