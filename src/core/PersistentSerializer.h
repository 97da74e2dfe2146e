#pragma once
// Documents as files in the persistent data folder: the path given to Save and Load is a plain file
// name ("tkm.json") inside that folder. The folder is created on the first save.

#include <filesystem>

#include "core/JsonSerializer.h"

namespace nuvo {

class PersistentSerializer : public JsonSerializer {
 public:
  // Files in folder; an empty folder means the data folder (platform::DataFolder::Path()), looked up
  // at each call so that a --data-dir given later still counts.
  explicit PersistentSerializer(std::filesystem::path folder = {});

 protected:
  // Refuses names that are empty or would leave the folder ("..", "a/b").
  std::optional<std::filesystem::path> FileOf(std::string_view path, std::string* error) override;

 private:
  std::filesystem::path _folder;
};

}  // namespace nuvo
