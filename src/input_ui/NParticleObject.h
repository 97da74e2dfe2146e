#pragma once
// The pooled wrapper of one effect instance: idle it is stopped and hidden; taken from the pool it is
// shown and played, children included.

#include <string>

#include "input_ui/IPoolObject.h"
#include "platform/base/Math.h"

namespace platform {
class ParticleSystem;
}

namespace nuvo {

class NParticleObject : public IPoolObject {
 public:
  NParticleObject(platform::ParticleSystem& particle, std::string id);

  const std::string& ObjId() const override { return _id; }
  // Stores the pool and performs OnReleased.
  void InitPoolObject(NObjectPool& pool) override;
  // Shows the effect's object and plays it with its child effects; marks it playing.
  void OnActivated() override;
  // Stops the effect with its child effects, hides its object and clears the playing mark.
  void OnReleased() override;

  // The effect (or one of its child effects) is emitting or has live particles.
  bool IsPlaying() const;
  // Taken from the pool and not yet returned.
  bool MarkedPlaying() const { return _playing; }
  // World position of the effect.
  platform::Vec3 Position() const;
  void SetPosition(platform::Vec3 world);
  platform::ParticleSystem& Particle() const { return *_particle; }

 private:
  platform::ParticleSystem* _particle;
  std::string _id;
  NObjectPool* _pool = nullptr;
  bool _playing = false;
};

}  // namespace nuvo
