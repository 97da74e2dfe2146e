/*
 * Simulates a particle system and turns its live particles into quads. They fill the front of a
 * preallocated pool, the first _count entries, in the order they were emitted: EmitOne appends and
 * Simulate closes the gaps. Update runs Simulate, which moves the particles and then, while
 * _emitting is set, adds the burst and the steady rate. Draw takes the quads from DrawData and
 * passes them to the render context.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Random.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

// The first particle system of obj and of every object below it, inactive ones included; without
// allocating, as the pool asks every frame.
template <class F>
void ForEachBelow(const SceneObject& obj, const F& f) {
  if (auto* ps = obj.GetComponent<ParticleSystem>()) f(*ps);
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) ForEachBelow(*obj.GetChild(i), f);
}

}  // namespace

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

// Drops the live particles at once, unlike Stop, which lets them live out their time.
void ParticleSystem::OnDisable() {
  _emitting = false;
  _count = 0;
}

void ParticleSystem::Update(float dt) { Simulate(dt); }

// Play and Emit call this too, so a changed maxParticles takes effect there. Shrinking to 20 with
// 50 alive keeps the 20 oldest; a negative maximum counts as 0.
void ParticleSystem::Reserve() {
  const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
  if (_particles.size() == capacity) return;
  _particles.resize(capacity);
  _quads.reserve(capacity);
  _count = std::min(_count, static_cast<int>(capacity));
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    ForEachBelow(Owner(), [](ParticleSystem& ps) { ps.Play(false); });
    return;
  }
  // A system that is already emitting keeps its cycle. After Stop, Play starts a new cycle while
  // older particles stay alive.
  if (_emitting) return;
  Reserve();
  _emitting = true;
  _burstDue = true;
  _cycleTime = 0.0F;
  _rateCredit = 0.0F;
}

void ParticleSystem::Stop(bool withChildren) {
  if (withChildren) {
    ForEachBelow(Owner(), [](ParticleSystem& ps) { ps.Stop(false); });
    return;
  }
  _emitting = false;
}

// Leaves _emitting alone, so a playing system fills up again.
void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) {
    ForEachBelow(Owner(), [](ParticleSystem& ps) { ps.Clear(false); });
    return;
  }
  _count = 0;
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
  if (!withChildren) return _emitting || _count > 0;
  bool playing = false;
  ForEachBelow(Owner(), [&](ParticleSystem& ps) { playing = playing || ps.IsPlaying(false); });
  return playing;
}

void ParticleSystem::Emit(int count) {
  Reserve();
  // A full pool drops the rest: with 8 of 10 alive, Emit(5) adds 2.
  for (int i = 0; i < count && _count < static_cast<int>(_particles.size()); ++i) EmitOne();
}

// The caller must have made sure that _count is below the pool size.
void ParticleSystem::EmitOne() {
  Particle& p = _particles[static_cast<std::size_t>(_count++)];
  p.age = 0.0F;
  p.lifetime = startLifetime.Draw();
  p.startSize = startSize.Draw();
  p.rotation = startRotation.Draw();
  p.rotationSpeed = rotationSpeed.Draw();
  Vec2 offset;
  if (emitRadius > 0.0F) {
    // Uniform over the disc: the radius goes with the square root of a uniform draw.
    const float r = emitRadius * std::sqrt(Random::Value());
    offset = FromAngle(Random::Range(0.0F, 360.0F)) * r;
  }
  float angle = direction;
  // coneAngle is the full opening: 30 spreads from 15 degrees below direction to 15 above.
  if (coneAngle > 0.0F) angle += Random::Range(-coneAngle / 2.0F, coneAngle / 2.0F);
  const float speed = startSpeed.Draw();
  if (simulationSpace == SimulationSpace::Local) {
    p.position = Vec3(offset, 0.0F);
    p.velocity = FromAngle(angle) * speed;
  } else {
    // World particles take the object's position and rotation once, here, and do not follow it
    // afterwards. Local ones follow through the matrix in DrawData.
    const Transform& t = GetTransform();
    p.position = t.TransformPoint(Vec3(offset, 0.0F));
    p.velocity = FromAngle(angle + t.Rotation()) * speed;
  }
}

void ParticleSystem::Simulate(float dt) {
  // A bad step counts as no time, though a burst that is due still goes out.
  if (dt < 0.0F || !std::isfinite(dt)) dt = 0.0F;
  // Gravity pulls down the world; in Local space that is the world's down seen from the object.
  Vec2 pull{0.0F, -gravity};
  if (simulationSpace == SimulationSpace::Local && gravity != 0.0F)
    pull = GetTransform().WorldMatrix().Inverse().ApplyVector(pull);
  int alive = 0;
  for (int i = 0; i < _count; ++i) {
    Particle p = _particles[static_cast<std::size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += pull * dt;
    p.position = p.position + Vec3(p.velocity * dt, 0.0F);
    p.rotation += p.rotationSpeed * dt;
    // Survivors move down in order. alive never passes i, so no unread particle is overwritten.
    _particles[static_cast<std::size_t>(alive++)] = p;
  }
  _count = alive;

  // Emission follows the movement, so new particles keep age 0 and their starting place until the
  // next step.
  if (!_emitting) return;
  if (_burstDue) {
    _burstDue = false;
    Emit(burstCount);
  }
  // Carries the fraction between steps: rate 50 and a step of 0.03 give 1.5, so one particle is
  // emitted and 0.5 stays. Particles a full pool refuses are not owed later.
  _rateCredit += std::max(rateOverTime, 0.0F) * dt;
  if (_rateCredit >= 1.0F) {
    const float whole = std::floor(_rateCredit);
    _rateCredit -= whole;
    Emit(static_cast<int>(whole));
  }
  _cycleTime += dt;
  if (_cycleTime < duration) return;
  if (loop && duration > 0.0F) {
    // Keeps the overshoot: 2.1 with a duration of 2 goes on at 0.1. The burst goes out in the next
    // step, once even if this step spanned several cycles. A looping system without a positive
    // duration stops instead, which also avoids fmod by zero.
    _cycleTime = std::fmod(_cycleTime, duration);
    _burstDue = true;
  } else {
    _emitting = false;
  }
}

// Linear over the lifetime: startSize 2 and endSizeScale 0.5 give 1.5 at half age.
float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.NormalizedAge(), 0.0F, 1.0F);
  return p.startSize * (1.0F + (endSizeScale - 1.0F) * t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return Color::Lerp(startColor, endColor, std::clamp(p.NormalizedAge(), 0.0F, 1.0F));
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::Local ? GetTransform().TransformPoint(p.position) : p.position;
}

// The returned span points into _quads, which is reused, so it holds until the next call.
ParticleDrawData ParticleSystem::DrawData() const {
  _quads.clear();
  const bool local = simulationSpace == SimulationSpace::Local;
  const Affine2D world = GetTransform().WorldMatrix();
  // The sprite's proportions: its larger side is the particle's size.
  Vec2 shape{0.5F, 0.5F};
  if (sprite) {
    const Vec2 px = sprite->PixelSize();
    const float longer = std::max(px.x, px.y);
    // Half extents for size 1: a 64x32 sprite gives 0.5 and 0.25, so a particle of size 2 is drawn
    // 2 wide and 1 high.
    if (longer > 0.0F) shape = px / (2.0F * longer);
  }
  for (const Particle& p : Particles()) {
    const float size = SizeOf(p);
    const Vec2 ax = FromAngle(p.rotation) * (size * shape.x);
    const Vec2 ay = FromAngle(p.rotation + 90.0F) * (size * shape.y);
    ParticleQuad q;
    if (local) {
      q.center = world.Apply(p.position);
      q.axisX = world.ApplyVector(ax);
      q.axisY = world.ApplyVector(ay);
    } else {
      q.center = p.position;
      q.axisX = ax;
      q.axisY = ay;
    }
    q.color = ColorOf(p);
    _quads.push_back(q);
  }
  return ParticleDrawData{sprite.get(), sortingLayer, sortingOrder, {_quads.data(), _quads.size()}};
}

void ParticleSystem::Draw(RenderContext& context) {
  const ParticleDrawData data = DrawData();
  const Texture* texture = nullptr;
  Rect uv{0.0F, 0.0F, 1.0F, 1.0F};
  if (data.sprite != nullptr && data.sprite->GetTexture()) {
    texture = data.sprite->GetTexture().get();
    const Rect src = data.sprite->SourceRect();
    const auto tw = static_cast<float>(texture->Width());
    const auto th = static_cast<float>(texture->Height());
    // Pixels to fractions of the texture: x 64 in a width of 256 gives 0.25.
    uv = {src.x / tw, src.y / th, src.width / tw, src.height / th};
  }
  for (const ParticleQuad& q : data.quads) {
    const Vec3 ax(q.axisX);
    const Vec3 ay(q.axisY);
    // Corners run bottom left, top left, top right, bottom right, as seen in the quad's own axes.
    context.DrawWorldQuad(texture, uv, {q.center - ax - ay, q.center - ax + ay, q.center + ax + ay, q.center + ax - ay},
                          q.color);
  }
}

}  // namespace platform
