#pragma once
// Pixels in memory: an RGBA32 surface (bytes R, G, B, A; rows top first, no padding) owned by the
// texture. Loaded from PNG files with SDL2_image, made from pixels, saved as PNG. A renderer keeps
// its own GPU copy in `gpuCache` and re-uploads when `Generation()` changes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Math.h"

struct SDL_Surface;

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reads an image file (PNG, or anything SDL2_image decodes); nullptr and the reason in *error on failure.
  static TexturePtr LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  // Decodes an image held in memory (a download); nullptr and the reason in *error on failure.
  static TexturePtr LoadMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // A width x height texture filled with `fill`; nullptr for a non-positive size.
  static TexturePtr Create(int width, int height, Color32 fill = {0, 0, 0, 0});
  // A texture over a copy of rgba (width * height * 4 bytes, rows top first); nullptr when the sizes disagree.
  static TexturePtr Create(int width, int height, std::span<const std::uint8_t> rgba);

  // Writes the pixels as a PNG file; false and the reason in *error on failure.
  bool SaveFile(const std::filesystem::path& path, std::string* error = nullptr) const;
  // The pixels as PNG file bytes (for a whole-file atomic write); empty and the reason in *error on failure.
  std::vector<std::uint8_t> EncodePng(std::string* error = nullptr) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Pixel (x, y), y counted from the top row as images store it; transparent black outside.
  Color32 GetPixel(int x, int y) const;
  // Sets one pixel (ignored outside) and bumps the generation.
  void SetPixel(int x, int y, Color32 c);
  // The rows, top first, 4 bytes per pixel, Width() * 4 bytes per row.
  std::span<const std::uint8_t> Pixels() const;
  // For drawing into the pixels directly; call MarkChanged() afterwards.
  SDL_Surface* Surface() const { return _surface; }
  void MarkChanged() { ++_generation; }

  // Unique for the life of the process (never reused), so a cache keyed by it cannot mistake a new texture for a dead one.
  std::uint64_t Id() const { return _id; }
  // Changes whenever the pixels change.
  std::uint64_t Generation() const { return _generation; }

  // The renderer's GPU copy; released with the texture. Nothing else touches it.
  mutable std::shared_ptr<void> gpuCache;
  // The generation `gpuCache` was uploaded from.
  mutable std::uint64_t gpuCacheGeneration = 0;

 private:
  explicit Texture(SDL_Surface* rgbaSurface);
  static TexturePtr FromSurface(SDL_Surface* loaded, std::string* error);

  SDL_Surface* _surface = nullptr;
  int _width = 0;
  int _height = 0;
  std::uint64_t _id = 0;
  std::uint64_t _generation = 1;
};

}  // namespace platform
