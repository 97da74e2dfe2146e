#include "core/Vec2Int.h"

#include <cmath>
#include <cstdint>
#include <fmt/core.h>

namespace nuvo {

int Vec2Int::X() const { return static_cast<int>(std::floor(_v.x)); }
int Vec2Int::Y() const { return static_cast<int>(std::floor(_v.y)); }

platform::Vec2 Vec2Int::ToVec2() const { return {static_cast<float>(X()), static_cast<float>(Y())}; }

std::string Vec2Int::ToString() const { return fmt::format("{},{}", X(), Y()); }

std::size_t Vec2Int::Hash() const {
  // Unsigned, so shifting a negative X is well defined; (1, 2) gives 65538.
  const auto x = static_cast<std::uint32_t>(X());
  const auto y = static_cast<std::uint32_t>(Y());
  return static_cast<std::size_t>((x << 16U) | y);
}

}  // namespace nuvo
