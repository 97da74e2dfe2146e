#pragma once
// Operations on colours: hex texts, alpha, averaging, darkening and lightening.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace nuvo {

struct ColorExt {
  // The 8-bit channels r, g, b, a as upper-case hex pairs ((255, 128, 0, 255) -> "FF8000FF").
  static std::string ColorToHex(platform::Color32 c);
  static std::string ColorToHex(platform::Color c) { return ColorToHex(platform::ToColor32(c)); }

  // Every "0x", "0X" and "#" removed, then byte pairs at 0, 2, 4 read as r, g, b and, only when exactly
  // 8 digits remain, at 6 as alpha (else opaque); none when fewer than 6 digits remain or any
  // character left is not a hex digit.
  static std::optional<platform::Color> TryHexToColor(std::string_view hex);
  // TryHexToColor, with opaque white (the neutral tint) for malformed text.
  static platform::Color HexToColor(std::string_view hex);

  static std::array<float, 4> ToFloats(platform::Color c) { return {c.r, c.g, c.b, c.a}; }
  static platform::Color SetAlpha(platform::Color c, float a) { return {c.r, c.g, c.b, a}; }
  // The 8-bit alpha is 0.
  static bool IsTransparent(platform::Color c) { return platform::ToByte(c.a) == 0; }
  static bool IsTransparent(platform::Color32 c) { return c.a == 0; }
  static platform::Color32 WithAlpha(platform::Color32 c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

  // The per-channel average; opaque white for an empty list.
  static platform::Color CombineColors(const std::vector<platform::Color>& colors);
  // r, g, b move towards 0 and alpha towards 1 by clamp(f, 0, 1).
  static platform::Color Darken(platform::Color c, float f);
  // All four channels move towards 1 by clamp(f, 0, 1).
  static platform::Color Lighten(platform::Color c, float f);
};

}  // namespace nuvo
