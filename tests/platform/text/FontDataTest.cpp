/*
 * Checks that a font packed as WOFF is unpacked into a plain font that SDL_ttf can open, and that
 * damaged input is refused. `Load` goes from a path to plain font bytes, while `Unwrap` works on
 * bytes already in memory. The damage test therefore reads the raw file itself, spoils a fresh
 * copy for each case and expects an empty result with a reason.
 */
#include "platform/text/FontData.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/text/TextRenderer.h"

namespace {

using platform::FontData;

class FontDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(FontDataTest, AnUnpackedWoffIsThePlainFontItWraps) {
  std::string error;
  const std::vector<std::uint8_t> font = FontData::Load(platform::TextRenderer::kSystemDefaultFont, &error);
  ASSERT_FALSE(font.empty()) << error;
  // Font files store numbers with the high byte first, so the value is assembled byte by byte,
  // whatever the machine's own order.
  const std::uint32_t version = (std::uint32_t{font[0]} << 24U) | (std::uint32_t{font[1]} << 16U) |
                                (std::uint32_t{font[2]} << 8U) | font[3];
  EXPECT_TRUE(version == 0x00010000U || version == 0x4F54544FU) << std::hex << version;  // TrueType or "OTTO"

  // Opened from memory: FreeType's own WOFF reading is not compared, as it leaks for every face.
  TTF_Font* opened = TTF_OpenFontRW(SDL_RWFromConstMem(font.data(), static_cast<int>(font.size())), 1, 40);
  ASSERT_NE(opened, nullptr) << TTF_GetError();
  EXPECT_STREQ(TTF_FontFaceFamilyName(opened), "Comic Neue");
  EXPECT_STREQ(TTF_FontFaceStyleName(opened), "Bold");
  EXPECT_NE(TTF_GlyphIsProvided32(opened, 'K'), 0);
  int w = 0;
  int h = 0;
  EXPECT_EQ(TTF_SizeUTF8(opened, "Little Kitchen", &w, &h), 0);
  EXPECT_GT(w, 100);
  // `SDL_RWFromConstMem` does not copy, so `font` has to outlive `opened`. The 1 passed on opening
  // makes the font own the stream, and closing the font closes it too.
  TTF_CloseFont(opened);
}

TEST_F(FontDataTest, ADamagedWoffIsRefusedWithAReason) {
  const std::vector<std::uint8_t> good = FontData::Load(platform::TextRenderer::kSystemDefaultFont);
  std::vector<std::uint8_t> woff;
  {
    std::FILE* f = std::fopen(platform::TextRenderer::kSystemDefaultFont, "rb");
    ASSERT_NE(f, nullptr);
    // `c` is an int because `EOF` must stay distinct from the byte 0xFF.
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) woff.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  // The damage functions index fixed positions up to byte 48, so the file must be at least that
  // long.
  ASSERT_GT(woff.size(), 100U);
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  // A WOFF header takes 44 bytes, with the table count at bytes 12 and 13, and the directory
  // follows it. Cutting to 30 bytes ends inside the header, 0xFF in byte 12 claims at least 65280
  // tables, and 0x7F in byte 48 pushes the first table's offset past two billion.
  const Case cases[] = {
      {"cut inside the header", [](auto& b) { b.resize(30); }},
      {"cut inside the tables", [](auto& b) { b.resize(b.size() / 2); }},
      {"more tables than fit", [](auto& b) { b[12] = 0xFF; }},
      {"a table offset past the end", [](auto& b) { b[44 + 4] = 0x7F; }},
      {"scrambled packed data", [](auto& b) {
         // The first table stored compressed: its packed length is below its length.
         auto at = [&](std::size_t i) {
           return (std::size_t{b[i]} << 24U) | (std::size_t{b[i + 1]} << 16U) | (std::size_t{b[i + 2]} << 8U) |
                  b[i + 3];
         };
         const std::size_t tables = (std::size_t{b[12]} << 8U) | b[13];
         // Directory entries are 20 bytes long: the offset is at +4, the packed length at +8 and
         // the plain length at +12. Equal lengths mean the table is stored as it is, so scrambling
         // that one would not disturb any decompression.
         for (std::size_t e = 44; e < 44 + tables * 20; e += 20)
           if (at(e + 8) < at(e + 12)) {
             for (std::size_t i = at(e + 4); i < at(e + 4) + 16; ++i) b[i] ^= 0x5A;
             return;
           }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an undamaged copy, so the damage does not add up.
    std::vector<std::uint8_t> bytes = woff;
    c.damage(bytes);
    std::string error;
    EXPECT_TRUE(FontData::Unwrap(bytes, &error).empty());
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(FontData::Unwrap(good), good) << "a plain font passes as it is";
}

}  // namespace
