/*
 * Ties one particle effect's visibility and playback to its comings and goings in a pool.
 */
#include "input_ui/NParticleObject.h"

#include <utility>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

NParticleObject::NParticleObject(platform::ParticleSystem& particle, std::string id)
    : _particle(&particle), _id(std::move(id)) {}

void NParticleObject::InitPoolObject(NObjectPool& pool) {
  _pool = &pool;
  // Brings the effect to its idle state on entry, even if it was visible or playing before.
  OnReleased();
}

void NParticleObject::OnActivated() {
  _particle->Owner().SetActive(true);
  _particle->Play(true);
  _playing = true;
}

void NParticleObject::OnReleased() {
  _particle->Stop(true);
  _particle->Owner().SetActive(false);
  _playing = false;
}

// Asks the effect itself, so this can turn false while MarkedPlaying stays true until the release.
bool NParticleObject::IsPlaying() const { return _particle->IsPlaying(true); }

platform::Vec3 NParticleObject::Position() const { return _particle->GetTransform().Position(); }

void NParticleObject::SetPosition(platform::Vec3 world) { _particle->GetTransform().SetPosition(world); }

}  // namespace nuvo
