#pragma once
// Documents as files: the path given to Save and Load is the file's full path. Writes are atomic
// (temporary file beside it, flushed, renamed over the old one, folder flushed), so a crash or a
// power cut leaves the old document or the new one, never a mix. Loading also clears temporaries
// that an interrupted save of the same document left behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/IDataSerializer.h"
#include "platform/storage/AtomicFile.h"

namespace nuvo {

class JsonSerializer : public IDataSerializer {
 public:
  // Larger files are refused unread as not ours (a save document is a few kilobytes).
  static constexpr std::uintmax_t MaxDocumentBytes = platform::AtomicFile::MaxDocumentBytes;

 protected:
  // The file a path names: here the path itself. nullopt with the reason in *error when there is
  // no such file name.
  virtual std::optional<std::filesystem::path> FileOf(std::string_view path, std::string* error);

  bool WriteText(std::string_view path, std::string_view text, std::string* error) override;
  StoredText ReadText(std::string_view path) override;
  bool HasText(std::string_view path) override;
  bool RemoveText(std::string_view path, std::string* error) override;
  std::optional<std::string> MoveAside(std::string_view path, std::string* error) override;
  std::string Describe(std::string_view path) override;

 private:
  static void RemoveStaleTemporaries(const std::filesystem::path& file);
};

}  // namespace nuvo
