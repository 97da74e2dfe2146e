#include "platform/net/ImageHeader.h"

#include <array>
#include <fmt/core.h>

namespace platform {
namespace {

// Most significant byte first: 00 00 02 80 gives 640. Each byte is widened before the shift, so a
// high first byte cannot run into the sign bit of an int.
std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}
std::uint32_t Be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]}; }

std::optional<ImageHeader> ReadPng(const std::uint8_t* data, std::size_t size) {
  // signature (8), IHDR length (4), "IHDR" (4), width (4), height (4)
  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 24) return std::nullopt;
  for (std::size_t i = 0; i < kSignature.size(); ++i) {
    if (data[i] != kSignature[i]) return std::nullopt;
  }
  if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return std::nullopt;
  return ImageHeader{ImageFormat::Png, Be32(data + 16), Be32(data + 20)};
}

// Walks the marker segments up to the first frame header (SOF0..SOF15 without DHT, JPG and DAC).
std::optional<ImageHeader> ReadJpeg(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || data[0] != 0xff || data[1] != 0xd8) return std::nullopt;
  std::size_t pos = 2;
  while (pos + 1 < size) {
    if (data[pos] != 0xff) return std::nullopt;
    const std::uint8_t marker = data[pos + 1];
    if (marker == 0xff) {  // fill byte before a marker
      ++pos;
      continue;
    }
    pos += 2;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // markers without length
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end of image or scan before a frame
    if (pos + 2 > size) return std::nullopt;
    const std::uint32_t length = Be16(data + pos);
    // The length counts its own two bytes, so a value below 2 is malformed, and 0 would keep the
    // walk from moving past this field.
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
                       marker != 0xcc;
    if (frame) {
      // length (2), precision (1), height (2), width (2)
      if (length < 7 || pos + 7 > size) return std::nullopt;
      // The height comes before the width in a frame header, hence offset 5 for the width and 3
      // for the height.
      return ImageHeader{ImageFormat::Jpeg, Be16(data + pos + 5), Be16(data + pos + 3)};
    }
    // From the length field to the next marker: at 4 with length 16 the walk goes on at 20. A jump
    // past the end leaves the loop and gives no result.
    pos += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return std::nullopt;
  auto header = ReadPng(data, size);
  if (!header) header = ReadJpeg(data, size);
  if (!header || header->width == 0 || header->height == 0) return std::nullopt;
  return header;
}

bool CheckImageHeader(const std::uint8_t* data, std::size_t size, const ImageLimits& limits,
                      std::string* error) {
  const auto header = ReadImageHeader(data, size);
  std::string why;
  if (!header) {
    why = "not a PNG or JPEG image (or its header is cut short)";
  } else if (header->width > limits.maxWidth || header->height > limits.maxHeight) {
    why = fmt::format("image too large: {}x{} pixels, limit {}x{}", header->width, header->height, limits.maxWidth,
                      limits.maxHeight);
  } else {
    return true;
  }
  if (error != nullptr) *error = why;
  return false;
}

}  // namespace platform
