#pragma once
// The renderer's helper for partial pictures: the triangles, in a picture's local space, of its whole
// rectangle, of a pie about the rectangle's centre, and of either clipped to a box. Angles are taken
// over the rectangle as if it were square, so a quarter turn always covers one quadrant. Fixed
// storage: nothing allocates.

#include <array>
#include <cstddef>
#include <span>

#include "platform/base/Math.h"

namespace platform {

class FillMesh {
 public:
  static constexpr std::size_t kMaxPoints = 96;  // a full pie clipped by a box stays well below

  // The whole rectangle, as one quad.
  void SetRect(Rect rect);
  // A pie of rect about its centre from startDegrees (counter-clockwise from +x), sweeping `turns`
  // of a full turn (clamped to [0, 1]) clockwise or counter-clockwise. A whole turn is the quad.
  void SetPie(Rect rect, float startDegrees, bool clockwise, float turns);
  // Keeps only what lies inside box.
  void Clip(Rect box);

  // True when the mesh is one upright rectangle (QuadRect); otherwise it is Triangles().
  bool IsQuad() const { return _isQuad; }
  Rect QuadRect() const { return _quad; }
  // Three points per triangle; empty for a quad.
  std::span<const Vec2> Triangles() const { return {_points.data(), _count}; }
  bool Empty() const { return _isQuad ? !(_quad.width > 0.0F && _quad.height > 0.0F) : _count == 0; }

 private:
  std::array<Vec2, kMaxPoints> _points{};
  std::size_t _count = 0;
  bool _isQuad = true;
  Rect _quad;
};

}  // namespace platform
