/*
 * Checks the colour helpers in three groups: reading hex text, writing it back, and arithmetic on
 * the channels. Float colours mostly go through one helper with a small tolerance, because a pair
 * such as 80 becomes 128/255, about 0.502. Hex text and 32-bit colours are compared exactly.
 */
#include "input_ui/ColorExt.h"

#include <gtest/gtest.h>

namespace nuvo {
namespace {

// The tolerance of 0.001 is about a quarter of one 8-bit step (1/255, about 0.0039), so a channel
// that is off by one still fails.
void ExpectColor(platform::Color actual, platform::Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3F) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-3F) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-3F) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-3F) << what;
}

TEST(ColorExtTest, HexToColorReadsPairsAndAlphaOnlyFromEightDigits) {
  const struct {
    const char* hex;
    platform::Color color;
  } cases[] = {
      {"#FF000080", {1, 0, 0, 0.502F}},
      {"0x00FF00", {0, 1, 0, 1}},
      {"0X00ff00", {0, 1, 0, 1}},
      {"336699", {0.2F, 0.4F, 0.6F, 1}},
      {"#3366990", {0.2F, 0.4F, 0.6F, 1}},   // 7 digits: no alpha
      {"#336699000", {0.2F, 0.4F, 0.6F, 1}},  // 9 digits: no alpha
      {"#0x12345600", {0x12 / 255.0F, 0x34 / 255.0F, 0x56 / 255.0F, 0}},
  };
  for (const auto& c : cases) ExpectColor(ColorExt::HexToColor(c.hex), c.color, c.hex);
}

// One bad digit rejects the whole text, even in the alpha pair of "FF0000FZ". HexToColor's white
// fallback looks the same as a real white, so only TryHexToColor tells a caller that the text was
// malformed.
TEST(ColorExtTest, MalformedHexGivesNoneOrOpaqueWhite) {
  for (const char* bad : {"", "#", "#FFF", "FF00", "GG0000", "#FF 000", "FF0000FZ", "0x"}) {
    EXPECT_FALSE(ColorExt::TryHexToColor(bad).has_value()) << bad;
    EXPECT_EQ(ColorExt::HexToColor(bad), platform::Color::White()) << bad;
  }
}

TEST(ColorExtTest, ColorToHexWritesUpperCasePairsAndRoundTrips) {
  EXPECT_EQ(ColorExt::ColorToHex(platform::Color32{255, 128, 0, 255}), "FF8000FF");
  EXPECT_EQ(ColorExt::ColorToHex(platform::Color32{0, 10, 171, 1}), "000AAB01");
  // The pair 1A passes through a float as 26/255 and must come back as 26, so the conversion has
  // to survive float error.
  EXPECT_EQ(ColorExt::ColorToHex(ColorExt::HexToColor("#1A2B3C4D")), "1A2B3C4D");
}

// Darken scales the colour by 1 - amount (0.4 to 0.2), and Lighten moves it towards 1 (0.4 to
// 0.7). Both move alpha towards opaque, 0.5 to 0.75, and clamp the amount to 0..1. Combining
// averages all four channels, alpha included.
TEST(ColorExtTest, ChannelOperations) {
  const platform::Color c{0.4F, 0.6F, 0.8F, 0.5F};
  ExpectColor(ColorExt::Darken(c, 0.5F), {0.2F, 0.3F, 0.4F, 0.75F}, "darken");
  ExpectColor(ColorExt::Darken(c, 2.0F), {0, 0, 0, 1}, "darken clamped");
  ExpectColor(ColorExt::Lighten(c, 0.5F), {0.7F, 0.8F, 0.9F, 0.75F}, "lighten");
  ExpectColor(ColorExt::Lighten(c, -1.0F), c, "lighten clamped");
  ExpectColor(ColorExt::CombineColors({{1, 0, 0, 1}, {0, 0, 1, 0}}), {0.5F, 0, 0.5F, 0.5F}, "combine");
  EXPECT_EQ(ColorExt::CombineColors({}), platform::Color::White());
  EXPECT_TRUE(ColorExt::IsTransparent(platform::Color{1, 1, 1, 0.001F}));
  EXPECT_FALSE(ColorExt::IsTransparent(platform::Color{1, 1, 1, 0.003F}));
  EXPECT_EQ(ColorExt::WithAlpha(platform::Color32{1, 2, 3, 4}, 9), (platform::Color32{1, 2, 3, 9}));
}

}  // namespace
}  // namespace nuvo
