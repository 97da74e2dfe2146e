#pragma once
// An orthographic 2D camera. Its view is a rectangle of world units centred on the camera's world
// position: 2 * orthographicSize high and Aspect() times as wide. The camera looks straight along z;
// its rotation and scale do not turn or zoom the view.
//
// Screen points are pixels of the window with the origin at the bottom-left corner and y up (the
// backend turns the window system's top-left, y-down pointer positions into these). A screen point's z
// is the distance in front of the camera: ScreenToWorldPoint gives world z = camera z + z.
// Viewport points are the same place normalised over the camera's pixel rectangle: (0, 0) bottom-left,
// (1, 1) top-right.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera : public Component {
 public:
  ~Camera() override;

  // Half the view's height, world units.
  float orthographicSize = 5.0F;
  // What the renderer clears the camera's pixels with.
  Color backgroundColor{0.0F, 0.0F, 0.0F, 1.0F};
  // The part of the screen the camera draws to, normalised (x, y from the bottom-left).
  Rect viewportRect{0.0F, 0.0F, 1.0F, 1.0F};

  // The camera registered as main when it is enabled and active; otherwise the first enabled camera
  // on an active object of the active scene (hierarchy order), then of the persistent scene; nullptr when none.
  static Camera* Main();
  // Makes camera the main one (nullptr: back to the first enabled camera). Forgotten when that camera dies.
  static void SetMain(Camera* camera);

  // The pixels it draws to, from viewportRect and the current screen size.
  Rect PixelRect() const;
  // Sets viewportRect so that the camera draws to these pixels at the current screen size.
  void SetPixelRect(Rect pixels);
  // Width over height of PixelRect().
  float Aspect() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  // Width and height of the view, world units: (2 * orthographicSize * Aspect(), 2 * orthographicSize).
  Vec2 ViewSize() const;
  // The view rectangle in world units.
  Rect ViewRect() const;
  // The view as a box centred on the camera: half extents (orthographicSize * Aspect(), orthographicSize, 0).
  Bounds ViewBounds() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
};

}  // namespace platform
