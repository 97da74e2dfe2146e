/*
 * Copies one object's local scale to another on waking, provided both are set; a Canvas component
 * on the source is optional.
 */
#include "input_ui/NScaleFitCanvas.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace nuvo {

void NScaleFitCanvas::Awake() {
  if (canvasObject == nullptr || rootObject == nullptr) return;
  if (auto* canvas = canvasObject->GetComponent<platform::Canvas>()) canvas->Refresh();
  rootObject->GetTransform().SetLocalScale(canvasObject->GetTransform().LocalScale());
}

}  // namespace nuvo
