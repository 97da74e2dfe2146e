/*
 * Converts colours to and from hex text and mixes them channel by channel. Parsing strips
 * prefixes, then checks length and characters, and only then reads pairs, so the pair reader can
 * rely on valid digits.
 */
#include "input_ui/ColorExt.h"

#include <algorithm>

namespace nuvo {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs i + 1 in range and both characters checked, or HexDigit's -1 would enter the sum. "80"
// gives 128 / 255, about 0.502.
float PairAt(const std::string& digits, std::size_t i) {
  return static_cast<float>(HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1])) / 255.0F;
}

}  // namespace

std::string ColorExt::ColorToHex(platform::Color32 c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const std::uint8_t b : {c.r, c.g, c.b, c.a}) {
    out += kDigits[b >> 4U];
    out += kDigits[b & 0x0FU];
  }
  return out;
}

std::optional<platform::Color> ColorExt::TryHexToColor(std::string_view hex) {
  std::string digits;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == '#') continue;
    // Looking one character ahead tells a prefix from a plain digit 0.
    if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
      ++i;
      continue;
    }
    digits += hex[i];
  }
  if (digits.size() < 6) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; })) return std::nullopt;
  // With 7 digits, or more than 8, the surplus is ignored and alpha is 1.
  const float alpha = digits.size() == 8 ? PairAt(digits, 6) : 1.0F;
  return platform::Color{PairAt(digits, 0), PairAt(digits, 2), PairAt(digits, 4), alpha};
}

platform::Color ColorExt::HexToColor(std::string_view hex) { return TryHexToColor(hex).value_or(platform::Color::White()); }

platform::Color ColorExt::CombineColors(const std::vector<platform::Color>& colors) {
  if (colors.empty()) return platform::Color::White();
  platform::Color sum{0, 0, 0, 0};
  for (const platform::Color& c : colors) {
    sum.r += c.r;
    sum.g += c.g;
    sum.b += c.b;
    sum.a += c.a;
  }
  const auto n = static_cast<float>(colors.size());
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

platform::Color ColorExt::Darken(platform::Color c, float f) {
  // Without the clamp, f above 1 would turn colour channels negative. At f = 0.5, red 0.8 becomes
  // 0.4 and alpha 0.5 becomes 0.75.
  f = std::clamp(f, 0.0F, 1.0F);
  return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f), c.a + (1 - c.a) * f};
}

platform::Color ColorExt::Lighten(platform::Color c, float f) {
  f = std::clamp(f, 0.0F, 1.0F);
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a + (1 - c.a) * f};
}

}  // namespace nuvo
