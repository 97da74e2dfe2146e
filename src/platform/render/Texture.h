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
  // A PNG's size comes from its header and its pixels are decoded when first asked for; a file whose
  // header is good but whose pixels cannot be decoded then shows transparent, with the error logged.
  // Such a texture can give its pixels back once a renderer has its own copy (ReleasePixels) and reads
  // the file again when they are asked for, until its pixels are changed.
  static TexturePtr LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  // Decodes an image held in memory (a download); nullptr and the reason in *error on failure.
  static TexturePtr LoadMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // A width x height texture filled with `fill`; nullptr for a non-positive size.
  static TexturePtr Create(int width, int height, Color32 fill = {0, 0, 0, 0});
  // A texture over a copy of rgba (width * height * 4 bytes, rows top first); nullptr when the sizes disagree.
  static TexturePtr Create(int width, int height, std::span<const std::uint8_t> rgba);

  // picture scaled down, aspect kept, to fit within maxWidth x maxHeight pixels (at least one
  // pixel each way): halved with 2 x 2 averages while it is twice the size or more, then stretched
  // linearly, so a picture many times larger keeps its detail instead of aliasing. A picture that
  // already fits comes back as itself; nullptr and the reason in *error when SDL fails.
  static TexturePtr ScaledToFit(const TexturePtr& picture, int maxWidth, int maxHeight, std::string* error = nullptr);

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
  SDL_Surface* Surface() const;
  // After a change the pixels are no longer the file's: they are kept from then on.
  void MarkChanged() {
    ++_generation;
    _file.clear();
  }

  // Frees the pixels of a texture read from a file whose pixels are unchanged (a renderer holds its
  // own copy; the decoded copy here is then only memory); anything that reads them later reads the
  // file again. Does nothing for other textures.
  void ReleasePixels() const;
  // Whether the pixels are in memory now.
  bool HasPixels() const { return _surface != nullptr; }
  // Whether ReleasePixels would free them.
  bool CanReleasePixels() const { return _surface != nullptr && !_file.empty(); }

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
  // A texture of the file's pixels, read when first asked for.
  Texture(int width, int height, std::filesystem::path file);
  static TexturePtr FromSurface(SDL_Surface* loaded, std::string* error);

  // Reads the file again after ReleasePixels (transparent pixels, logged, should it fail).
  void EnsurePixels() const;

  mutable SDL_Surface* _surface = nullptr;
  std::filesystem::path _file;  // the unchanged pixels' file, empty once changed or when made otherwise
  int _width = 0;
  int _height = 0;
  std::uint64_t _id = 0;
  std::uint64_t _generation = 1;
};

}  // namespace platform
