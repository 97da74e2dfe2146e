#include "content/ui/Screen.h"

#include <utility>

#include "kitchen/game/TFYCameraFitter.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

platform::Camera& AddSceneCamera(platform::Scene& scene, float halfHeight, platform::Color background,
                                 float safeWidth) {
  platform::SceneObject& obj = scene.CreateObject("Main Camera");
  obj.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
  auto& camera = obj.AddComponent<platform::Camera>();
  camera.orthographicSize = halfHeight;
  camera.backgroundColor = background;
  if (safeWidth > 0.0F) {
    auto& fitter = obj.AddComponent<tolu::kitchen::mirel::TFYCameraFitter>();
    fitter.refWidth = safeWidth;
    fitter.minOrthoSize = halfHeight;
  }
  return camera;
}

platform::Canvas& AddCanvas(platform::Scene& scene, platform::Camera& camera) {
  platform::SceneObject& obj = scene.CreateObject("Canvas");
  auto& canvas = obj.AddComponent<platform::Canvas>();
  canvas.renderCamera = &camera;
  canvas.referenceResolution = kReference;
  canvas.matchWidthOrHeight = 1.0F;  // the height sets the scale: wider screens show more of the sides
  // The rectangle must exist before anything is placed in it (see Canvas).
  canvas.GetRectTransform().SetSizeDelta(kReference);
  return canvas;
}

platform::Canvas& AddScreenCanvas(platform::SceneObject& parent, std::string name, int order) {
  platform::SceneObject& view = parent.GetScene().CreateObject(std::move(name), &parent);
  auto& canvas = view.AddComponent<platform::Canvas>();
  canvas.referenceResolution = kReference;
  canvas.matchWidthOrHeight = 1.0F;
  canvas.sortingOrder = order;
  canvas.GetRectTransform().SetSizeDelta(kReference);
  return canvas;
}

}  // namespace content::ui
