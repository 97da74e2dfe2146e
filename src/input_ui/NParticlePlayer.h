#pragma once
// A scene controller that plays pooled effects at a screen or world position and, given a touch
// surface, draws a trail effect under a moving finger: every move the surface reports plays
// swipeParticleId at the touch's screen position.

#include <string>
#include <string_view>

#include "core/ISceneStarter.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace nuvo {

class NParticlePool;
class NTouchSurface;

class NParticlePlayer : public platform::Component, public ISceneController {
 public:
  // The camera that maps screen points to the world (scene data); the main camera when unset.
  platform::Camera* renderCamera = nullptr;
  // The surface whose moving touches draw the trail (scene data); no trail when unset.
  NTouchSurface* touchSurface = nullptr;
  // The pool id of the trail effect (scene data).
  std::string swipeParticleId;

  // Waits for every controller, then finds the scene's NParticlePool and listens to the surface.
  void InitSceneController(ISceneStarter& sceneStarter) override;

  // Plays particleId at a screen point (pixels, origin bottom-left), taken to the world at screen depth 0.
  void PlayParticle(std::string_view particleId, platform::Vec2 screenPos);
  // Plays particleId at a world position (ParticlePool's Activate). Nothing for an empty id or without a pool.
  void PlayParticle(std::string_view particleId, platform::Vec3 worldPos);

  // The scene's pool, found once the controllers are initialised; nullptr before or without one.
  NParticlePool* ParticlePool() const { return _particlePool; }

 private:
  NParticlePool* _particlePool = nullptr;
  platform::ScopedConnection _onSceneStarted;
  platform::ScopedConnection _onMovingTouch;
};

}  // namespace nuvo
