#pragma once
// Plain value types of the 2D world: points and vectors in world units (y up), colours with float
// channels in [0, 1]. Everything here is copied by value.

#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
  float x = 0.0F;
  float y = 0.0F;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
  constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

struct Vec3 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0F) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vec3(Vec2 v, float z_ = 0.0F) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float f) const { return {x * f, y * f, z * f}; }
  constexpr bool operator==(const Vec3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
};

struct Vec2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vec2Int&) const = default;
};

// A colour with float channels; tint and alpha multiply when drawn.
struct Color {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

// A colour with 8-bit channels, as images store them.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

// Float to byte the way images quantise: clamped, scaled by 255, rounded to nearest.
constexpr std::uint8_t ToByte(float channel) {
  const float c = channel < 0.0F ? 0.0F : (channel > 1.0F ? 1.0F : channel);
  return static_cast<std::uint8_t>(c * 255.0F + 0.5F);
}
constexpr Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
constexpr Color ToColor(Color32 c) {
  return {static_cast<float>(c.r) / 255.0F, static_cast<float>(c.g) / 255.0F, static_cast<float>(c.b) / 255.0F,
          static_cast<float>(c.a) / 255.0F};
}

// An axis-aligned rectangle: x, y is the lower-left corner (y up), width and height its size.
struct Rect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// An axis-aligned box: a centre and half extents.
struct Bounds {
  Vec3 center;
  Vec3 extents;

  constexpr Vec3 Min() const { return center - extents; }
  constexpr Vec3 Max() const { return center + extents; }
  constexpr Vec3 Size() const { return extents * 2.0F; }
  constexpr bool Contains(Vec3 p) const {
    const Vec3 lo = Min();
    const Vec3 hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Overlap with edges included.
  constexpr bool Intersects(const Bounds& o) const {
    const Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  // Grows the box to take in another.
  void Encapsulate(const Bounds& o);
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5F, (hi - lo) * 0.5F}; }
};

inline void Bounds::Encapsulate(const Bounds& o) {
  const Vec3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
  *this = FromMinMax({std::fmin(lo.x, olo.x), std::fmin(lo.y, olo.y), std::fmin(lo.z, olo.z)},
                     {std::fmax(hi.x, ohi.x), std::fmax(hi.y, ohi.y), std::fmax(hi.z, ohi.z)});
}

// Approximate float equality: |b - a| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
// a clamped to [0, 1]; NaN reads as 0, so a broken value never shows as fully on.
inline float Clamp01(float a) { return std::isnan(a) ? 0.0F : std::fmin(std::fmax(a, 0.0F), 1.0F); }

inline bool Approximately(float a, float b) {
  constexpr float kTiny = 8.0F * 1.401298464e-45F;  // 8 x the smallest positive (denormal) float
  return std::fabs(b - a) < std::fmax(0.000001F * std::fmax(std::fabs(a), std::fabs(b)), kTiny);
}

inline constexpr float kDeg2Rad = 3.14159265358979323846F / 180.0F;
inline constexpr float kRad2Deg = 180.0F / 3.14159265358979323846F;

}  // namespace platform
