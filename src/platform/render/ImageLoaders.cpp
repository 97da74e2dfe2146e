#include "platform/render/ImageLoaders.h"

#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct SpriteSettings {
  float pixelsPerUnit = 100.0F;
  Vec2 pivot{0.5F, 0.5F};
  SpriteBorder border;
};

std::shared_ptr<const Texture> LoadTexture(const fs::path& file, const std::string&) {
  std::string error;
  TexturePtr texture = Texture::LoadFile(file, &error);
  if (!texture) Log::Error("Cannot load image {}: {}", file.string(), error);
  return texture;
}

// A JSON array of n numbers, or nullopt.
template <std::size_t N>
std::optional<std::array<float, N>> Numbers(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != N) return std::nullopt;
  std::array<float, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) {
    if (!value[i].is_number()) return std::nullopt;
    numbers[i] = value[i].get<float>();
  }
  return numbers;
}

// The settings of the sprite in `png` of the given pixel size: defaults without a sidecar; nullopt
// (after logging why) when the sidecar is unusable.
std::optional<SpriteSettings> ReadSettings(const fs::path& png, Vec2 size) {
  fs::path sidecar = png;
  sidecar.replace_extension(".sprite.json");
  SpriteSettings settings;
  std::error_code ec;
  if (!fs::exists(sidecar, ec)) return settings;

  const auto refuse = [&](const std::string& why) -> std::optional<SpriteSettings> {
    Log::Error("Unusable sprite settings {}: {}", sidecar.string(), why);
    return std::nullopt;
  };
  nlohmann::json json;
  try {
    std::ifstream in(sidecar, std::ios::binary);
    if (!in) return refuse("cannot read the file");
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    return refuse(e.what());
  }
  if (!json.is_object()) return refuse("expected an object with \"ppu\", \"pivot\" and \"border\"");
  for (const auto& [key, value] : json.items()) {
    if (key == "ppu") {
      if (!value.is_number() || !(value.get<float>() > 0.0F)) return refuse("\"ppu\" must be a number above 0");
      settings.pixelsPerUnit = value.get<float>();
    } else if (key == "pivot") {
      const auto pivot = Numbers<2>(value);
      if (!pivot) return refuse("\"pivot\" must be [x, y]");
      settings.pivot = {(*pivot)[0], (*pivot)[1]};
    } else if (key == "border") {
      const auto border = Numbers<4>(value);
      if (!border) return refuse("\"border\" must be [left, bottom, right, top] in pixels");
      const auto [left, bottom, right, top] = *border;
      if (left < 0 || bottom < 0 || right < 0 || top < 0 || left + right > size.x || bottom + top > size.y)
        return refuse("\"border\" must be at least 0 and fit inside the image");
      settings.border = {left, bottom, right, top};
    } else {
      return refuse("unknown key \"" + key + "\" (known: ppu, pivot, border)");
    }
  }
  return settings;
}

// The whole image of `path`, sharing its pixels with the Texture resource of the same path.
std::shared_ptr<const Sprite> LoadSprite(const fs::path& file, const std::string& path) {
  const std::shared_ptr<const Texture> loaded = Resources::Load<Texture>(path);
  if (!loaded) return nullptr;
  // The cache shares resources as const; the texture itself was made mutable, and a Sprite holds it so.
  TexturePtr texture = std::const_pointer_cast<Texture>(loaded);
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  const std::optional<SpriteSettings> settings = ReadSettings(file, {whole.width, whole.height});
  if (!settings) return nullptr;
  // The sprite is named after the last part of the resource path, so "ui/icons/star" gives "star".
  return Sprite::Create(std::move(texture), whole, settings->pivot, settings->pixelsPerUnit,
                        fs::path(path).filename().string(), settings->border);
}

}  // namespace

void RegisterImageLoaders() {
  Resources::RegisterLoader<Texture>({".png"}, LoadTexture);
  Resources::RegisterLoader<Sprite>({".png"}, LoadSprite);
}

}  // namespace platform
