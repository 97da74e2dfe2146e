/*
 * Holds sprite keys in time order and picks the one in force at a given time. Evaluate steps back
 * from the first later key, so a time equal to a key's own already shows that key.
 */
#include "platform/anim/SpriteCurve.h"

#include <algorithm>
#include <utility>

namespace platform {

SpriteCurve::SpriteCurve(std::initializer_list<SpriteKey> keys) {
  for (const SpriteKey& k : keys) AddKey(k.time, k.sprite);
}

void SpriteCurve::AddKey(float time, SpritePtr sprite) {
  const auto at = std::lower_bound(_keys.begin(), _keys.end(), time,
                                   [](const SpriteKey& k, float t) { return k.time < t; });
  if (at != _keys.end() && at->time == time) {
    at->sprite = std::move(sprite);
    return;
  }
  _keys.insert(at, SpriteKey{time, std::move(sprite)});
}

const SpritePtr& SpriteCurve::Evaluate(float time) const {
  // Static because a reference to it is returned and must outlive the call.
  static const SpritePtr kNone;
  if (_keys.empty()) return kNone;
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const SpriteKey& k) { return t < k.time; });
  return next == _keys.begin() ? next->sprite : (next - 1)->sprite;
}

}  // namespace platform
