#pragma once
// A small key-value store of ints, floats, strings and booleans, kept as one JSON object in a file. The
// file is read on first use, under the same size cap as every saved document; a file whose bytes are
// not a JSON object (or far too large) is moved aside (kept under a new name), reported, and the store
// starts empty; a file that cannot be read at all (permission, not a regular file) is left as it is,
// reported, and the store starts empty and is not saved in this run. Changes stay in memory until
// Save, which writes
// the whole file atomically; a failed save keeps the values and reports the reason.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class PreferenceStore {
 public:
  // A store kept in the file at path (normally "prefs.json" in the data folder).
  explicit PreferenceStore(std::filesystem::path file);

  const std::filesystem::path& File() const { return _file; }

  // The value under key, or fallback when absent or stored as another kind (an int reads as a float).
  int GetInt(std::string_view key, int fallback = 0);
  float GetFloat(std::string_view key, float fallback = 0.0F);
  std::string GetString(std::string_view key, std::string_view fallback = {});
  // A JSON true or false; anything else under key reads as fallback.
  bool GetBool(std::string_view key, bool fallback = false);
  // Stores value under key, replacing whatever kind was there.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);

  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store when it changed since it was read or last saved (creating the folder when
  // missing). False and a logged error when the file cannot be written; the values stay in memory
  // and a later Save tries again.
  bool Save();

  // The values held by a preference file's text: one JSON object (no repeated key, not nested too
  // deep). False with the reason in *why; *values is then untouched.
  static bool Parse(std::string_view text, nlohmann::json* values, std::string* why);

 private:
  void EnsureLoaded();

  std::filesystem::path _file;
  nlohmann::json _values = nlohmann::json::object();
  bool _loaded = false;
  bool _dirty = false;
  // The file exists but was never read: saving would destroy it.
  bool _unreadable = false;
};

}  // namespace platform
