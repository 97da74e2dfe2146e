#pragma once
// What makes the Sandbox scene move: the play button (pressed look, a pulse and a particle burst on
// every tap inside it), the waving star's flip-book, and the bun that follows the finger. The scene
// data wires every reference and value; the scene's starter initialises it once, which is when the
// button and the bun start taking pointers and the opening burst fires, so the first frames already
// show one.

#include <memory>
#include <optional>
#include <vector>

#include "core/ISceneStarter.h"
#include "input_ui/AnimData.h"
#include "input_ui/CAnimations.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "tween/ToluPulser.h"

namespace platform {
class Camera;
class Image;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
}  // namespace platform

namespace nuvo {
class NDraggable;
class NTappableUI;
}  // namespace nuvo

namespace content {

class SandboxController : public platform::Component, public nuvo::ISceneController {
 public:
  // The camera that draws the scene; pointer positions are read through it.
  platform::Camera* camera = nullptr;

  // The play button, its picture, the two looks of that picture, and the icon on its face.
  nuvo::NTappableUI* button = nullptr;
  platform::Image* buttonImage = nullptr;
  platform::SpritePtr buttonSprite;
  platform::SpritePtr buttonPressedSprite;
  platform::RectTransform* icon = nullptr;
  // The icon's anchored position on the raised face and on the pressed one, canvas units.
  platform::Vec2 iconPosition;
  platform::Vec2 iconPressedPosition;
  // The button's local scale while held and after release.
  float pressedScale = 0.95F;
  float releasedScale = 1.0F;

  // The burst fired from the button's world position (its object moves there; the particle systems
  // at and below it fire together), and how many particles each of them emits per tap.
  platform::ParticleSystem* burst = nullptr;
  int burstCount = 18;

  // The flip-book's sprite and its animation (played from the start, its id used to play it).
  platform::SpriteRenderer* star = nullptr;
  nuvo::AnimData starAnim;

  // The bun the finger drags, and its local scale while held.
  nuvo::NDraggable* bun = nullptr;
  float heldScale = 1.08F;

  // Enables the button and the bun, starts the star and fires the opening burst.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;

  // Emits one burst at the button's world position.
  void FireBurst();
  // Taps that ended inside the button since the scene started.
  int TapCount() const { return _taps; }
  // The flip-book; nullptr before InitSceneController.
  const nuvo::CAnimations* StarAnimations() const { return _starAnims.get(); }

 protected:
  // Steps the pulse and the flip-book by dt seconds.
  void Update(float dt) override;

 private:
  void WireButton();
  void WireBun();
  void ShowPressed(bool pressed);
  // The bun's world position for a finger position, kept inside the camera's view so it can never
  // be dropped out of reach.
  platform::Vec2 KeepInView(platform::Vec2 position) const;

  std::optional<tolu::ToluPulser> _pulser;
  std::unique_ptr<nuvo::CAnimations> _starAnims;
  std::vector<platform::ScopedConnection> _connections;
  platform::Vec3 _bunRestScale{1.0F, 1.0F, 1.0F};
  int _taps = 0;
};

}  // namespace content
