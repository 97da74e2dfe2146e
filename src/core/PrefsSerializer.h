#pragma once
// Documents as text under keys of the preference store (web builds, which have no files). Every
// save writes the store's file; the pretty flag is ignored, since the text is never read by people.

#include "core/IDataSerializer.h"
#include "platform/storage/PreferenceStore.h"

namespace nuvo {

class PrefsSerializer : public IDataSerializer {
 public:
  // Keys of store; nullptr means the game's store (platform::Preferences::Store()).
  explicit PrefsSerializer(platform::PreferenceStore* store = nullptr);

 protected:
  bool WriteText(std::string_view path, std::string_view text, std::string* error) override;
  StoredText ReadText(std::string_view path) override;
  bool HasText(std::string_view path) override;
  bool RemoveText(std::string_view path, std::string* error) override;
  // Copies the value to the first free key "<key>.bad-1", "<key>.bad-2", ... and removes the key.
  std::optional<std::string> MoveAside(std::string_view path, std::string* error) override;
  std::string Describe(std::string_view path) override;
  bool AllowsPrettyPrint() const override { return false; }

 private:
  platform::PreferenceStore& Store();

  platform::PreferenceStore* _store = nullptr;
};

}  // namespace nuvo
