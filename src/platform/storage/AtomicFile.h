#pragma once
// Whole-document file operations for saves. A write either replaces the document completely or
// leaves the old one untouched: the bytes go to a temporary file beside it, are flushed to the
// device, and the temporary is renamed over the target; then the folder itself is flushed so the
// rename survives a power cut. Failures come back as one line naming the file, the step and the
// reason in words (full disk, read-only storage, permission).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
 public:
  // Replaces the file at path with bytes. False with the reason in *error; the old file is then
  // intact and no temporary file is left behind. The folder must exist.
  static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error);
  // The whole file. nullopt with *error empty when the file does not exist, nullopt with *error set
  // when it exists but cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error);
  // Renames a bad document to a new unique name beside it ("gp.json.bad-20261223-061502", then
  // "...-1", "...-2" when taken; local wall-clock time) so that nothing is lost when defaults replace
  // it. Returns the new path, or nullopt with *error set (the file is then where it was).
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string* error);
};

}  // namespace platform
