#include "platform/anim/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// A loop far shorter than a frame would otherwise spin: past this many passes in one step the rest
// of the step is folded into the last pass.
constexpr int kMaxPassesPerStep = 1000;

// An empty path means the player's own object. Callers skip a null result, so a binding whose
// object is not found has no effect.
SceneObject* Resolve(SceneObject& root, const std::string& path) {
  return path.empty() ? &root : root.Find(path);
}

void SetChannel(Vec3& v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

// SpriteRenderer comes before Image when an object has both; with neither, the value is dropped.
// Alpha can be the default case because Apply sends only the four colour channels here.
void ApplyColor(SceneObject& target, AnimProperty property, float value) {
  Color* color = nullptr;
  if (auto* sr = target.GetComponent<SpriteRenderer>()) {
    color = &sr->color;
  } else if (auto* img = target.GetComponent<Image>()) {
    color = &img->color;
  }
  if (color == nullptr) return;
  switch (property) {
    case AnimProperty::ColorR: color->r = value; break;
    case AnimProperty::ColorG: color->g = value; break;
    case AnimProperty::ColorB: color->b = value; break;
    default: color->a = value; break;
  }
}

void Apply(SceneObject& target, AnimProperty property, float value) {
  Transform& t = target.GetTransform();
  switch (property) {
    case AnimProperty::PositionX:
    case AnimProperty::PositionY:
    case AnimProperty::PositionZ: {
      Vec3 p = t.LocalPosition();
      // The distance from PositionX gives the axis 0, 1 or 2, so the X, Y and Z enumerators must
      // stay consecutive. The whole vector is read and written back to keep the other two axes as
      // they are.
      SetChannel(p, static_cast<int>(property) - static_cast<int>(AnimProperty::PositionX), value);
      t.SetLocalPosition(p);
      break;
    }
    case AnimProperty::Rotation: t.SetLocalRotation(value); break;
    case AnimProperty::ScaleX:
    case AnimProperty::ScaleY:
    case AnimProperty::ScaleZ: {
      Vec3 s = t.LocalScale();
      SetChannel(s, static_cast<int>(property) - static_cast<int>(AnimProperty::ScaleX), value);
      t.SetLocalScale(s);
      break;
    }
    case AnimProperty::ColorR:
    case AnimProperty::ColorG:
    case AnimProperty::ColorB:
    case AnimProperty::ColorA: ApplyColor(target, property, value); break;
  }
}

void ApplySprite(SceneObject& target, const SpritePtr& sprite) {
  if (auto* sr = target.GetComponent<SpriteRenderer>()) {
    if (sr->sprite != sprite) sr->sprite = sprite;
  } else if (auto* img = target.GetComponent<Image>()) {
    if (img->sprite != sprite) img->sprite = sprite;
  }
}

}  // namespace

AnimationClip& AnimationPlayer::AddState(std::string stateName, AnimationClip clip, std::string nextState) {
  // Must come before the moves below, which empty stateName.
  if (clip.name.empty()) clip.name = stateName;
  for (State& s : _states) {
    if (s.name == stateName) {
      // Assigned into the existing element, so references handed out earlier stay valid and now
      // show the new clip. If this state is playing, its play time is kept.
      s.clip = std::move(clip);
      s.nextState = std::move(nextState);
      return s.clip;
    }
  }
  _states.push_back(State{std::move(stateName), std::move(clip), std::move(nextState)});
  return _states.back().clip;
}

bool AnimationPlayer::HasState(std::string_view stateName) const {
  return std::any_of(_states.begin(), _states.end(), [&](const State& s) { return s.name == stateName; });
}

AnimationClip* AnimationPlayer::GetClip(std::string_view stateName) {
  for (State& s : _states)
    if (s.name == stateName) return &s.clip;
  return nullptr;
}

bool AnimationPlayer::Play(std::string_view stateName, float normalizedTime) {
  std::size_t index = _states.size();
  for (std::size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].name == stateName) {
      index = i;
      break;
    }
  }
  if (index == _states.size()) {
    Log::Error("Can't find anim with id={}", stateName);
    return false;
  }
  ++_playSerial;
  _current = index;
  const AnimationClip& clip = _states[index].clip;
  const float n = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0F) : 0.0F;
  _passes = 0;
  _finished = false;
  _time = 0.0F;
  if (clip.length > 0.0F) {
    if (clip.loop) {
      _time = std::fmod(n, 1.0F) * clip.length;
    } else {
      _time = std::min(n, 1.0F) * clip.length;
    }
  }
  _freshPass = true;
  Sample();
  return true;
}

const std::string& AnimationPlayer::CurrentState() const {
  static const std::string kNone;
  const State* s = Current();
  return s != nullptr ? s->name : kNone;
}

float AnimationPlayer::NormalizedTime() const {
  const State* s = Current();
  if (s == nullptr) return 0.0F;
  // Needed for a finished clip of zero length, which the next test would report as 0.
  if (_finished) return 1.0F;
  if (s->clip.length <= 0.0F) return 0.0F;
  return static_cast<float>(_passes) + _time / s->clip.length;
}

Connection AnimationPlayer::AddEventHandler(const std::string& functionName, EventHandler handler) {
  auto it = _handlers.find(functionName);
  if (it == _handlers.end()) it = _handlers.emplace(functionName, Event<const std::string&>{}).first;
  return it->second.Add(std::move(handler));
}

void AnimationPlayer::Start() {
  // A state played before Start is kept. A defaultState that was never added falls back to the
  // first state without the error Play would log.
  if (Current() != nullptr || _states.empty()) return;
  if (defaultState.empty() || !HasState(defaultState)) {
    Play(_states.front().name);
  } else {
    Play(defaultState);
  }
}

void AnimationPlayer::Update(float dt) { Advance(dt * std::max(speed, 0.0F)); }

void AnimationPlayer::Advance(float dt) {
  State* state = Current();
  if (state == nullptr || _finished) return;
  const unsigned serial = _playSerial;
  const AnimationClip& clip = state->clip;
  float remaining = std::max(dt, 0.0F);
  int passes = 0;
  for (;;) {
    const float from = _time;
    const bool inclusive = _freshPass;
    // A 2 s loop at 1.5 s stepped by 1 s gets to = 2.5: it fires the events up to 2, then goes
    // round again from 0 with 0.5 s left and stops there.
    const float to = from + remaining;
    // Strictly less, so landing exactly on the length ends the pass in this step. A loop then goes
    // round once more with no time left and fires its events at 0.
    if (to < clip.length) {
      _time = to;
      _freshPass = false;
      if (!FireEvents(clip, from, to, inclusive)) return;
      break;
    }
    // A looping clip without a positive length fails this test and ends like a once clip, since
    // its passes would use up no time.
    if (clip.loop && clip.length > 0.0F) {
      // The pass ends: its remaining events, then the next pass from 0 with the leftover time.
      if (!FireEvents(clip, from, clip.length, inclusive)) return;
      remaining = to - clip.length;
      // Less than one length is left after this, so the next turn leaves the loop. The passes
      // folded away fire no events and are not added to _passes.
      if (++passes >= kMaxPassesPerStep) remaining = std::fmod(remaining, clip.length);
      _time = 0.0F;
      _freshPass = true;
      ++_passes;
      continue;
    }
    // A once clip reaches its end: the last pose, the end events, then the next state if any.
    _time = std::max(clip.length, 0.0F);
    _freshPass = false;
    // Set before the events go out, so their handlers already find IsFinished() true and the last
    // pose written.
    _finished = true;
    Sample();
    if (!FireEvents(clip, from, _time, inclusive)) return;
    if (!state->nextState.empty()) Play(state->nextState);
    return;
  }
  if (serial == _playSerial) Sample();
}

bool AnimationPlayer::FireEvents(const AnimationClip& clip, float from, float to, bool inclusive) {
  const unsigned serial = _playSerial;
  const unsigned version = clip.EventsVersion();
  const auto& events = clip.Events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const float t = events[i].time;
    // Stopping here relies on the clip's events being in ascending time order.
    if (t > to) break;
    // An event at from was already due in the stretch that ended there, so it counts only on a
    // fresh pass.
    if (t < from || (t == from && !inclusive)) continue;
    // Copied: a handler may add events to this clip and move the list.
    const AnimationEvent e = events[i];
    Dispatch(e);
    if (serial != _playSerial) return false;
    if (version != clip.EventsVersion()) break;  // events added now take effect from the next step
  }
  return true;
}

void AnimationPlayer::Dispatch(const AnimationEvent& e) {
  if (const auto it = _handlers.find(e.functionName); it != _handlers.end()) it->second.Invoke(e.stringParameter);
  // Read after the named handlers have run: a Play from one of them still lets the receivers have
  // this event, while a Play from a receiver keeps it from the receivers after it.
  const unsigned serial = _playSerial;
  for (IAnimationEventReceiver* r : Owner().GetComponents<IAnimationEventReceiver>()) {
    if (serial != _playSerial) return;
    r->OnAnimationEvent(e.functionName, e.stringParameter);
  }
}

void AnimationPlayer::Sample() {
  const State* state = Current();
  if (state == nullptr) return;
  const AnimationClip& clip = state->clip;
  SceneObject& root = Owner();
  const std::string* lastPath = nullptr;
  SceneObject* target = nullptr;
  for (const CurveBinding& b : clip.Curves()) {
    // Neighbouring curves with the same path share one lookup. The null start marks that nothing
    // was looked up yet, which an empty string could not do, being a valid path.
    if (lastPath == nullptr || *lastPath != b.path) {
      lastPath = &b.path;
      target = Resolve(root, b.path);
    }
    if (target != nullptr) Apply(*target, b.property, b.curve.Evaluate(_time));
  }
  for (const SpriteBinding& b : clip.SpriteTracks()) {
    if (SceneObject* t = Resolve(root, b.path)) ApplySprite(*t, b.curve.Evaluate(_time));
  }
}

}  // namespace platform
