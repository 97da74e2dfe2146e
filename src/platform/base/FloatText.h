#pragma once
// Floating-point numbers as text and back, in the "C" form (a '.' for the decimal point, whatever
// the locale). The standard's std::to_chars and std::from_chars for floating point do the work where
// the standard library has them; the web build's library (emscripten's libc++) has not, and there
// the shortest form is found by printing with growing precision until the number reads back the same.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

// The shortest decimal text that reads back to value exactly (0.1f as "0.1").
template <class F>
std::string ShortestFloatText(F value) {
  static_assert(std::is_floating_point_v<F>);
#if defined(__EMSCRIPTEN__)
  char buffer[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (static_cast<F>(std::strtod(buffer, nullptr)) == value) break;
  }
  return buffer;
#else
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
#endif
}

// The number text spells whole (no leading spaces, nothing after it); none when it spells none.
template <class F>
std::optional<F> ParseFloatText(std::string_view text) {
  static_assert(std::is_floating_point_v<F>);
  if (text.empty()) return std::nullopt;
#if defined(__EMSCRIPTEN__)
  if (text.front() == ' ' || text.front() == '+' || text.front() == '\t' || text.front() == '\n') return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return static_cast<F>(value);
#else
  F value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
#endif
}

}  // namespace platform
