#pragma once
// A particle effect built in code: it emits particles in bursts at the start of each emission cycle
// and at a rate during it, moves them by their speed and gravity, and fades and sizes them over their
// life. Stepped by its own Update(dt) (seconds) while enabled and active; every random start value
// comes from platform::Random. The particle store is allocated once for maxParticles, so a running
// effect allocates nothing; emission past that count is dropped.
//
// Each step first ages the live particles (a particle dies once its age reaches its lifetime) and
// moves them, then emits: a burst emitted in a step is drawn at age 0 after it.
// Hiding the object (disabling it) stops the effect and clears its particles.

#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/particles/ParticleDrawData.h"
#include "platform/particles/RandomRange.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {

// Where live particles are kept: Local moves them with the object, World leaves them where they were emitted.
enum class SimulationSpace { Local = 0, World = 1 };

struct Particle {
  Vec3 position;          // in the simulation space
  Vec2 velocity;          // units per second, in the simulation space
  float age = 0.0F;       // seconds since it was emitted
  float lifetime = 1.0F;  // seconds it lives
  float startSize = 1.0F; // world units at birth (see sprite)
  float rotation = 0.0F;  // degrees
  float rotationSpeed = 0.0F;  // degrees per second

  float NormalizedAge() const { return lifetime > 0.0F ? age / lifetime : 1.0F; }
};

class ParticleSystem : public Component, public IWorldDrawable {
 public:
  // Seconds of one emission cycle.
  float duration = 1.0F;
  // Start a new cycle when one ends; otherwise emission stops after one cycle.
  bool loop = false;
  // Play when the object becomes active.
  bool playOnAwake = false;
  // The most particles alive at once; the store is sized to it.
  int maxParticles = 50;
  // Particles emitted at the start of every cycle.
  int burstCount = 0;
  // Particles emitted per second during a cycle.
  float rateOverTime = 0.0F;

  // Seconds each particle lives.
  RandomRange startLifetime{1.0F};
  // World units per second along the emission direction.
  RandomRange startSpeed{1.0F};
  // Emission direction, degrees counter-clockwise from +x in the simulation space (90 is up).
  float direction = 90.0F;
  // Full width of the cone around direction, degrees; each particle takes a uniform angle in it.
  float coneAngle = 0.0F;
  // Particles start at a uniform point of a disc of this radius about the object (world units).
  float emitRadius = 0.0F;
  // Downward acceleration, world units per second squared (world down in either space).
  float gravity = 0.0F;

  // A particle's size at birth, world units (see sprite).
  RandomRange startSize{0.1F};
  // The side at death as a multiple of the start size; linear over the life.
  float endSizeScale = 1.0F;
  // Tint at birth and at death, alpha included; linear over the life.
  Color startColor = Color::White();
  Color endColor = Color::White();
  // Degrees at birth, and degrees per second.
  RandomRange startRotation{0.0F};
  RandomRange rotationSpeed{0.0F};

  // Every particle's picture, its larger side as long as the particle's size and its proportions
  // kept; without one the particles are squares filled with their colour.
  SpritePtr sprite;
  int sortingLayer = SortingLayers::kDefault;
  int sortingOrder = 0;
  SimulationSpace simulationSpace = SimulationSpace::Local;

  // Starts a new emission cycle (live particles stay); nothing when already emitting. withChildren
  // also plays the particle systems below this object (the first one of each object).
  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lives.
  void Stop(bool withChildren = true);
  // Removes every live particle at once (emission goes on).
  void Clear(bool withChildren = true);
  // Emitting, or any particle alive (with withChildren, of this system or any below it).
  bool IsPlaying(bool withChildren = true) const;
  bool IsEmitting() const { return _emitting; }
  int ParticleCount() const { return _count; }
  // Emits count particles now, as many as the store has room for.
  void Emit(int count);
  // One step of dt seconds: what Update does.
  void Simulate(float dt);

  // The live particles, oldest first.
  std::span<const Particle> Particles() const { return {_particles.data(), static_cast<std::size_t>(_count)}; }
  // A particle's size now (world units, before the object's scale in Local space).
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;
  // The particle's centre in world units.
  Vec3 WorldPosition(const Particle& p) const;
  // The quads to draw this frame, refreshed by this call; allocation-free.
  ParticleDrawData DrawData() const;

  // Drawn among the world sprites by sortingLayer, sortingOrder and hierarchy order.
  int DrawSortingLayer() const override { return sortingLayer; }
  int DrawSortingOrder() const override { return sortingOrder; }
  // The live particles as textured quads, oldest first.
  void Draw(RenderContext& context) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void Reserve();
  void EmitOne();

  std::vector<Particle> _particles;  // sized to maxParticles; the first _count are alive
  mutable std::vector<ParticleQuad> _quads;
  int _count = 0;
  bool _emitting = false;
  bool _burstDue = false;
  float _cycleTime = 0.0F;
  float _rateCredit = 0.0F;  // particles owed by the rate, fractional
};

}  // namespace platform
