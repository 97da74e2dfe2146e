#pragma once
// JSON text in and out for the object mapper. Reading refuses anything that is not one well-formed
// UTF-8 JSON value, any object that repeats a key, and anything nested deeper than MaxDepth, so outside input can neither crash the
// reader nor make it build an absurd tree. Read objects are sorted maps, so a document of very many
// keys costs n log n to read, not n squared; written objects keep their keys in the order given.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class JsonDocument {
 public:
  // The deepest nesting of arrays and objects accepted (the top-level value is depth 1).
  static constexpr int MaxDepth = 64;

  // Parses text as exactly one JSON value; false with a one-line reason (position included) in
  // *error. Never throws.
  static bool Parse(std::string_view text, nlohmann::json* out, std::string* error);
  // The value as text: one line, or indented by four spaces when pretty. Strings that are not valid
  // UTF-8 are written with U+FFFD in place of the bad bytes instead of failing.
  static std::string Write(const nlohmann::ordered_json& value, bool pretty);
};

}  // namespace platform
