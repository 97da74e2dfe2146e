#pragma once
// Keeps a backdrop sprite covering its camera's whole view on every screen shape: the sprite's pivot
// is put on the camera and the sprite scaled uniformly by the larger of (view width / sprite width)
// and (view height / sprite height), so one side fits exactly, the other overflows, and no edge of
// the picture ever shows. Backdrop art keeps what matters inside the part that every aspect from 4:3
// to 21:9 shows. Children of the backdrop are things placed on the art (a figure standing on a
// shelf): their places follow the art as it grows, while their own size stays as built (their local
// scale is kept at the inverse of the backdrop's). Refitted when it wakes and every frame, as the
// window may change shape.

#include "platform/scene/Component.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace content {

class BackgroundCover : public platform::Component {
 public:
  // The camera whose view is covered (editor-set); nullptr: the main camera.
  platform::Camera* camera = nullptr;

  // Scales and places the object's sprite to cover the view; nothing without a sprite or a camera.
  void Fit();

 protected:
  void Awake() override { Fit(); }
  void Update(float /*dt*/) override { Fit(); }
};

}  // namespace content
