#pragma once
// A 2D float vector read as integers: each component rounded down (towards minus infinity).

#include <cstddef>
#include <functional>
#include <string>

#include "platform/base/Math.h"

namespace nuvo {

class Vec2Int {
 public:
  Vec2Int() = default;
  Vec2Int(int x, int y) : _v(static_cast<float>(x), static_cast<float>(y)) {}
  explicit Vec2Int(platform::Vec2 v) : _v(v) {}
  // From a 3D vector, keeping x and y.
  static Vec2Int Create(platform::Vec3 v) { return Vec2Int(v.XY()); }

  int X() const;
  int Y() const;
  // X / 2 and Y / 2 in integer division (truncating towards zero).
  int XHalf() const { return X() / 2; }
  int YHalf() const { return Y() / 2; }
  int Xy() const { return X() * Y(); }
  int Sum() const { return X() + Y(); }
  Vec2Int Half() const { return {XHalf(), YHalf()}; }
  platform::Vec2 ToVec2() const;
  // "X,Y".
  std::string ToString() const;

  // Equal when X and Y are.
  bool operator==(const Vec2Int& o) const { return X() == o.X() && Y() == o.Y(); }
  // (X shifted left by 16) OR Y.
  std::size_t Hash() const;

 private:
  platform::Vec2 _v;
};

}  // namespace nuvo

template <>
struct std::hash<nuvo::Vec2Int> {
  std::size_t operator()(const nuvo::Vec2Int& v) const noexcept { return v.Hash(); }
};
