#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

namespace {

using platform::Color32;
using platform::Rect;
using platform::Sprite;
using platform::Texture;

constexpr Color32 kInk{59, 35, 20, 255};

// A 20 x 10 transparent texture with the texels [x0, x1) x [y0, y1) (rows from the top) inked.
std::shared_ptr<Texture> Inked(int x0, int y0, int x1, int y1, std::uint8_t alpha = 255) {
  auto t = Texture::Create(20, 10);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t->SetPixel(x, y, {kInk.r, kInk.g, kInk.b, alpha});
  return t;
}

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(SpriteTest, TheVisiblePartHoldsEveryTexelWithAlphaAndOneTexelAround) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;  // inked texels, rows from the top
    std::uint8_t alpha;
    Rect expected;  // fractions of the region, y up
  };
  const Case cases[] = {
      // texels 5..7 x rows 2..3 grow to columns 4..9 and rows 1..5 (from the top): y up 5/10..9/10
      {"a block inside", 5, 2, 8, 4, 255, {4.0F / 20, 5.0F / 10, 5.0F / 20, 4.0F / 10}},
      {"barely visible still counts", 5, 2, 8, 4, 1, {4.0F / 20, 5.0F / 10, 5.0F / 20, 4.0F / 10}},
      {"touching the edges is kept inside the region", 0, 0, 20, 10, 255, {0, 0, 1, 1}},
      {"one corner texel", 19, 9, 20, 10, 255, {18.0F / 20, 0, 2.0F / 20, 2.0F / 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = Sprite::Create(Inked(c.x0, c.y0, c.x1, c.y1, c.alpha));
    ExpectRect(sprite->VisibleFraction(), c.expected);
  }
}

TEST(SpriteTest, AWhollyTransparentPictureHasNothingVisible) {
  auto sprite = Sprite::Create(Texture::Create(8, 8));
  EXPECT_FALSE(sprite->VisibleFraction().width > 0.0F);
  EXPECT_FALSE(sprite->VisibleFraction().height > 0.0F);
}

TEST(SpriteTest, TheVisiblePartIsThatOfTheSpritesOwnRegion) {
  // Ink in the texture's left half only; a sprite over the right half (texels 10..19) sees none of
  // it, one over columns 6..15 and rows 0..4 from the bottom (rows 5..9 from the top) sees its part.
  auto texture = Inked(2, 6, 8, 8);
  auto right = Sprite::Create(texture, Rect{10, 0, 10, 10});
  EXPECT_FALSE(right->VisibleFraction().width > 0.0F);
  auto middle = Sprite::Create(texture, Rect{6, 0, 10, 5});
  // Ink at columns 6..7 and rows 6..7 from the top grows to columns 6..8 (the region's left edge) and
  // rows 5..8 (the region's top row down to the one above its bottom row).
  ExpectRect(middle->VisibleFraction(), {0, 1.0F / 5, 3.0F / 10, 4.0F / 5});
}

TEST(SpriteTest, TheVisiblePartFollowsChangedPixels) {
  auto texture = Inked(5, 2, 8, 4);
  auto sprite = Sprite::Create(texture);
  ASSERT_LT(sprite->VisibleFraction().width, 1.0F);
  texture->SetPixel(0, 0, kInk);
  texture->SetPixel(19, 9, kInk);
  ExpectRect(sprite->VisibleFraction(), {0, 0, 1, 1});
}

}  // namespace
