#pragma once
// A float that changes over time: keys at times in seconds, linear between neighbouring keys, held at
// the first key's value before it and at the last key's value after it.

#include <initializer_list>
#include <vector>

namespace platform {

struct Keyframe {
  float time = 0.0F;  // seconds from the start of the clip
  float value = 0.0F;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Inserts a key in time order; a key at the time of an existing one replaces it.
  void AddKey(float time, float value);
  // The value at time (seconds): linear between keys, clamped to the end keys; 0 without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }

 private:
  std::vector<Keyframe> _keys;  // ascending by time, no two at one time
};

}  // namespace platform
