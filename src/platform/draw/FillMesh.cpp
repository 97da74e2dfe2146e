#include "platform/draw/FillMesh.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kCornerEpsilon = 1e-4F;  // degrees: a sweep ending this close to a corner does not pass it

// Where the ray from the centre at `degrees` leaves the rectangle, the rectangle taken as a square.
Vec2 Boundary(Rect r, float degrees) {
  const float rad = degrees * kDeg2Rad;
  const float dx = std::cos(rad);
  const float dy = std::sin(rad);
  const float m = std::fmax(std::fabs(dx), std::fabs(dy));
  const Vec2 c = r.Center();
  return {c.x + dx / m * r.width * 0.5F, c.y + dy / m * r.height * 0.5F};
}

// Keeps the part of a convex polygon on the inner side of one box edge. axis 0: x, 1: y; keepBelow:
// keep coordinates <= limit, otherwise >= limit. Returns the new point count (at most n + 1).
std::size_t ClipEdge(const Vec2* in, std::size_t n, Vec2* out, int axis, float limit, bool keepBelow) {
  auto coord = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
  auto inside = [&](Vec2 p) { return keepBelow ? coord(p) <= limit : coord(p) >= limit; };
  std::size_t m = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = in[i];
    const Vec2 b = in[(i + 1) % n];
    const bool ia = inside(a);
    const bool ib = inside(b);
    if (ia) out[m++] = a;
    if (ia != ib) {
      const float t = (limit - coord(a)) / (coord(b) - coord(a));
      out[m++] = Vec2::Lerp(a, b, t);
    }
  }
  return m;
}

}  // namespace

void FillMesh::SetRect(Rect rect) {
  _isQuad = true;
  _quad = rect;
  _count = 0;
}

void FillMesh::SetPie(Rect rect, float startDegrees, bool clockwise, float turns) {
  if (std::isnan(turns) || turns <= 0.0F) {
    SetRect({rect.x, rect.y, 0.0F, 0.0F});
    return;
  }
  if (turns >= 1.0F) {
    SetRect(rect);
    return;
  }
  _isQuad = false;
  _count = 0;
  const float sweep = 360.0F * turns;
  const float dir = clockwise ? -1.0F : 1.0F;
  const float end = startDegrees + dir * sweep;

  std::array<Vec2, 8> rim{};
  std::size_t n = 0;
  rim[n++] = Boundary(rect, startDegrees);
  // The rectangle's corners passed on the way, at 45 + 90k degrees.
  if (clockwise) {
    for (float corner = 45.0F + 90.0F * (std::ceil((startDegrees - 45.0F) / 90.0F - kCornerEpsilon) - 1.0F);
         corner > end + kCornerEpsilon && n < rim.size() - 1; corner -= 90.0F)
      rim[n++] = Boundary(rect, corner);
  } else {
    for (float corner = 45.0F + 90.0F * (std::floor((startDegrees - 45.0F) / 90.0F + kCornerEpsilon) + 1.0F);
         corner < end - kCornerEpsilon && n < rim.size() - 1; corner += 90.0F)
      rim[n++] = Boundary(rect, corner);
  }
  rim[n++] = Boundary(rect, end);

  const Vec2 c = rect.Center();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    _points[_count++] = c;
    _points[_count++] = rim[i];
    _points[_count++] = rim[i + 1];
  }
}

void FillMesh::Clip(Rect box) {
  if (_isQuad) {
    const float x0 = std::max(_quad.x, box.x);
    const float y0 = std::max(_quad.y, box.y);
    const float x1 = std::min(_quad.xMax(), box.xMax());
    const float y1 = std::min(_quad.yMax(), box.yMax());
    _quad = {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
    return;
  }
  std::array<Vec2, kMaxPoints> out{};
  std::size_t outCount = 0;
  for (std::size_t t = 0; t + 2 < _count; t += 3) {
    std::array<Vec2, 8> a{_points[t], _points[t + 1], _points[t + 2]};
    std::array<Vec2, 8> b{};
    std::size_t n = 3;
    n = ClipEdge(a.data(), n, b.data(), 0, box.x, false);
    n = ClipEdge(b.data(), n, a.data(), 0, box.xMax(), true);
    n = ClipEdge(a.data(), n, b.data(), 1, box.y, false);
    n = ClipEdge(b.data(), n, a.data(), 1, box.yMax(), true);
    for (std::size_t i = 1; i + 1 < n && outCount + 3 <= out.size(); ++i) {
      out[outCount++] = a[0];
      out[outCount++] = a[i];
      out[outCount++] = a[i + 1];
    }
  }
  _points = out;
  _count = outCount;
}

}  // namespace platform
