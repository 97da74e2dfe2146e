/*
 * Collects an animation's data and does no sampling itself. The multi-channel helpers split their
 * keys into one curve per channel and pass each to Curve, which appends a binding; sprite tracks
 * and events go into lists of their own. Each helper returns the clip itself so that calls can be
 * chained. Bindings are not merged, so two calls for the same path and property leave two entries
 * in the list.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace platform {

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : name(std::move(clipName)), length(clipLength), loop(looping) {}

AnimationClip& AnimationClip::Curve(std::string path, AnimProperty property, AnimationCurve curve) {
  _curves.push_back(CurveBinding{std::move(path), property, std::move(curve)});
  return *this;
}

// Each key adds one point to all three curves, so x, y and z share their key times.
AnimationClip& AnimationClip::Move(const std::string& path, std::initializer_list<AnimKey<Vec3>> keys) {
  AnimationCurve x, y, z;
  for (const auto& k : keys) {
    x.AddKey(k.time, k.value.x);
    y.AddKey(k.time, k.value.y);
    z.AddKey(k.time, k.value.z);
  }
  Curve(path, AnimProperty::PositionX, std::move(x));
  Curve(path, AnimProperty::PositionY, std::move(y));
  return Curve(path, AnimProperty::PositionZ, std::move(z));
}

AnimationClip& AnimationClip::Rotate(std::string path, std::initializer_list<Keyframe> keys) {
  return Curve(std::move(path), AnimProperty::Rotation, AnimationCurve(keys));
}

AnimationClip& AnimationClip::Scale(const std::string& path, std::initializer_list<AnimKey<Vec3>> keys) {
  AnimationCurve x, y, z;
  for (const auto& k : keys) {
    x.AddKey(k.time, k.value.x);
    y.AddKey(k.time, k.value.y);
    z.AddKey(k.time, k.value.z);
  }
  Curve(path, AnimProperty::ScaleX, std::move(x));
  Curve(path, AnimProperty::ScaleY, std::move(y));
  return Curve(path, AnimProperty::ScaleZ, std::move(z));
}

AnimationClip& AnimationClip::Tint(const std::string& path, std::initializer_list<AnimKey<Color>> keys) {
  AnimationCurve r, g, b, a;
  for (const auto& k : keys) {
    r.AddKey(k.time, k.value.r);
    g.AddKey(k.time, k.value.g);
    b.AddKey(k.time, k.value.b);
    a.AddKey(k.time, k.value.a);
  }
  Curve(path, AnimProperty::ColorR, std::move(r));
  Curve(path, AnimProperty::ColorG, std::move(g));
  Curve(path, AnimProperty::ColorB, std::move(b));
  return Curve(path, AnimProperty::ColorA, std::move(a));
}

// Writes the same channel as the alpha curve of Tint, so using both on one path binds ColorA
// twice.
AnimationClip& AnimationClip::Fade(std::string path, std::initializer_list<Keyframe> keys) {
  return Curve(std::move(path), AnimProperty::ColorA, AnimationCurve(keys));
}

AnimationClip& AnimationClip::Sprites(std::string path, SpriteCurve curve) {
  _sprites.push_back(SpriteBinding{std::move(path), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::string parameter) {
  // Clamps against the length at the time of the call, so set length before adding events;
  // changing it later does not move them. The inner max keeps the upper bound from falling below
  // 0, which std::clamp requires. With length 1, a time of 1.4 becomes 1.
  const float t = std::clamp(time, 0.0F, std::max(length, 0.0F));
  // upper_bound finds the first event later than t, which keeps the list sorted and equal times in
  // call order: adding 0.5 to events at 0.2, 0.5 and 0.8 places it third.
  const auto at = std::upper_bound(_events.begin(), _events.end(), t,
                                   [](float v, const AnimationEvent& e) { return v < e.time; });
  _events.insert(at, AnimationEvent{t, std::move(functionName), std::move(parameter)});
  // The insert may reallocate or shift the vector, so a loop over Events can compare this number
  // to learn that its position is stale.
  ++_eventsVersion;
  return *this;
}

}  // namespace platform
