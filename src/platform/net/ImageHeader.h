#pragma once
// Reads an image's size from its first bytes, so a downloaded PNG or JPEG can be refused before it is
// decoded: a small file can declare a picture that would take gigabytes once decoded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
  ImageFormat format = ImageFormat::Png;
  std::uint32_t width = 0;   ///< pixels
  std::uint32_t height = 0;  ///< pixels
};

struct ImageLimits {
  std::uint32_t maxWidth = 4096;   ///< pixels
  std::uint32_t maxHeight = 4096;  ///< pixels
};

/// The format and size declared by a PNG (signature and IHDR) or a JPEG (the first frame header
/// before the scan); none for anything else, for a truncated header, or for a zero size.
std::optional<ImageHeader> ReadImageHeader(const std::uint8_t* data, std::size_t size);

/// True when the bytes are a PNG or JPEG whose declared size is within the limits; otherwise false
/// with one line saying why ("not a PNG or JPEG image", "image too large: 9000x20 pixels, limit ...").
bool CheckImageHeader(const std::uint8_t* data, std::size_t size, const ImageLimits& limits,
                      std::string* error);

}  // namespace platform
