#pragma once

#include <cstddef>

#include "platform/base/Event.h"

namespace nuvo {

class NEngine;
class ISceneStarter;

// The scene-started callback: raised once per scene, after every controller was initialised.
using StartSceneController = platform::Event<ISceneStarter&>;

// A scene service: initialised once per scene load by the scene's starter.
class ISceneController {
 public:
  virtual ~ISceneController() = default;
  virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
};

// What a scene's controllers reach through their starter: the engine, each other, and the
// scene-started callback.
class ISceneStarter {
 public:
  virtual ~ISceneStarter() = default;
  virtual NEngine* Engine() const = 0;
  virtual StartSceneController& OnStartSceneController() = 0;

  // The first controller, in the order they were added, that is a T (a class or an interface);
  // nullptr when none. assertIfNull states that the caller expects one.
  template <class T>
  T* GetController(bool assertIfNull = true) const {
    (void)assertIfNull;
    for (std::size_t i = 0; i < ControllerCount(); ++i)
      if (auto* t = dynamic_cast<T*>(ControllerAt(i))) return t;
    return nullptr;
  }

  virtual std::size_t ControllerCount() const = 0;
  virtual ISceneController* ControllerAt(std::size_t index) const = 0;
};

}  // namespace nuvo
