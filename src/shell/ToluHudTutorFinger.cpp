#include "shell/ToluHudTutorFinger.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace tolu {

// Position, alpha and visibility stay as they are, and the onDone of a stopped tween is not run. A
// gesture that needs full alpha has to set it itself.
ToluHudTutorFinger& ToluHudTutorFinger::Reset() {
  _lerper.reset();
  _bezier.reset();
  _pulse.reset();
  _circular.reset();
  SetScale(1.0F);
  return *this;
}

ToluHudTutorFinger& ToluHudTutorFinger::Show(bool flag) {
  Owner().SetActive(flag);
  return *this;
}

ToluHudTutorFinger& ToluHudTutorFinger::ResetAndHide() { return Reset().Show(false); }

ToluHudTutorFinger& ToluHudTutorFinger::SetAlpha(float a) {
  if (srFinger != nullptr) srFinger->color.a = a;
  if (imgFinger != nullptr) imgFinger->color.a = a;
  return *this;
}

float ToluHudTutorFinger::Alpha() const {
  // The sprite is asked first when both pictures are set.
  if (srFinger != nullptr) return srFinger->color.a;
  if (imgFinger != nullptr) return imgFinger->color.a;
  return 1.0F;
}

ToluHudTutorFinger& ToluHudTutorFinger::SetPos(platform::Vec3 pos) {
  GetTransform().SetPosition(pos);
  return *this;
}

ToluHudTutorFinger& ToluHudTutorFinger::Fade(float from, float to, const nuvo::Timing& timing,
                                             std::function<void()> onDone) {
  _lerper.emplace(timing, from, to);
  _lerper->OnLerp.AddForever([this](float a) { SetAlpha(a); });
  _lerper->OnDone.AddForever([this, onDone = std::move(onDone)] {
    const std::function<void()> done = onDone;  // the tween and this handler go now
    _lerper.reset();
    if (done) done();
  });
  return *this;
}

ToluHudTutorFinger& ToluHudTutorFinger::FadeIn(const nuvo::Timing& timing, std::function<void()> onDone) {
  return Fade(0.0F, 1.0F, timing, std::move(onDone));
}

// The object stays active afterwards; only its alpha has changed.
ToluHudTutorFinger& ToluHudTutorFinger::FadeOut(const nuvo::Timing& timing, std::function<void()> onDone) {
  return Fade(1.0F, 0.0F, timing, std::move(onDone));
}

void ToluHudTutorFinger::Move(platform::Vec2 from, platform::Vec2 to, const MoveData& moveData) {
  Reset();
  const float z = GetTransform().Position().z;
  SetPos({from.x, from.y, z});
  Show(true);
  const platform::Vec2 control = from + (to - from) * moveData.ControlT + moveData.ControlPoint;
  const unsigned gen = ++_moveGen;
  _bezier.emplace(from, to, control, moveData.Duration, moveData.Delay);
  _bezier->OnStart.AddForever([this] {
    Show(true);
    SetAlpha(1.0F);
  });
  _bezier->Time.AddForever([this, fade = moveData.IsFadeOut, onProgress = moveData.OnProgress](float t) {
    if (fade) SetAlpha(1.0F - t);
    if (onProgress) onProgress(t);
  });
  _bezier->Cur.AddForever([this, z](platform::Vec2 p) { SetPos({p.x, p.y, z}); });
  _bezier->OnDone.AddForever([this, gen, fade = moveData.IsFadeOut, onDone = moveData.OnDone] {
    const std::function<void()> done = onDone;  // the curve and this handler go now
    _bezier.reset();
    if (done) done();
    if (fade && gen == _moveGen) Show(false);  // unless onDone started the next move
  });
}

void ToluHudTutorFinger::Move(const platform::Transform& from, const platform::Transform& to) {
  Move(from.Position().XY(), to.Position().XY(), MoveData{});
}

void ToluHudTutorFinger::Move(platform::Vec2 to, const MoveData& moveData) {
  Move(GetTransform().Position().XY(), to, moveData);
}

void ToluHudTutorFinger::Circular(platform::Vec2 center, float radius, float speed) {
  Reset();
  SetAlpha(1.0F);
  Show(true);
  const float z = GetTransform().Position().z;
  _circular.emplace(center, radius, speed);
  _circular->OnLerp.AddForever([this, z](platform::Vec2 p) { SetPos({p.x, p.y, z}); });
}

void ToluHudTutorFinger::Pulse(int count, float duration, float delay, std::function<void()> onDone) {
  Reset();
  SetAlpha(1.0F);
  Show(true);
  _pulse.emplace(1.0F, PulseScale, duration, delay, count);
  _pulse->Current.AddForever([this](float s) { SetScale(s); });
  _pulse->OnDone.AddForever([this, onDone = std::move(onDone)] {
    const std::function<void()> done = onDone;  // the ping-pong and this handler go now
    _pulse.reset();
    if (done) done();
  });
}

void ToluHudTutorFinger::PulseInfinitely(int count, float duration, float delay) {
  // Each round's end starts the next through Pulse, so delay comes before every round. Whatever
  // drops the running pulse, another gesture included, also breaks the chain.
  Pulse(count, duration, delay, [this, count, duration, delay] { PulseInfinitely(count, duration, delay); });
}

void ToluHudTutorFinger::Update(float dt) {
  // The fade steps before the curve, so when a fading move is running too, the alpha written by
  // the move is the one that stays.
  if (_lerper) _lerper->Run(dt);
  if (_bezier) _bezier->Update(dt);
  if (_pulse) _pulse->Update(dt);
  if (_circular) _circular->Update(dt);
}

void ToluHudTutorFinger::SetScale(float s) {
  platform::Transform& t = GetTransform();
  t.SetLocalScale({s, s, t.LocalScale().z});
}

}  // namespace tolu
