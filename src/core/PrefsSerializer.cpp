#include "core/PrefsSerializer.h"

#include "platform/storage/Preferences.h"

namespace nuvo {
namespace {

enum class Kind { Text, Int, Float, Other };

// The store answers a fallback for a value of another kind; two different fallbacks tell the kinds
// apart without a sentinel that a real value could equal.
Kind KindOf(platform::PreferenceStore& store, std::string_view key) {
  if (store.GetString(key, "a") == store.GetString(key, "b")) return Kind::Text;
  if (store.GetInt(key, 0) == store.GetInt(key, 1)) return Kind::Int;
  if (store.GetFloat(key, 0.0F) == store.GetFloat(key, 1.0F)) return Kind::Float;
  return Kind::Other;
}

}  // namespace

PrefsSerializer::PrefsSerializer(platform::PreferenceStore* store) : _store(store) {}

platform::PreferenceStore& PrefsSerializer::Store() {
  return _store != nullptr ? *_store : platform::Preferences::Store();
}

std::string PrefsSerializer::Describe(std::string_view path) {
  return "the preference \"" + std::string(path) + "\"";
}

bool PrefsSerializer::WriteText(std::string_view path, std::string_view text, std::string* error) {
  Store().SetString(path, text);
  if (Store().Save()) return true;
  // The store keeps the value in memory and writes it with its next save.
  *error = "Could not save " + Describe(path) + ": the preference file " + Store().File().string() +
           " could not be written";
  return false;
}

StoredText PrefsSerializer::ReadText(std::string_view path) {
  StoredText stored;
  if (!Store().HasKey(path)) return stored;
  if (KindOf(Store(), path) != Kind::Text) {
    stored.status = DataLoadStatus::Bad;
    stored.error = "it holds a number or other value, not a JSON document";
    return stored;
  }
  stored.status = DataLoadStatus::Loaded;
  stored.text = Store().GetString(path);
  return stored;
}

bool PrefsSerializer::HasText(std::string_view path) { return Store().HasKey(path); }

bool PrefsSerializer::RemoveText(std::string_view path, std::string* error) {
  if (!Store().HasKey(path)) return true;
  Store().DeleteKey(path);
  if (Store().Save()) return true;
  *error = "Could not delete " + Describe(path) + ": the preference file could not be written";
  return false;
}

std::optional<std::string> PrefsSerializer::MoveAside(std::string_view path, std::string* error) {
  platform::PreferenceStore& store = Store();
  const Kind kind = KindOf(store, path);
  if (kind == Kind::Other) {
    *error = "its value cannot be copied to another key";
    return std::nullopt;
  }
  std::string aside;
  for (int n = 1;; ++n) {
    aside = std::string(path) + ".bad-" + std::to_string(n);
    if (!store.HasKey(aside)) break;
  }
  // Copies the value from one key to another of the same kind.
  auto copy = [&](std::string_view from, std::string_view to) {
    switch (kind) {
      case Kind::Text: store.SetString(to, store.GetString(from)); break;
      case Kind::Int: store.SetInt(to, store.GetInt(from)); break;
      case Kind::Float: store.SetFloat(to, store.GetFloat(from)); break;
      case Kind::Other: break;
    }
  };
  copy(path, aside);
  store.DeleteKey(path);
  // Both keys live in one file, so the copy and the removal are saved together or not at all; on
  // failure the store in memory is put back as it was.
  if (!store.Save()) {
    copy(aside, path);
    store.DeleteKey(aside);
    *error = "the preference file " + store.File().string() + " could not be written";
    return std::nullopt;
  }
  return aside;
}

}  // namespace nuvo
