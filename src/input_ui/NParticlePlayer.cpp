/*
 * Passes requests for effects on to the scene's pool. Setup waits for the scene starter's event,
 * and until the pool is found both PlayParticle calls do nothing. The screen version converts its
 * point and hands over to the world version.
 */
#include "input_ui/NParticlePlayer.h"

#include "input_ui/Assert.h"
#include "input_ui/NParticlePool.h"
#include "input_ui/NTouchSurface.h"
#include "platform/render/Camera.h"

namespace nuvo {

void NParticlePlayer::InitSceneController(ISceneStarter& sceneStarter) {
  _onSceneStarted = sceneStarter.OnStartSceneController().Add([this](ISceneStarter& starter) {
    _particlePool = starter.GetController<NParticlePool>(true);
    Assert::Null(_particlePool, "NParticlePool");
    Assert::Null(touchSurface, "touchSurface");
    // Without a surface only the trail is lost: the pool is already stored, so direct PlayParticle
    // calls still work.
    if (_particlePool == nullptr || touchSurface == nullptr) return;
    _onMovingTouch = touchSurface->OnMovingTouch.Add(
        [this](const Touch& touch) { PlayParticle(swipeParticleId, touch.ScreenPos()); });
  });
}

void NParticlePlayer::PlayParticle(std::string_view particleId, platform::Vec2 screenPos) {
  if (particleId.empty() || _particlePool == nullptr) return;
  const platform::Camera* camera = renderCamera != nullptr ? renderCamera : platform::Camera::Main();
  // With neither renderCamera nor a main camera the point cannot be converted, so the request is
  // dropped.
  if (camera == nullptr) return;
  PlayParticle(particleId, camera->ScreenToWorldPoint(platform::Vec3(screenPos, 0.0F)));
}

void NParticlePlayer::PlayParticle(std::string_view particleId, platform::Vec3 worldPos) {
  if (particleId.empty() || _particlePool == nullptr) return;
  _particlePool->Activate(particleId, worldPos);
}

}  // namespace nuvo
