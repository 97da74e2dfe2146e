#pragma once
// Textures in the persistent data folder, image files and sprites over whole textures. File names
// in the data folder must be plain names ("icon.png"): a name with a folder part, "." or ".." is
// refused with a logged error, so a downloaded name cannot reach outside the folder.

#include <filesystem>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace nuvo {

struct TextureExt {
  // Loads fileName from the data folder into texture when the file exists and decodes; false
  // otherwise (texture untouched; a file that exists but does not decode is logged).
  static bool TextureExists(std::string_view fileName, platform::TexturePtr& texture);
  // PNG-encodes the texture into the data folder under fileName, replacing the file whole; false (logged) on failure.
  static bool SaveTexture(const platform::Texture& texture, std::string_view fileName);
  // Reads an image file into a new texture; nullptr (logged) when it is missing or no image.
  static platform::TexturePtr ToTexture(const std::filesystem::path& path);
  // A sprite over the whole texture, pivot at its centre; nullptr without a texture.
  static platform::SpritePtr ToSprite(platform::TexturePtr texture);
  // ToSprite(ToTexture(path)).
  static platform::SpritePtr ToSprite(const std::filesystem::path& path);
};

}  // namespace nuvo
