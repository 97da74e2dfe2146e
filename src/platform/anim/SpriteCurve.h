#pragma once
// Pictures swapped at key times: the sprite of the latest key at or before the time (the first key's
// before it). Sprites never blend, so the curve steps.

#include <initializer_list>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

struct SpriteKey {
  float time = 0.0F;  // seconds from the start of the clip
  SpritePtr sprite;   // may be none: the picture is taken away
};

class SpriteCurve {
 public:
  SpriteCurve() = default;
  SpriteCurve(std::initializer_list<SpriteKey> keys);

  // Inserts a key in time order; a key at the time of an existing one replaces it.
  void AddKey(float time, SpritePtr sprite);
  // The sprite shown at time (seconds); none without keys.
  const SpritePtr& Evaluate(float time) const;

  const std::vector<SpriteKey>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }

 private:
  std::vector<SpriteKey> _keys;  // ascending by time
};

}  // namespace platform
