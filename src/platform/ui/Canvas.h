#pragma once
// The root of a UI: lays its RectTransform out at the screen's size in canvas units and places itself
// in the world so that its rectangle exactly covers its camera's view. A canvas unit is scaled to the
// screen from a reference resolution: the scale factor (screen pixels per canvas unit) is
// 2^lerp(log2(pixels wide / reference width), log2(pixels high / reference height), matchWidthOrHeight),
// so 0 keeps the reference width, 1 the reference height. The canvas object's world position is the
// camera's (its own z kept), its world scale is world units per canvas unit, its rotation 0, and its
// RectTransform is centred (anchors and pivot at (0.5, 0.5)); so every UI element has a real world
// position. Without a camera (no renderCamera and no main camera) world units are screen pixels and
// the canvas is centred on the screen.
//
// The layout follows the screen and the camera: it is recomputed when the canvas wakes, when it is
// enabled, every frame, and whenever Refresh() is called (a renderer calls it before drawing, and code
// that changed the screen size and reads the layout at once). A canvas below another canvas is a
// nested one: it draws with its own sortingOrder but lays nothing out.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  // The camera that draws the canvas; nullptr: the main camera.
  Camera* renderCamera = nullptr;
  // The screen size the UI was laid out for, in canvas units.
  Vec2 referenceResolution{1920.0F, 1080.0F};
  // 0: scale by width, 1: by height, between: a blend in log space.
  float matchWidthOrHeight = 0.5F;
  // Among canvases, lower draws first.
  int sortingOrder = 0;

  // Lays the canvas out for the current screen and camera; true when its size or placement changed.
  bool Refresh();

  // The camera in use: renderCamera, else Camera::Main(); nullptr when there is none.
  Camera* EffectiveCamera() const;
  // Screen pixels per canvas unit, for the current screen.
  float ScaleFactor() const;
  // The canvas rectangle's size in canvas units: the camera's pixels (or the screen) over ScaleFactor().
  Vec2 Size() const;
  // World units per canvas unit.
  float WorldUnitsPerCanvasUnit() const;
  // True when no canvas stands above this one.
  bool IsRootCanvas() const;
  // The canvas's RectTransform (added when missing).
  RectTransform& GetRectTransform() const;

  // The root canvas obj belongs to (the highest canvas at or above it); nullptr when none.
  static Canvas* RootOf(const SceneObject& obj);

 protected:
  // The layout rectangle exists from the start, so children placed while the scene is still being
  // built are anchored in it rather than in nothing.
  void OnAttached() override { Refresh(); }
  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void Update(float /*dt*/) override { Refresh(); }

 private:
  // The pixels the canvas covers: the camera's, or the whole screen.
  platform::Rect TargetPixels() const;
};

}  // namespace platform
