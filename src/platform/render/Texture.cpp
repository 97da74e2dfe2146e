#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/base/Log.h"

namespace platform {

namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<std::uint64_t> gNextTextureId{1};

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

// The size a PNG file states in its header (the signature, then the IHDR chunk, whose first two
// fields are the width and the height, big-endian); nothing when the file is no PNG or states a
// size no picture has.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& path) {
  constexpr std::size_t kHeader = 24;
  std::uint8_t bytes[kHeader] = {};
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  const std::size_t got = std::fread(bytes, 1, kHeader, in);
  std::fclose(in);
  constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got != kHeader || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
    return std::nullopt;
  const auto bigEndian = [&bytes](std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24U) | (std::uint32_t{bytes[at + 1]} << 16U) |
           (std::uint32_t{bytes[at + 2]} << 8U) | std::uint32_t{bytes[at + 3]};
  };
  constexpr std::uint32_t kMaxSide = 1U << 16U;  // SDL's surfaces and GPU textures stay far below it
  const std::uint32_t width = bigEndian(16);
  const std::uint32_t height = bigEndian(20);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}
}  // namespace

Texture::Texture(SDL_Surface* rgbaSurface)
    : _surface(rgbaSurface), _width(rgbaSurface->w), _height(rgbaSurface->h), _id(gNextTextureId++) {}

Texture::Texture(int width, int height, std::filesystem::path file)
    : _file(std::move(file)), _width(width), _height(height), _id(gNextTextureId++) {}

Texture::~Texture() { SDL_FreeSurface(_surface); }

// Takes ownership of loaded: the conversion yields a separate surface, so the source is freed
// whether or not that succeeds. Null is accepted, which lets callers pass a decoder's result
// straight in and have its error reported here.
TexturePtr Texture::FromSurface(SDL_Surface* loaded, std::string* error) {
  if (loaded == nullptr) {
    SetError(error, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    SetError(error, SDL_GetError());
    return nullptr;
  }
  return TexturePtr(new Texture(rgba));
}

TexturePtr Texture::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    SetError(error, "no image file at " + path.string());
    return nullptr;
  }
  // A PNG is decoded when its pixels are first asked for (drawn, read, saved), so loading a scene
  // costs its files' headers and a run that draws nothing (headless) decodes nothing.
  if (const auto size = PngSize(path)) return TexturePtr(new Texture(size->first, size->second, path));
  TexturePtr t = FromSurface(IMG_Load(path.string().c_str()), error);
  if (!t && error != nullptr) *error = "cannot read image " + path.string() + ": " + *error;
  if (t) t->_file = path;
  return t;
}

SDL_Surface* Texture::Surface() const {
  EnsurePixels();
  return _surface;
}

void Texture::ReleasePixels() const {
  if (!CanReleasePixels()) return;
  SDL_FreeSurface(_surface);
  _surface = nullptr;
}

void Texture::EnsurePixels() const {
  if (_surface != nullptr) return;
  SDL_Surface* loaded = IMG_Load(_file.string().c_str());
  SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (rgba != nullptr && (rgba->w != _width || rgba->h != _height)) {
    SDL_FreeSurface(rgba);
    rgba = nullptr;
  }
  if (rgba == nullptr) {
    Log::Error("cannot read image {}: it is damaged, changed or went away; it shows transparent", _file.string());
    rgba = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (rgba != nullptr) SDL_FillRect(rgba, nullptr, 0);
  }
  _surface = rgba;
}

TexturePtr Texture::LoadMemory(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {
    SetError(error, "empty image data");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) {
    SetError(error, SDL_GetError());
    return nullptr;
  }
  // The 1 makes SDL_image close the stream, whether or not decoding works.
  return FromSurface(IMG_Load_RW(rw, 1), error);
}

TexturePtr Texture::Create(int width, int height, Color32 fill) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  TexturePtr t(new Texture(s));
  auto* bytes = static_cast<std::uint8_t*>(s->pixels);
  // One flat loop covers the rows because they have no padding: in a texture 10 wide, pixel (3, 2)
  // is i = 23 and starts at byte 92.
  for (int i = 0; i < width * height; ++i) {
    bytes[i * 4 + 0] = fill.r;
    bytes[i * 4 + 1] = fill.g;
    bytes[i * 4 + 2] = fill.b;
    bytes[i * 4 + 3] = fill.a;
  }
  return t;
}

TexturePtr Texture::Create(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0) return nullptr;
  // Must hold before the memcpy below, which copies rgba.size() bytes into the surface: a 2x3
  // image needs exactly 24.
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U) return nullptr;
  TexturePtr t = Create(width, height);
  if (t) std::memcpy(t->_surface->pixels, rgba.data(), rgba.size());
  return t;
}

TexturePtr Texture::ScaledToFit(const TexturePtr& picture, int maxWidth, int maxHeight, std::string* error) {
  if (!picture) return nullptr;
  maxWidth = std::max(maxWidth, 1);
  maxHeight = std::max(maxHeight, 1);
  const int w = picture->_width;
  const int h = picture->_height;
  if (w <= maxWidth && h <= maxHeight) return picture;
  const double fit = std::min(static_cast<double>(maxWidth) / w, static_cast<double>(maxHeight) / h);
  const int width = std::clamp(static_cast<int>(std::lround(w * fit)), 1, maxWidth);
  const int height = std::clamp(static_cast<int>(std::lround(h * fit)), 1, maxHeight);
  TexturePtr current = picture;
  while (current->_width != width || current->_height != height) {
    const bool halve = current->_width >= 2 * width && current->_height >= 2 * height;
    TexturePtr next = halve ? Create(current->_width / 2, current->_height / 2) : Create(width, height);
    if (!next || SDL_SoftStretchLinear(current->Surface(), nullptr, next->_surface, nullptr) != 0) {
      SetError(error, std::string("cannot scale the picture: ") + SDL_GetError());
      return nullptr;
    }
    current = std::move(next);
  }
  return current;
}

bool Texture::SaveFile(const std::filesystem::path& path, std::string* error) const {
  EnsurePixels();
  if (IMG_SavePNG(_surface, path.string().c_str()) != 0) {
    SetError(error, "cannot write " + path.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

namespace {
// An SDL stream that appends whatever is written to a byte vector.
std::size_t AppendWrite(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  // The result counts items, not bytes; SDL takes fewer than count as a failed write.
  return count;
}
Sint64 AppendSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 AppendSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only "where am I" is meaningful for an append-only stream.
  return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? AppendSize(rw) : -1;
}
std::size_t AppendRead(SDL_RWops* /*rw*/, void* /*data*/, std::size_t /*size*/, std::size_t /*count*/) { return 0; }
// Frees the stream alone; the vector it fills belongs to EncodePng.
int AppendClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}
}  // namespace

std::vector<std::uint8_t> Texture::EncodePng(std::string* error) const {
  std::vector<std::uint8_t> out;
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) {
    SetError(error, SDL_GetError());
    return out;
  }
  rw->size = AppendSize;
  rw->seek = AppendSeek;
  rw->read = AppendRead;
  rw->write = AppendWrite;
  rw->close = AppendClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  EnsurePixels();
  if (IMG_SavePNG_RW(_surface, rw, 1) != 0) {
    SetError(error, std::string("cannot encode PNG: ") + IMG_GetError());
    out.clear();
  }
  return out;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
  EnsurePixels();
  const auto* p = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  EnsurePixels();
  auto* p = static_cast<std::uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
  MarkChanged();
}

std::span<const std::uint8_t> Texture::Pixels() const {
  EnsurePixels();
  return {static_cast<const std::uint8_t*>(_surface->pixels),
          static_cast<std::size_t>(_surface->pitch) * static_cast<std::size_t>(_height)};
}

}  // namespace platform
