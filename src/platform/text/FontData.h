#pragma once
// A font file's bytes as FreeType reads them best: TrueType and OpenType files as they are, WOFF
// files unpacked into the plain font they wrap (FreeType reads WOFF itself, but leaks a little
// memory for every face it opens from one, which the leak checker of the sanitizer build reports).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace platform {

class FontData {
 public:
  // The file's font bytes; empty and the reason in *error when the file cannot be read or a WOFF is damaged.
  static std::vector<std::uint8_t> Load(const std::filesystem::path& file, std::string* error = nullptr);
  // A WOFF (version 1) unpacked into its TrueType or OpenType font; other bytes are returned as they are.
  // Empty and the reason in *error for a damaged WOFF.
  static std::vector<std::uint8_t> Unwrap(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace platform
