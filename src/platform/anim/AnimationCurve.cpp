/*
 * Keeps float keys sorted by time and reads values between them. AddKey finds each key's slot by
 * binary search, so the order Evaluate searches by holds however the keys arrive.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

void AnimationCurve::AddKey(float time, float value) {
  const auto at = std::lower_bound(_keys.begin(), _keys.end(), time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != _keys.end() && at->time == time) {
    at->value = value;
    return;
  }
  _keys.insert(at, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0F;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  // A number that passes both clamps lies strictly between the end keys, so both neighbours exist.
  // Keys (0, 10) and (2, 20) at 0.5 give u = 0.25 and the value 12.5.
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  const float u = span > 0.0F ? (time - a.time) / span : 1.0F;
  return a.value + (b.value - a.value) * u;
}

}  // namespace platform
