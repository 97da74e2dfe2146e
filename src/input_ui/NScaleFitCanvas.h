#pragma once
// Gives a 2D scene root the scale the UI canvas computed for the screen: when the component wakes
// (after its scene or template was built, so both references are set), it copies canvasObject's local
// scale onto rootObject. A canvas on canvasObject is laid out first, so the scale is the current
// screen's. It does nothing afterwards.

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace nuvo {

class NScaleFitCanvas : public platform::Component {
 public:
  // The object whose scale is copied (editor-set); nothing happens without it.
  platform::SceneObject* canvasObject = nullptr;
  // The object that takes the scale (editor-set).
  platform::SceneObject* rootObject = nullptr;

 protected:
  void Awake() override;
};

}  // namespace nuvo
