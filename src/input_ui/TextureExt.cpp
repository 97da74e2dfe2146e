#include "input_ui/TextureExt.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace nuvo {

namespace {
// The data-folder path of a plain file name; empty (and logged) for a refused name or no folder.
std::filesystem::path DataFile(std::string_view fileName) {
  const bool plain = !fileName.empty() && fileName != "." && fileName != ".." &&
                     fileName.find_first_of("/\\:") == std::string_view::npos &&
                     fileName.find('\0') == std::string_view::npos;
  if (!plain) {
    platform::Log::Error("refused texture file name '{}': not a plain file name", fileName);
    return {};
  }
  const std::filesystem::path folder = platform::DataFolder::Path();
  if (folder.empty()) {
    platform::Log::Error("no data folder for texture {}", fileName);
    return {};
  }
  return folder / std::filesystem::path(std::string(fileName));
}
}  // namespace

bool TextureExt::TextureExists(std::string_view fileName, platform::TexturePtr& texture) {
  const std::filesystem::path file = DataFile(fileName);
  std::error_code ec;
  // With ec given, a failed file check yields false instead of throwing; an absent file returns
  // here without a log entry.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return false;
  platform::TexturePtr loaded = ToTexture(file);
  if (!loaded) return false;
  texture = std::move(loaded);
  return true;
}

bool TextureExt::SaveTexture(const platform::Texture& texture, std::string_view fileName) {
  const std::filesystem::path file = DataFile(fileName);
  if (file.empty()) return false;
  std::string error;
  const std::vector<std::uint8_t> png = texture.EncodePng(&error);
  if (png.empty()) {
    platform::Log::Error("cannot save texture {}: {}", file.string(), error);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  if (!platform::AtomicFile::Write(file, bytes, &error)) {
    platform::Log::Error(error);
    return false;
  }
  return true;
}

platform::TexturePtr TextureExt::ToTexture(const std::filesystem::path& path) {
  std::string error;
  platform::TexturePtr t = platform::Texture::LoadFile(path, &error);
  if (!t) platform::Log::Error(error);
  return t;
}

platform::SpritePtr TextureExt::ToSprite(platform::TexturePtr texture) {
  // The null test lets the path overload below turn a failed load into nullptr.
  return texture ? platform::Sprite::Create(std::move(texture)) : nullptr;
}

platform::SpritePtr TextureExt::ToSprite(const std::filesystem::path& path) { return ToSprite(ToTexture(path)); }

}  // namespace nuvo
