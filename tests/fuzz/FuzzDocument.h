#pragma once
// The property every document parser must keep on any input: it answers without crashing, a record
// it accepts passes the caller's check, and it writes back as text that reads as the same record
// and writes the same again. The repairing reader, which saves go through, keeps the same property:
// what it makes of any input (every unfit field at its default) reads back strictly as itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace lkfuzz {

template <class T, class Check>
void CheckRoundTrip(const T& record, Check acceptable) {
  if (!acceptable(record)) __builtin_trap();
  for (const bool pretty : {false, true}) {
    const std::string written = platform::ToJson(record, pretty);
    const platform::JsonResult<T> again = platform::FromJson<T>(written);
    if (!again.Ok() || !(again.Value() == record)) __builtin_trap();
    if (platform::ToJson(again.Value(), pretty) != written) __builtin_trap();
  }
}

template <class T, class Check>
int CheckDocument(const std::uint8_t* data, std::size_t size, Check acceptable) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::JsonResult<T> read = platform::FromJson<T>(text);
  std::vector<std::string> repairs;
  const platform::JsonResult<T> repaired = platform::FromJsonRecovering<T>(text, &repairs);
  if (read.Ok()) {
    // A document that fits needs no repair and reads the same both ways.
    if (!repaired.Ok() || !repairs.empty() || !(repaired.Value() == read.Value())) __builtin_trap();
    CheckRoundTrip(read.Value(), acceptable);
    return 0;
  }
  if (read.Error().empty()) __builtin_trap();  // every refusal says why
  if (!repaired.Ok()) {
    if (repaired.Error().empty()) __builtin_trap();
    return 0;
  }
  if (repairs.empty()) __builtin_trap();  // what the strict reader refused, the repair must name
  for (const std::string& why : repairs)
    if (why.empty()) __builtin_trap();
  CheckRoundTrip(repaired.Value(), acceptable);
  return 0;
}

template <class T>
int CheckDocument(const std::uint8_t* data, std::size_t size) {
  return CheckDocument<T>(data, size, [](const T&) { return true; });
}

}  // namespace lkfuzz
