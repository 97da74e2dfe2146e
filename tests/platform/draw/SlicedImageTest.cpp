#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/NineSlice.h"
#include "platform/draw/RenderFixture.h"
#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

using lktest::kBlack;
using lktest::Near;
using platform::Color;
using platform::Color32;
using platform::Image;
using platform::ImageType;
using platform::Rect;
using platform::Sprite;
using platform::SpriteBorder;
using platform::SpritePtr;
using platform::Texture;
using platform::Vec2;

// A 23 x 23 picture with border left 7, bottom 7, right 9, top 9: cuts that SDL's software blitter
// would miss by a texel if it were handed them as bare fractions (7 / 23 and 14 / 23 of the width).
// Every corner pixel is distinct (r from x, g from y; b names the corner); the bottom and top edges
// vary only across their edge (with y) and the left and right edges only with x, so that stretched
// along the edge they are exact; the centre is one colour.
constexpr int kSide = 23;
constexpr SpriteBorder kBorder{7, 7, 9, 9};

int Band(int at, float low, float high) { return at < low ? 0 : (at < kSide - high ? 1 : 2); }

Color32 SourcePixel(int x, int y) {  // y up from the bottom row
  const int column = Band(x, kBorder.left, kBorder.right);
  const int row = Band(y, kBorder.bottom, kBorder.top);
  const auto r = static_cast<std::uint8_t>(20 + x * 10);
  const auto g = static_cast<std::uint8_t>(20 + y * 10);
  if (column != 1 && row != 1) return {r, g, static_cast<std::uint8_t>(60 + 40 * (column / 2 + row)), 255};
  if (column == 1 && row == 1) return {255, 255, 0, 255};
  if (column == 1) return {0, g, static_cast<std::uint8_t>(row == 0 ? 220 : 250), 255};
  return {r, 0, static_cast<std::uint8_t>(column == 0 ? 220 : 250), 255};
}

SpritePtr SlicedSprite() {
  auto tex = Texture::Create(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) tex->SetPixel(x, kSide - 1 - y, SourcePixel(x, y));
  return Sprite::Create(tex, Rect{0, 0, kSide, kSide}, {0.5F, 0.5F}, 100, "sliced", kBorder);
}

class SlicedImageTest : public lktest::RenderFixture {
 protected:
  // A Sliced image on a canvas of one unit per pixel, its lower-left corner at screen point (100, 100).
  Image& MakeSliced(SpritePtr sprite, Vec2 size) {
    Open(800, 600);
    manager.LoadSceneNow("Empty");
    auto& canvas = MakeCanvas(&MakeCamera(3));
    auto& obj = MakeElement("Sliced", canvas.Owner(), size);
    auto& rt = platform::RectTransform::Of(obj);
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({-300, -200});
    auto& img = obj.AddComponent<Image>();
    img.sprite = std::move(sprite);
    img.type = ImageType::Sliced;
    return img;
  }
};

TEST_F(SlicedImageTest, CornersKeepTheirPixelsEdgesStretchAlongAndTooSmallShrinksTheBorders) {
  struct Case {
    const char* name;
    Vec2 size;
    std::array<float, 4> columns;  // the cuts along x, from the rectangle's left
    std::array<float, 4> rows;     // and along y, from its bottom
  };
  const Case cases[] = {
      {"native", {23, 23}, {0, 7, 14, 23}, {0, 7, 14, 23}},
      {"normal", {61, 47}, {0, 7, 52, 61}, {0, 7, 38, 47}},
      {"wide", {201, 23}, {0, 7, 192, 201}, {0, 7, 14, 23}},
      {"tall", {23, 151}, {0, 7, 14, 23}, {0, 7, 142, 151}},
      // 7 + 9 = 16 border pixels in 10 (and in 12): both sides shrink by 10 / 16 (12 / 16); no centre.
      {"too small", {10, 12}, {0, 4.375F, 4.375F, 10}, {0, 5.25F, 5.25F, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image& img = MakeSliced(SlicedSprite(), c.size);

    const Rect rect = img.DrawRect();
    const platform::NineSlice slice = platform::NineSlice::Make(rect, {kSide, kSide}, kBorder, 1.0F);
    for (std::size_t i = 0; i < 9; ++i) {
      const Rect part = slice.parts[i].rect;
      EXPECT_FLOAT_EQ(part.x - rect.x, c.columns[i % 3]) << "part " << i;
      EXPECT_FLOAT_EQ(part.xMax() - rect.x, c.columns[i % 3 + 1]) << "part " << i;
      EXPECT_FLOAT_EQ(part.y - rect.y, c.rows[i / 3]) << "part " << i;
      EXPECT_FLOAT_EQ(part.yMax() - rect.y, c.rows[i / 3 + 1]) << "part " << i;
    }

    const auto shot = Draw();
    const int w = static_cast<int>(c.size.x);
    const int h = static_cast<int>(c.size.y);
    for (int x : {-1, w}) EXPECT_TRUE(Near(At(*shot, 100 + x, 100 + h / 2), kBlack)) << "outside at x " << x;
    for (int y : {-1, h}) EXPECT_TRUE(Near(At(*shot, 100 + w / 2, 100 + y), kBlack)) << "outside at y " << y;
    const bool shrunk = c.columns[1] == c.columns[2];
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Color32 seen = At(*shot, 100 + x, 100 + y);
        if (shrunk) {
          // Linear filtering blends inside each scaled corner; its name (blue) holds away from the cut.
          const float cx = static_cast<float>(x) + 0.5F;
          const float cy = static_cast<float>(y) + 0.5F;
          if (std::fabs(cx - c.columns[1]) < 1.0F || std::fabs(cy - c.rows[1]) < 1.0F) continue;
          const int corner = (cx > c.columns[1] ? 1 : 0) + (cy > c.rows[1] ? 2 : 0);
          if (std::abs(seen.b - (60 + 40 * corner)) > 6 && ++wrong <= 5) ADD_FAILURE() << x << ", " << y;
          continue;
        }
        // Back to the source pixel: corners one to one, the stretched bands anywhere along them.
        const int sx = x < c.columns[1] ? x : (x < c.columns[2] ? 7 : x - w + kSide);
        const int sy = y < c.rows[1] ? y : (y < c.rows[2] ? 7 : y - h + kSide);
        if (!Near(seen, SourcePixel(sx, sy), 1) && ++wrong <= 5)
          ADD_FAILURE() << "at " << x << ", " << y << ": " << Near(seen, SourcePixel(sx, sy), 1).message();
      }
    EXPECT_EQ(wrong, 0);
  }
}

// A bar of 20 x 8 pixels: left cap red, middle white, right cap blue, each cap 6 pixels of border,
// drawn 200 x 40, so the caps stand 6 units wide.
TEST_F(SlicedImageTest, FillsCutTheSlicedPictureAndTintAndGroupAlphaMultiplyIt) {
  auto bar = Texture::Create(20, 8, Color32{255, 255, 255, 255});
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 6; ++x) {
      bar->SetPixel(x, y, {255, 0, 0, 255});
      bar->SetPixel(19 - x, y, {0, 0, 255, 255});
    }
  const SpritePtr sprite = Sprite::Create(bar, Rect{0, 0, 20, 8}, {0.5F, 0.5F}, 100, "bar", SpriteBorder{6, 0, 6, 0});
  struct Probe {
    int x, y;  // from the bar's lower-left corner
    Color32 expected;
  };
  struct Case {
    const char* name;
    std::function<void(Image&)> set;
    std::vector<Probe> probes;
  };
  constexpr Color32 red{255, 0, 0, 255};
  constexpr Color32 blue{0, 0, 255, 255};
  constexpr Color32 white{255, 255, 255, 255};
  auto fill = [](platform::FillMethod method, int origin, float amount) {
    return [=](Image& img) {
      img.fillMethod = method;
      img.fillOrigin = origin;
      img.SetFillAmount(amount);
    };
  };
  using platform::FillMethod;
  const Case cases[] = {
      {"whole", fill(FillMethod::Horizontal, 0, 1), {{5, 20, red}, {6, 20, white}, {193, 20, white}, {194, 20, blue}}},
      // The left cap keeps its size: a clipped simple picture would be 60 % of the texture, red to 3.6.
      {"horizontal 60 % from the left",
       fill(FillMethod::Horizontal, 0, 0.6F),
       {{5, 20, red}, {6, 20, white}, {119, 20, white}, {120, 20, kBlack}, {195, 20, kBlack}}},
      {"horizontal 60 % from the right",
       fill(FillMethod::Horizontal, 1, 0.6F),
       {{5, 20, kBlack}, {79, 20, kBlack}, {80, 20, white}, {194, 20, blue}}},
      {"vertical half from the bottom",
       fill(FillMethod::Vertical, 0, 0.5F),
       {{2, 10, red}, {100, 10, white}, {197, 10, blue}, {2, 30, kBlack}, {197, 30, kBlack}}},
      {"radial quarter from the top, clockwise",
       fill(FillMethod::Radial360, 2, 0.25F),
       {{197, 30, blue}, {150, 30, white}, {2, 30, kBlack}, {197, 10, kBlack}}},
      {"tint at half alpha under a group at half",
       [](Image& img) {
         img.color = {1, 1, 1, 0.5F};
         img.Owner().AddComponent<platform::CanvasGroup>().alpha = 0.5F;
       },
       {{3, 20, Color32{64, 0, 0, 255}}, {100, 20, Color32{64, 64, 64, 255}}, {197, 20, Color32{0, 0, 64, 255}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image& img = MakeSliced(sprite, {200, 40});
    c.set(img);
    const auto shot = Draw();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Near(At(*shot, 100 + p.x, 100 + p.y), p.expected, 3)) << "at " << p.x << ", " << p.y;
  }
}

// The game's panel art, sliced by its own sidecar, at its native size and stretched both ways: every
// corner pixel as in the source (over the background), the edges between them the source's middle
// rows and columns. Set LK_KEEP_FRAMES to a folder to look at the frames.
TEST_F(SlicedImageTest, TheBuiltPanelArtKeepsItsCornersAtAnySize) {
  platform::RegisterImageLoaders();
  platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
  const SpritePtr panel = platform::Resources::Load<Sprite>("ui/panel");
  const SpritePtr fill = platform::Resources::Load<Sprite>("ui/level_fill");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(fill, nullptr);
  const SpriteBorder b = panel->Border();
  ASSERT_FALSE(b.IsZero());
  const Texture& source = *panel->GetTexture();
  constexpr Color background{0.55F, 0.75F, 0.85F, 1};
  const Color32 bg = platform::ToColor32(background);
  auto over = [&](Color32 c) {  // a source pixel as blended over the background
    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * c.a + d * (255 - c.a) + 127) / 255); };
    return Color32{mix(c.r, bg.r), mix(c.g, bg.g), mix(c.b, bg.b), 255};
  };

  struct Size {
    int w, h;
  };
  for (const Size s : {Size{480, 400}, Size{900, 300}, Size{200, 600}}) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    Open(s.w + 40, s.h + 40);
    manager.LoadSceneNow("Empty");
    auto& camera = MakeCamera(3);
    camera.backgroundColor = background;
    auto& canvas = MakeCanvas(&camera);
    auto& img = MakeElement("Panel", canvas.Owner(), {static_cast<float>(s.w), static_cast<float>(s.h)})
                    .AddComponent<Image>();
    img.sprite = panel;
    img.type = ImageType::Sliced;
    const auto shot = Draw();
    // The panel's lower-left corner on screen, and the source's size.
    const int x0 = 20;
    const int y0 = 20;
    const int sw = source.Width();
    const int sh = source.Height();
    // Where the rectangle is too small for the borders they shrink; only whole ones can be compared.
    const bool wholeX = b.left + b.right <= static_cast<float>(s.w);
    const bool wholeY = b.bottom + b.top <= static_cast<float>(s.h);
    int wrong = 0;
    auto check = [&](int x, int y, int sx, int sy) {  // screen offset and source pixel, both y up
      const Color32 expected = over(source.GetPixel(sx, sh - 1 - sy));
      if (!Near(At(*shot, x0 + x, y0 + y), expected, 2) && ++wrong <= 5)
        ADD_FAILURE() << "at " << x << ", " << y << " (source " << sx << ", " << sy << ")";
    };
    if (wholeX && wholeY) {
      const auto L = static_cast<int>(b.left);
      const auto R = static_cast<int>(b.right);
      const auto B = static_cast<int>(b.bottom);
      const auto T = static_cast<int>(b.top);
      for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
          const bool cornerX = x < L || x >= s.w - R;
          const bool cornerY = y < B || y >= s.h - T;
          const int sx = x < L ? x : x - s.w + sw;
          const int sy = y < B ? y : y - s.h + sh;
          if (cornerX && cornerY) check(x, y, sx, sy);
          // Along the edges, across the cut the source's own neighbour columns and rows.
          if (cornerY && (x == L || x == s.w - R - 1)) check(x, y, x == L ? L : sw - R - 1, sy);
          if (cornerX && (y == B || y == s.h - T - 1)) check(x, y, sx, y == B ? B : sh - T - 1);
        }
    }
    EXPECT_EQ(wrong, 0);
  }

  // The level bar's filling at 60 %, three times its native width, as a level bar shows it.
  Open(952, 84);
  manager.LoadSceneNow("Empty");
  auto& camera = MakeCamera(3);
  camera.backgroundColor = background;
  auto& canvas = MakeCanvas(&camera);
  auto& bar = MakeElement("Fill", canvas.Owner(), {912, 44}).AddComponent<Image>();
  bar.sprite = fill;
  bar.type = ImageType::Sliced;
  bar.SetFillAmount(0.6F);
  const auto shot = Draw();
  EXPECT_TRUE(Near(At(*shot, 20 + 540, 42), At(*shot, 20 + 300, 42), 2));  // the middle up to the cut at 547
  EXPECT_TRUE(Near(At(*shot, 20 + 550, 42), bg, 2));
  EXPECT_FALSE(Near(At(*shot, 20 + 3, 42), bg, 40));  // the left cap shows
  EXPECT_TRUE(Near(At(*shot, 20 + 909, 42), bg, 2));  // the right cap does not
  platform::Resources::ClearCache();
}

}  // namespace
