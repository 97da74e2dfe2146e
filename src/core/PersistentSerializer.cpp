/*
 * Maps a save name to a file inside one folder, for the file operations of JsonSerializer.
 */
#include "core/PersistentSerializer.h"

#include <utility>

#include "platform/storage/DataFolder.h"

namespace nuvo {

PersistentSerializer::PersistentSerializer(std::filesystem::path folder) : _folder(std::move(folder)) {}

// error must point to a string, since each refusal writes its reason there.
std::optional<std::filesystem::path> PersistentSerializer::FileOf(std::string_view path, std::string* error) {
  if (path.empty() || path == "." || path == ".." || path.find('/') != std::string_view::npos ||
      path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    *error = "Could not use the save \"" + std::string(path) + "\": it is not a plain file name";
    return std::nullopt;
  }
  const std::filesystem::path folder = _folder.empty() ? platform::DataFolder::Path() : _folder;
  // Joining to an empty folder would give a relative path, which resolves against the working
  // directory.
  if (folder.empty()) {
    *error = "Could not use the save " + std::string(path) + ": there is no data folder";
    return std::nullopt;
  }
  return folder / std::string(path);
}

}  // namespace nuvo
