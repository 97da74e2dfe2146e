/*
 * Builds small PNG and JPEG headers byte by byte and checks that the declared format and size are
 * read from them without any pixel data. Png and Jpeg make well-formed headers, and the refusal
 * cases cut them short or give them a zero side. ReadImageHeader only reports what is declared;
 * CheckImageHeader adds the size limits and an error text.
 */
#include "platform/net/ImageHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::CheckImageHeader;
using platform::ImageFormat;
using platform::ImageLimits;
using platform::ReadImageHeader;
using Bytes = std::vector<std::uint8_t>;

// Highest byte first, as PNG stores numbers: 640 becomes 0, 0, 2, 128.
void PutBe32(Bytes& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

Bytes Png(std::uint32_t width, std::uint32_t height) {
  // The signature, then the chunk length 13: two 4-byte sizes and five more bytes. The CRC is left
  // as zeros, so these tests rely on the reader not checking it.
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  PutBe32(b, width);
  PutBe32(b, height);
  for (std::uint8_t rest : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(rest);  // depth..CRC
  return b;
}

// SOI, an APP0 segment, optionally a fill byte, then a frame header of the given kind.
Bytes Jpeg(std::uint8_t sof, std::uint16_t width, std::uint16_t height) {
  // The segment length 0x0010 counts its own two bytes, so 14 bytes follow it.
  Bytes b = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  b.push_back(0xff);  // a fill byte
  // Height comes before width here, the reverse of PNG. The length 0x11 is 17: 2 for itself, 6 for
  // depth, sizes and component count, and 3 for each of three components.
  const std::uint8_t frame[] = {0xff, sof, 0x00, 0x11, 8,
                                static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
                                static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width),
                                3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
  b.insert(b.end(), std::begin(frame), std::end(frame));
  return b;
}

TEST(ImageHeader, ReadsDeclaredSizes) {
  struct { const char* name; Bytes bytes; ImageFormat format; std::uint32_t w, h; } cases[] = {
      {"png", Png(640, 480), ImageFormat::Png, 640, 480},
      {"png huge", Png(100000, 3), ImageFormat::Png, 100000, 3},
      {"jpeg baseline", Jpeg(0xc0, 300, 200), ImageFormat::Jpeg, 300, 200},
      {"jpeg progressive", Jpeg(0xc2, 65535, 1), ImageFormat::Jpeg, 65535, 1},
  };
  for (const auto& c : cases) {
    const auto header = ReadImageHeader(c.bytes.data(), c.bytes.size());
    ASSERT_TRUE(header.has_value()) << c.name;
    EXPECT_EQ(header->format, c.format) << c.name;
    EXPECT_EQ(header->width, c.w) << c.name;
    EXPECT_EQ(header->height, c.h) << c.name;
  }
}

TEST(ImageHeader, RefusesWhatItCannotRead) {
  Bytes pngCut = Png(10, 10);
  // 16 bytes of signature and chunk start plus 4 of width: the height is missing.
  pngCut.resize(20);
  Bytes jpegCut = Jpeg(0xc0, 10, 10);
  // Leaves 5 of the 19 frame bytes, ending just before the height.
  jpegCut.resize(jpegCut.size() - 14);  // cut inside the frame header
  // 0xC4 lies among the frame marker codes but starts a Huffman table, so a reader that accepts
  // the whole range would take a size from it.
  Bytes jpegDhtOnly = {0xff, 0xd8, 0xff, 0xc4, 0x00, 0x04, 0, 0, 0xff, 0xda, 0x00, 0x02};
  Bytes jpegBadLength = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x01, 0, 0};
  Bytes jpegSkipsPastEnd = {0xff, 0xd8, 0xff, 0xe0, 0xff, 0xff, 0, 0};
  const std::string html = "<html>not an image</html>";
  struct { const char* name; Bytes bytes; } cases[] = {
      {"empty", {}},
      {"html", Bytes(html.begin(), html.end())},
      {"png cut short", pngCut},
      {"png zero width", Png(0, 10)},
      {"jpeg cut in frame", jpegCut},
      {"jpeg scan before frame (DHT is no frame)", jpegDhtOnly},
      {"jpeg segment length below 2", jpegBadLength},
      {"jpeg segment past the end", jpegSkipsPastEnd},
      {"jpeg zero height", Jpeg(0xc0, 10, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadImageHeader(c.bytes.data(), c.bytes.size()).has_value()) << c.name;
  }
  EXPECT_FALSE(ReadImageHeader(nullptr, 100).has_value());
}

TEST(ImageHeader, CheckAppliesTheLimitsAndSaysWhy) {
  // The limits are inclusive: 512x256 passes, while 513 wide or 257 high is one too many.
  const ImageLimits limits{512, 256};
  std::string error;
  const Bytes fits = Png(512, 256);
  EXPECT_TRUE(CheckImageHeader(fits.data(), fits.size(), limits, &error));

  const Bytes wide = Jpeg(0xc0, 513, 10);
  EXPECT_FALSE(CheckImageHeader(wide.data(), wide.size(), limits, &error));
  EXPECT_EQ(error, "image too large: 513x10 pixels, limit 512x256");

  const Bytes tall = Png(10, 257);
  // The error pointer may be null when the caller wants only the verdict.
  EXPECT_FALSE(CheckImageHeader(tall.data(), tall.size(), limits, nullptr));

  const Bytes junk = {1, 2, 3};
  EXPECT_FALSE(CheckImageHeader(junk.data(), junk.size(), limits, &error));
  EXPECT_NE(error.find("not a PNG or JPEG"), std::string::npos) << error;
}

}  // namespace
