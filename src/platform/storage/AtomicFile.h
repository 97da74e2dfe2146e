#pragma once
// Whole-document file operations for saves. A write either replaces the document completely or
// leaves the old one untouched: the bytes go to a temporary file beside it, are flushed to the
// device, and the temporary is renamed over the target; then the folder itself is flushed so the
// rename survives a power cut. Failures come back as one line naming the file, the step and the
// reason in words (full disk, read-only storage, permission).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a read found. Only regular files are read; anything else under the name (a folder, a device,
// a pipe) is refused unopened for reading, so a save name can neither hang the game nor feed it
// without end.
enum class FileReadOutcome {
  Read,       // text holds the whole file
  Missing,    // no file by that name (nothing to report)
  TooLarge,   // a regular file larger than the cap: refused unread (it is not a document of ours)
  NotAFile,   // something that is not a regular file (folder, device, pipe, socket)
  Failed,     // it exists but could not be read (permission, I/O error, vanished while reading)
};

struct FileRead {
  FileReadOutcome outcome = FileReadOutcome::Missing;
  std::string text;
  // One line naming the file and the reason, for every outcome but Read and Missing.
  std::string error;
};

class AtomicFile {
 public:
  // The cap every saved document and the preference file read under: a save is a few kilobytes.
  static constexpr std::uintmax_t MaxDocumentBytes = 4U * 1024U * 1024U;

  // The whole regular file at path, at most maxBytes long. Opened without blocking and without
  // following a terminal, so a pipe or a device under the name never waits or floods.
  static FileRead ReadLimited(const std::filesystem::path& path, std::uintmax_t maxBytes = MaxDocumentBytes);
  // Replaces the file at path with bytes. False with the reason in *error; the old file is then
  // intact and no temporary file is left behind. The folder must exist.
  static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error);
  // ReadLimited under MaxDocumentBytes: the text, or nullopt with *error empty when the file does not
  // exist, or nullopt with *error set for every other outcome.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error);
  // Renames a bad document to a new unique name beside it ("gp.json.bad-20261223-061502", then
  // "...-1", "...-2" when taken; local wall-clock time) so that nothing is lost when defaults replace
  // it. Returns the new path, or nullopt with *error set (the file is then where it was).
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string* error);
};

}  // namespace platform
