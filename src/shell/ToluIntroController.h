#pragma once
// The splash: after half a second the jingle plays and two pieces of the studio's emblem swing up
// into place one after the other, each along a short arc while fading in; a second later the game
// moves on to the scene of build index nextSceneIdx through the engine's scene loader, so the splash
// fades out behind its overlay and the next scene is first seen already built as the overlay fades
// away (directly, a plain cut, when there is no loader).

#include <functional>
#include <optional>

#include "core/ObservableTimer.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class AudioSource;
class SpriteRenderer;
}  // namespace platform

namespace tolu {

class ToluIntroController : public platform::Component {
 public:
  platform::AudioSource* audioSource = nullptr;
  int nextSceneIdx = 1;
  // The emblem (not animated) and the two pieces that swing in.
  platform::SpriteRenderer* srLogo = nullptr;
  platform::SpriteRenderer* srTolu = nullptr;
  platform::SpriteRenderer* srGames = nullptr;

  void LoadNextScene();

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Wait(float seconds, std::function<void()> then);
  // Shows sprite from 1 unit below its place, along the arc bent by offsetX, fading in over 0.5 s.
  void ShowAlongArc(platform::SpriteRenderer& sprite, float offsetX, std::function<void()> then);

  std::optional<nuvo::ObservableTimer> _timer;
  std::function<void()> _afterTimer;
  std::optional<nuvo::InterpolationFloat> _pulser;
  std::function<void()> _afterPulser;
  bool _pulserDone = false;
};

}  // namespace tolu
