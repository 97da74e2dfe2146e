#pragma once
// The game's preference store: "prefs.json" in the data folder, behind static calls. The store is
// bound to the data folder's path when first used, so the app sets --data-dir before touching it.

#include <string>
#include <string_view>

#include "platform/storage/PreferenceStore.h"

namespace platform {

class Preferences {
 public:
  // The one store, created on first use at DataFolder::Path() / "prefs.json".
  static PreferenceStore& Store();
  // Forgets the store without saving, so the next use binds to the data folder afresh (tests, and
  // the app after a late change of the data folder).
  static void Reset();

  static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0.0F) { return Store().GetFloat(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return Store().GetString(key, fallback);
  }
  static bool GetBool(std::string_view key, bool fallback = false) { return Store().GetBool(key, fallback); }
  static void SetBool(std::string_view key, bool value) { Store().SetBool(key, value); }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  // Writes the store atomically; false (and logged) on failure, values kept.
  static bool Save() { return Store().Save(); }
};

}  // namespace platform
