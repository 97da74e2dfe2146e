#pragma once
// The property every document parser must keep on any input: it answers without crashing, a record
// it accepts passes the caller's check, and it writes back as text that reads as the same record
// and writes the same again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace lkfuzz {

template <class T, class Check>
int CheckDocument(const std::uint8_t* data, std::size_t size, Check acceptable) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::JsonResult<T> read = platform::FromJson<T>(text);
  if (!read.Ok()) {
    if (read.Error().empty()) __builtin_trap();  // every refusal says why
    return 0;
  }
  if (!acceptable(read.Value())) __builtin_trap();
  for (const bool pretty : {false, true}) {
    const std::string written = platform::ToJson(read.Value(), pretty);
    const platform::JsonResult<T> again = platform::FromJson<T>(written);
    if (!again.Ok() || !(again.Value() == read.Value())) __builtin_trap();
    if (platform::ToJson(again.Value(), pretty) != written) __builtin_trap();
  }
  return 0;
}

template <class T>
int CheckDocument(const std::uint8_t* data, std::size_t size) {
  return CheckDocument<T>(data, size, [](const T&) { return true; });
}

}  // namespace lkfuzz
