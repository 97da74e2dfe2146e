#pragma once
// A font file's bytes, read once so SDL_ttf can open the face at every size from memory. The game ships
// TrueType and OpenType files (SDL_ttf opens them as they are); no other packaging is read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class FontData {
 public:
  // The largest font file read, in bytes: no font the game ships comes near.
  static constexpr std::uintmax_t kMaxFontBytes = 64U << 20U;

  // The file's bytes; empty and the reason in *error when it cannot be read, is empty or too large.
  static std::vector<std::uint8_t> Load(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace platform
