#pragma once
// One frame of a particle system as it is drawn: a quad per live particle, all with the system's
// sprite, sorting layer and order. Quads are in world units: the sprite's whole region goes onto each
// quad (corners centre -/+ axisX -/+ axisY), tinted by the quad's colour, in the list's order (oldest
// first). Without a sprite each quad is filled with its colour.

#include <span>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

struct ParticleQuad {
  Vec3 center;  // world position
  Vec2 axisX;   // world vector from the centre to the middle of the right edge (half the width, turned)
  Vec2 axisY;   // world vector from the centre to the middle of the top edge (half the height, turned)
  Color color;  // tint, alpha included
};

struct ParticleDrawData {
  const Sprite* sprite = nullptr;
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::span<const ParticleQuad> quads;
};

}  // namespace platform
