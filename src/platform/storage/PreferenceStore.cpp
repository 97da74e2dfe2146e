#include "platform/storage/PreferenceStore.h"

#include <algorithm>
#include <cmath>

#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/json/JsonDocument.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/IoError.h"

namespace platform {

// Only remembers the path; the file is first read when a preference is used.
PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {}

bool PreferenceStore::Parse(std::string_view text, nlohmann::json* values, std::string* why) {
  nlohmann::json parsed;
  if (!JsonDocument::Parse(text, &parsed, why)) return false;
  if (!parsed.is_object()) {
    *why = "they hold no JSON object";
    return false;
  }
  *values = std::move(parsed);
  return true;
}

void PreferenceStore::EnsureLoaded() {
  if (_loaded) return;
  _loaded = true;
  _values = nlohmann::json::object();
  if (_file.empty()) return;

  FileRead read = AtomicFile::ReadLimited(_file);
  switch (read.outcome) {
    case FileReadOutcome::Missing: return;  // never saved
    case FileReadOutcome::NotAFile:
    case FileReadOutcome::Failed:
      // Not damage: the file stays as it is, and is not saved over in this run.
      _unreadable = true;
      Log::Error("{}; starting with empty preferences, and they are not saved until the next start", read.error);
      return;
    case FileReadOutcome::TooLarge:
    case FileReadOutcome::Read: break;
  }
  std::string problem = read.error;
  if (read.outcome == FileReadOutcome::Read) {
    std::string why;
    if (Parse(read.text, &_values, &why)) return;
    problem = "Preferences " + _file.string() + " are unusable: " + why;
  }
  std::string moveError;
  if (const auto aside = AtomicFile::MoveAside(_file, &moveError)) {
    Log::Warn("{}; kept as {}, starting with empty preferences", problem, aside->string());
  } else {
    _unreadable = true;
    Log::Error("{}; {}; starting with empty preferences, and they are not saved", problem, moveError);
  }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
  EnsureLoaded();
  const auto it = _values.find(key);
  // The stored type must match: 3.0 is a floating-point number in JSON terms and yields the
  // fallback.
  if (it == _values.end() || !it->is_number_integer()) return fallback;
  // A hand-edited file may hold integers an int cannot: those read as absent.
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    // The parser stores non-negative integers as unsigned, so they are compared as such:
    // 3000000000 exceeds an int's usual maximum of 2147483647 and gives the fallback.
    return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : fallback;
  }
  const auto v = it->get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
  EnsureLoaded();
  const auto it = _values.find(key);
  // Integers are accepted too, so a stored 2 reads as 2.0.
  if (it == _values.end() || !it->is_number()) return fallback;
  // A stored number beyond float's range cannot be converted (undefined behaviour): it is not a value
  // this store wrote, so the caller's fallback stands.
  const double value = it->get<double>();
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return fallback;
  return static_cast<float>(value);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
  EnsureLoaded();
  const auto it = _values.find(key);
  if (it == _values.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

bool PreferenceStore::GetBool(std::string_view key, bool fallback) {
  EnsureLoaded();
  const auto it = _values.find(key);
  return it != _values.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

void PreferenceStore::SetBool(std::string_view key, bool value) {
  EnsureLoaded();
  _values[std::string(key)] = value;
  _dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  EnsureLoaded();
  // Replaces any earlier value under the key, whatever its type.
  _values[std::string(key)] = value;
  _dirty = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  EnsureLoaded();
  // Widening a finite float to double is exact, so GetFloat narrows it back to the same value.
  _values[std::string(key)] = static_cast<double>(value);
  _dirty = true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  EnsureLoaded();
  _values[std::string(key)] = std::string(value);
  _dirty = true;
}

bool PreferenceStore::HasKey(std::string_view key) {
  EnsureLoaded();
  return _values.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  EnsureLoaded();
  const auto it = _values.find(key);
  // Removing an absent key changes nothing, so the store is not marked for writing.
  if (it == _values.end()) return;
  _values.erase(it);
  _dirty = true;
}

void PreferenceStore::DeleteAll() {
  EnsureLoaded();
  if (_values.empty()) return;
  _values = nlohmann::json::object();
  _dirty = true;
}

bool PreferenceStore::Save() {
  EnsureLoaded();
  if (!_dirty) return true;
  if (_file.empty()) {
    Log::Error("Could not save preferences: there is no data folder");
    return false;
  }
  if (_unreadable) return false;  // the file that is there was never read: it is kept
  std::error_code ec;
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
  if (ec) {
    Log::Error("Could not save preferences: cannot create {}: {}", _file.parent_path().string(),
               IoErrorText(ec.value()));
    return false;
  }
  // Invalid UTF-8 in a stored string is written as U+FFFD rather than failing the whole save.
  const std::string text = _values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (!AtomicFile::Write(_file, text, &error)) {
    Log::Error(error);
    return false;
  }
  _dirty = false;
  return true;
}

}  // namespace platform
