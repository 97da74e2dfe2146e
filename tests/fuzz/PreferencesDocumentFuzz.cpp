// Fuzzes the reader of the preference file ("prefs.json"): any bytes, never a crash; what it accepts
// is one JSON object, which the store writes back (as its Save does) as text that reads as the same
// values and writes the same again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/storage/PreferenceStore.h"

namespace {

std::string Written(const nlohmann::json& values) {
  return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json values;
  std::string why;
  if (!platform::PreferenceStore::Parse(text, &values, &why)) {
    if (why.empty()) __builtin_trap();  // every refusal says why
    return 0;
  }
  if (!values.is_object()) __builtin_trap();
  const std::string written = Written(values);
  nlohmann::json again;
  if (!platform::PreferenceStore::Parse(written, &again, &why)) __builtin_trap();
  if (Written(again) != written) __builtin_trap();
  return 0;
}
