#include "platform/draw/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/RenderFixture.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace {

using lktest::kBlack;
using lktest::kBlue;
using lktest::kRed;
using lktest::kWhite;
using lktest::Near;
using platform::Color;
using platform::Color32;
using platform::Image;
using platform::Sprite;
using platform::SpritePtr;
using platform::SpriteRenderer;
using platform::Texture;
using platform::Vec2;
using platform::Vec3;

// A width x height texture, its left half `left` and its right half `right`.
SpritePtr TwoTone(int width, int height, Color32 left, Color32 right, float pixelsPerUnit) {
  auto tex = Texture::Create(width, height, left);
  for (int y = 0; y < height; ++y)
    for (int x = width / 2; x < width; ++x) tex->SetPixel(x, y, right);
  return Sprite::Create(tex, platform::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5F, 0.5F},
                        pixelsPerUnit);
}

SpritePtr Plain(int size, Color32 c, float pixelsPerUnit) { return TwoTone(size, size, c, c, pixelsPerUnit); }

// The largest difference of a colour channel between two shots of one size.
int LargestDifference(const Texture& a, const Texture& b) {
  int largest = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const Color32 p = a.GetPixel(x, y);
      const Color32 q = b.GetPixel(x, y);
      largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  return largest;
}

class RendererTest : public lktest::RenderFixture {
 protected:
  SpriteRenderer& MakeSprite(const char* name, SpritePtr sprite, Vec3 position, Color tint = Color::White()) {
    auto& obj = Make(name);
    obj.GetTransform().SetPosition(position);
    auto& sr = obj.AddComponent<SpriteRenderer>();
    sr.sprite = std::move(sprite);
    sr.color = tint;
    return sr;
  }
};

struct ScreenCase {
  const char* name;
  int width;
  int height;
};

TEST_F(RendererTest, ATintedSpriteLandsWhereItsWorldPositionIsOnScreen) {
  for (const ScreenCase& s : {ScreenCase{"16:9", 1280, 720}, ScreenCase{"4:3", 800, 600}}) {
    SCOPED_TRACE(s.name);
    Open(s.width, s.height);
    manager.LoadSceneNow("Empty");
    MakeCamera(5);
    MakeSprite("Sprite", Plain(10, kWhite, 10), {2, 1, 0}, Color{1, 0, 0, 1});  // 1 x 1 world units
    const auto shot = Draw();
    const float ppu = static_cast<float>(s.height) / 10.0F;
    const int cx = s.width / 2 + static_cast<int>(2 * ppu);
    const int cy = s.height / 2 + static_cast<int>(1 * ppu);
    const int half = static_cast<int>(ppu / 2);
    EXPECT_TRUE(Near(At(*shot, cx, cy), kRed));
    EXPECT_TRUE(Near(At(*shot, cx - half + 1, cy + half - 2), kRed));  // just inside the upper-left corner
    EXPECT_TRUE(Near(At(*shot, cx - half - 2, cy), kBlack));
    EXPECT_TRUE(Near(At(*shot, cx + half + 1, cy), kBlack));
    EXPECT_TRUE(Near(At(*shot, cx, cy + half + 1), kBlack));
    EXPECT_TRUE(Near(At(*shot, cx, cy - half - 2), kBlack));
  }
}

TEST_F(RendererTest, RotationAndFlipsTurnAndMirrorThePicture) {
  struct Case {
    const char* name;
    float rotation;
    bool flipX;
    bool flipY;
    Vec2 redAt;  // offset from the centre, pixels, where the texture's left half shows
  };
  const Case cases[] = {
      {"upright", 0, false, false, {-50, 0}},
      {"flipX", 0, true, false, {50, 0}},
      {"quarter turn", 90, false, false, {0, -50}},  // counter-clockwise: the left goes down
      {"quarter turn and flipX", 90, true, false, {0, 50}},
      {"flipY keeps left and right", 0, false, true, {-50, 0}},
  };
  Open(800, 600);
  MakeCamera(3);  // 100 pixels per unit
  auto& sr = MakeSprite("Sprite", TwoTone(200, 100, kRed, kBlue, 100), {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sr.GetTransform().SetRotation(c.rotation);
    sr.flipX = c.flipX;
    sr.flipY = c.flipY;
    const auto shot = Draw();
    const int rx = 400 + static_cast<int>(c.redAt.x);
    const int ry = 300 + static_cast<int>(c.redAt.y);
    EXPECT_TRUE(Near(At(*shot, rx, ry), kRed, 24));
    EXPECT_TRUE(Near(At(*shot, 800 - rx, 600 - ry), kBlue, 24));
  }
}

TEST_F(RendererTest, SortingLayerThenOrderThenHierarchyDecideWhatIsOnTop) {
  platform::SortingLayers::Register("Front", 10);
  struct Case {
    const char* name;
    int redLayer, redOrder, blueLayer, blueOrder;
    Color32 top;
  };
  const Case cases[] = {
      {"higher order on top though made first", 0, 1, 0, 0, kRed},
      {"same keys: the later in the hierarchy", 0, 0, 0, 0, kBlue},
      {"layer beats order", 10, -5, 0, 5, kRed},
  };
  Open(800, 600);
  MakeCamera(3);
  auto& red = MakeSprite("Red", Plain(100, kWhite, 100), {0, 0, 0}, Color{1, 0, 0, 1});
  auto& blue = MakeSprite("Blue", Plain(100, kWhite, 100), {0.2F, 0, 0}, Color{0, 0, 1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    red.sortingLayer = c.redLayer;
    red.sortingOrder = c.redOrder;
    blue.sortingLayer = c.blueLayer;
    blue.sortingOrder = c.blueOrder;
    const auto shot = Draw();
    EXPECT_TRUE(Near(At(*shot, 410, 300), c.top));  // where they overlap
  }
  platform::SortingLayers::Reset();

  // Objects of the persistent scene come before the active scene's in hierarchy order.
  red.sortingLayer = blue.sortingLayer = 0;
  red.sortingOrder = blue.sortingOrder = 0;
  manager.DontDestroyOnLoad(blue.Owner());
  EXPECT_TRUE(Near(At(*Draw(), 410, 300), kRed));
  blue.Owner().Destroy();
  manager.EndFrame();
}

// A world drawable of its own: a plain green square one unit wide at its object.
class GreenSquare : public platform::Component, public platform::IWorldDrawable {
 public:
  int order = 0;
  int DrawSortingLayer() const override { return 0; }
  int DrawSortingOrder() const override { return order; }
  void Draw(platform::RenderContext& context) override {
    const Vec3 p = GetTransform().Position();
    context.DrawWorldQuad(nullptr, {},
                          {Vec3{p.x - 0.5F, p.y - 0.5F}, Vec3{p.x - 0.5F, p.y + 0.5F}, Vec3{p.x + 0.5F, p.y + 0.5F},
                           Vec3{p.x + 0.5F, p.y - 0.5F}},
                          Color{0, 1, 0, 1});
  }
};

TEST_F(RendererTest, AWorldDrawableDrawsAmongTheSpritesByTheSameKeys) {
  Open(800, 600);
  MakeCamera(3);
  MakeSprite("Red", Plain(100, kWhite, 100), {0, 0, 0}, Color{1, 0, 0, 1});
  auto& square = Make("Square").AddComponent<GreenSquare>();
  const Color32 green{0, 255, 0, 255};
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), green));  // same keys: later in the hierarchy
  square.order = -1;
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kRed));
  square.order = 1;
  square.SetEnabled(false);
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kRed));
}

TEST_F(RendererTest, ATextureWhosePixelsChangeIsUploadedAgain) {
  Open(800, 600);
  MakeCamera(3);
  auto& sr = MakeSprite("Sprite", Plain(100, kRed, 100), {0, 0, 0});
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kRed));
  const platform::TexturePtr& tex = sr.sprite->GetTexture();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) tex->SetPixel(x, y, kBlue);
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kBlue));
}

// A 200 x 200 pixel white picture at the screen's centre, shown in part; which quadrants show.
struct PartCase {
  const char* name;
  const char* shows;                             // top-left, top-right, bottom-left, bottom-right: x shows
  std::function<void(Image&)> image;             // set when the picture is a UI image
  std::function<void(SpriteRenderer&)> sprite;  // set when it is a world sprite
};

TEST_F(RendererTest, FillsAndArcsShowOnlyTheirPartOfThePicture) {
  auto filled = [](platform::FillMethod method, int origin, bool clockwise, float amount) {
    return [=](Image& img) {
      img.type = platform::ImageType::Filled;
      img.fillMethod = method;
      img.fillOrigin = origin;
      img.fillClockwise = clockwise;
      img.SetFillAmount(amount);
    };
  };
  auto property = [](const char* name, float value) { return [=](auto& picture) { picture.SetFloat(name, value); }; };
  using platform::FillMethod;
  const PartCase cases[] = {
      {"radial 0.25 from the top, clockwise", ".x..", filled(FillMethod::Radial360, 2, true, 0.25F), {}},
      {"radial 0.25 from the bottom, clockwise", "..x.", filled(FillMethod::Radial360, 0, true, 0.25F), {}},
      {"radial 0.5 from the left, counter-clockwise", "..xx", filled(FillMethod::Radial360, 3, false, 0.5F), {}},
      {"radial 0.75 from the right, clockwise", "x.xx", filled(FillMethod::Radial360, 1, true, 0.75F), {}},
      {"horizontal 0.5 from the left", "x.x.", filled(FillMethod::Horizontal, 0, true, 0.5F), {}},
      {"horizontal 0.5 from the right", ".x.x", filled(FillMethod::Horizontal, 1, true, 0.5F), {}},
      {"vertical 0.5 from the top", "xx..", filled(FillMethod::Vertical, 1, true, 0.5F), {}},
      {"image _Arc2 180", ".x.x", property("_Arc2", 180), {}},
      {"sprite _Fill 0.5", "x.x.", {}, property("_Fill", 0.5F)},
      {"sprite _Arc2 90", ".x..", {}, property("_Arc2", 90)},
      {"sprite _Arc2 270", ".xxx", {}, property("_Arc2", 270)},
      {"sprite _Arc2 0", "....", {}, property("_Arc2", 0)},
  };
  Open(800, 600);
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    manager.LoadSceneNow("Empty");
    auto& cam = MakeCamera(3);  // 100 pixels per unit: the sprite is 200 pixels wide too
    auto& cv = MakeCanvas(&cam);
    if (c.image) {
      auto& img = MakeElement("Image", cv.Owner(), {200, 200}).AddComponent<Image>();
      img.sprite = Plain(16, kWhite, 100);
      c.image(img);
    } else {
      auto& sr = MakeSprite("Sprite", Plain(200, kWhite, 100), {0, 0, 0});
      c.sprite(sr);
    }
    const auto shot = Draw();
    auto shows = [&](int x, int y) { return Near(At(*shot, x, y), kWhite, 8) ? 'x' : '.'; };
    const std::string seen{shows(350, 350), shows(450, 350), shows(350, 250), shows(450, 250)};
    EXPECT_EQ(seen, c.shows);
    EXPECT_EQ(shows(400 + 120, 300), '.');  // never outside the picture
  }
}

TEST_F(RendererTest, AHorizontalFillCutsTheTextureInsteadOfSquashingIt) {
  Open(800, 600);
  auto& camera = MakeCamera(3);
  auto& canvas = MakeCanvas(&camera);
  auto& img = MakeElement("Bar", canvas.Owner(), {200, 100}).AddComponent<Image>();
  img.sprite = TwoTone(20, 10, kRed, kBlue, 100);
  img.type = platform::ImageType::Filled;
  img.SetFillAmount(0.5F);
  const auto shot = Draw();
  EXPECT_TRUE(Near(At(*shot, 310, 300), kRed));
  EXPECT_TRUE(Near(At(*shot, 390, 300), kRed));  // a squashed texture would show blue here
  EXPECT_TRUE(Near(At(*shot, 420, 300), kBlack));
}

TEST_F(RendererTest, TheGradientRunsFromColorAtTheTopToColor2AtTheBottom) {
  Open(800, 600);
  MakeCamera(3);
  auto& sr = MakeSprite("Sprite", Plain(200, kWhite, 100), {0, 0, 0});
  sr.SetColor("_Color", Color{1, 0, 0, 1});
  sr.SetColor("_Color2", Color{0, 0, 1, 1});
  auto shot = Draw();
  EXPECT_TRUE(Near(At(*shot, 400, 398), kRed, 8));
  EXPECT_TRUE(Near(At(*shot, 400, 201), kBlue, 8));
  EXPECT_TRUE(Near(At(*shot, 400, 300), Color32{128, 0, 128, 255}, 12));

  sr.color = Color{1, 1, 1, 0.5F};  // the tint still multiplies
  sr.properties.Clear();
  sr.SetColor("_Color", Color{0, 1, 0, 1});  // alone: a plain extra tint
  shot = Draw();
  EXPECT_TRUE(Near(At(*shot, 400, 398), Color32{0, 128, 0, 255}, 6));
  EXPECT_TRUE(Near(At(*shot, 400, 201), Color32{0, 128, 0, 255}, 6));
}

TEST_F(RendererTest, CanvasGroupAlphaMultipliesTheImagesBelowIt) {
  Open(800, 600);
  auto& camera = MakeCamera(3);
  auto& canvas = MakeCanvas(&camera);
  auto& panel = MakeElement("Panel", canvas.Owner(), {400, 400});
  auto& group = panel.AddComponent<platform::CanvasGroup>();
  group.alpha = 0.5F;
  auto& img = MakeElement("Image", panel, {200, 200}).AddComponent<Image>();  // no sprite: a plain rectangle
  img.color = Color::White();
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), Color32{128, 128, 128, 255}, 3));
  group.SetEnabled(false);
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kWhite, 3));
  group.SetEnabled(true);
  panel.SetActive(false);
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kBlack, 3));
}

TEST_F(RendererTest, CanvasesDrawAfterTheWorldAndBySortingOrder) {
  Open(800, 600);
  auto& camera = MakeCamera(3);
  MakeSprite("World", Plain(100, kWhite, 100), {0, 0, 0}, Color{0, 1, 0, 1}).sortingOrder = 100;
  auto& first = MakeCanvas(&camera);
  auto& second = MakeCanvas(&camera);
  MakeElement("Red", first.Owner(), {50, 50}).AddComponent<Image>().color = Color{1, 0, 0, 1};
  MakeElement("Blue", second.Owner(), {50, 50}).AddComponent<Image>().color = Color{0, 0, 1, 1};
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kBlue));
  first.sortingOrder = 1;
  EXPECT_TRUE(Near(At(*Draw(), 400, 300), kRed));
  EXPECT_TRUE(Near(At(*Draw(), 440, 300), Color32{0, 255, 0, 255}));  // the world sprite beside them
}

TEST_F(RendererTest, APictureWithTransparentMarginsShowsAllItsInkWhereverItIsDrawn) {
  // A 200 x 100 picture, transparent but for red texels in columns 10..59 and rows 10..39 from the top.
  auto texture = Texture::Create(200, 100);
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 60; ++x) texture->SetPixel(x, y, kRed);
  auto picture = Sprite::Create(texture, platform::Rect{0, 0, 200, 100}, {0.5F, 0.5F}, 100);
  struct Case {
    const char* name;
    float scale;
    bool flipX;
    bool ui;
    int left, top, right, bottom;  // where the red lands, screen points (y up), edges exclusive
  };
  // At 100 pixels per unit the picture covers x 300..500 and y 250..350, one texel to a pixel.
  const Case cases[] = {
      {"one texel to a pixel", 1.0F, false, false, 310, 340, 360, 310},
      {"mirrored", 1.0F, true, false, 440, 340, 490, 310},
      {"half as large again", 1.5F, false, false, 265, 360, 340, 315},
      {"as a UI image", 1.0F, false, true, 310, 340, 360, 310},
  };
  Open(800, 600);
  auto& camera = MakeCamera(3);
  auto& sr = MakeSprite("Sprite", picture, {0, 0, 0});
  auto& canvas = MakeCanvas(&camera);
  auto& image = MakeElement("Image", canvas.Owner(), {200, 100}).AddComponent<Image>();
  image.sprite = picture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sr.SetEnabled(!c.ui);
    image.SetEnabled(c.ui);
    sr.GetTransform().SetLocalScale({c.scale, c.scale, 1});
    sr.flipX = c.flipX;
    const auto shot = Draw();
    EXPECT_TRUE(Near(At(*shot, c.left + 1, c.top - 2), kRed, 40));  // just inside each corner
    EXPECT_TRUE(Near(At(*shot, c.right - 2, c.top - 2), kRed, 40));
    EXPECT_TRUE(Near(At(*shot, c.left + 1, c.bottom + 1), kRed, 40));
    EXPECT_TRUE(Near(At(*shot, c.right - 2, c.bottom + 1), kRed, 40));
    EXPECT_TRUE(Near(At(*shot, c.left - 3, (c.top + c.bottom) / 2), kBlack, 4));  // and just outside
    EXPECT_TRUE(Near(At(*shot, c.right + 2, (c.top + c.bottom) / 2), kBlack, 4));
    EXPECT_TRUE(Near(At(*shot, (c.left + c.right) / 2, c.top + 2), kBlack, 4));
    EXPECT_TRUE(Near(At(*shot, (c.left + c.right) / 2, c.bottom - 3), kBlack, 4));
  }
}

TEST_F(RendererTest, AScaledPictureDrawnSteadilyComesFromAStretchedCopyWithTheSamePixels) {
  // 100 x 100 texels of changing colour, drawn 50 pixels wide: SDL's software renderer stretches it.
  auto texture = Texture::Create(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      texture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 200,
                               static_cast<std::uint8_t>(x < 10 ? 0 : 255)});
  Open(400, 300);
  MakeCamera(3);  // 50 pixels per unit
  auto& sr = MakeSprite("Sprite", Sprite::Create(texture, platform::Rect{0, 0, 100, 100}, {0.5F, 0.5F}, 100),
                        {0, 0, 0}, Color{1, 0.8F, 0.9F, 0.75F});
  const platform::RenderContext& context = renderer->Context();

  const auto first = Draw();
  EXPECT_EQ(context.FrameStats().scaledCopies, 0);  // once is not yet steady
  const auto second = Draw();
  EXPECT_EQ(context.FrameStats().scaledCopies, 1);
  EXPECT_LE(LargestDifference(*first, *second), 2);

  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, kBlue);
  EXPECT_TRUE(Near(At(*Draw(), 200, 150), Color32{0, 0, 172, 255}, 3)) << "the copy of the old pixels was kept";

  for (int frame = 0; frame < 5; ++frame) {  // growing: every frame another size, never copied
    sr.GetTransform().SetLocalScale({1.1F + 0.1F * static_cast<float>(frame), 1.0F, 1});
    Draw();
    EXPECT_EQ(context.FrameStats().scaledCopies, 0);
  }
}

TEST_F(RendererTest, APictureDrawnSteadilyInOneTintComesFromATintedCopyWithTheSamePixels) {
  // 100 x 100 texels of changing colour and alpha drawn one texel to one pixel over a grey backdrop.
  auto texture = Texture::Create(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      texture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 200,
                               static_cast<std::uint8_t>(x * 255 / 99)});
  struct Case {
    const char* name;
    Color tint;
    bool gradient;  // _Color over _Color2: a tint that differs from corner to corner
    bool copied;
  };
  const Case cases[] = {{"tinted", Color{0.9F, 0.6F, 0.3F, 1}, false, true},
                        {"tinted and faded", Color{1, 0.8F, 0.9F, 0.5F}, false, true},
                        {"untinted", Color::White(), false, false},
                        {"gradient", Color::White(), true, false}};
  Open(300, 200);
  MakeCamera(2);  // 50 pixels per unit
  MakeSprite("Backdrop", Plain(100, Color32{90, 120, 150, 255}, 50), {0, 0, 0});
  auto& sr = MakeSprite("Sprite", Sprite::Create(texture, platform::Rect{0, 0, 100, 100}, {0.5F, 0.5F}, 50),
                        {0, 0, 0});
  sr.sortingOrder = 1;
  const platform::RenderContext& context = renderer->Context();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sr.color = c.tint;
    sr.properties.Clear();
    if (c.gradient) {
      sr.SetColor("_Color", Color{1, 0.5F, 0.5F, 1});
      sr.SetColor("_Color2", Color{0.5F, 0.5F, 1, 1});
    }
    const auto first = Draw();  // the first frame in this tint is drawn tinted by the blit itself
    const auto second = Draw();
    EXPECT_EQ(context.FrameStats().scaledCopies, c.copied ? 1 : 0);
    // The tinted blend rounds a level or two otherwise than blending the tinted copy does.
    EXPECT_LE(LargestDifference(*first, *second), 2);
  }
}

TEST_F(RendererTest, ARetainedFrameRedrawsOnlyWhatChangedAndShowsWhatAWholeDrawShows) {
  // A still backdrop (scaled) with a sprite moving over it, one going behind it and a label whose
  // text changes: every frame drawn retained must equal the same frame drawn whole.
  Open(320, 240);
  auto& camera = MakeCamera(3);  // 40 pixels per unit
  camera.backgroundColor = Color{0.2F, 0.3F, 0.4F, 1};
  MakeSprite("Backdrop", TwoTone(200, 100, kWhite, Color32{250, 200, 120, 255}, 50), {0, 0, 0});
  auto& moving = MakeSprite("Moving", Plain(20, kRed, 20), {-2, 0, 0}, Color{1, 1, 1, 0.7F});
  auto& turning = MakeSprite("Turning", Plain(20, kBlue, 20), {2, 1, 0});
  auto& canvas = MakeCanvas(&camera);
  auto& label = MakeElement("Label", canvas.Owner(), {200, 40}).AddComponent<platform::TextLabel>();
  label.fontSize = 24;
  constexpr int kFrames = 8;
  auto pose = [&](int frame) {
    moving.GetTransform().SetPosition({-2.0F + 0.37F * static_cast<float>(std::max(frame, 1)), 0, 0});
    turning.sortingOrder = frame >= 4 ? -1 : 0;  // then behind the backdrop
    moving.Owner().SetActive(frame < 6);
    label.text = frame < 5 ? "12" : "345";
  };
  std::vector<platform::TexturePtr> whole;
  for (int frame = 0; frame < kFrames; ++frame) {
    pose(frame);
    whole.push_back(Draw());
  }

  // Pixels further than two levels from the whole frame's. The faded sprite is drawn from its tinted
  // copy in some frames and tinted by the blit in others (as the frames before it decide), which rounds
  // a level or two apart; a pixel left stale or drawn over twice is off by far more.
  auto differing = [&](const platform::Texture& shot, int frame) {
    int count = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        if (!Near(shot.GetPixel(x, y), whole[static_cast<std::size_t>(frame)]->GetPixel(x, y), 2)) ++count;
    return count;
  };
  renderer->SetRetained(true);
  int redrawn = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    pose(frame);
    const auto retained = Draw();
    if (renderer->LastFrameChanged()) ++redrawn;
    EXPECT_EQ(differing(*retained, frame), 0);
  }
  // Frames 1 and 7 stand still as the frames before them; the others move, reorder, change the text or hide.
  EXPECT_EQ(redrawn, kFrames - 2);

  // As a window does it: a frame found to change nothing is not drawn at all (the screen still shows the
  // one before), and the next frame is found against the frame drawn last.
  renderer->SetRetained(false);
  renderer->SetRetained(true);
  int drawn = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    pose(frame);
    if (renderer->PrepareFrame(manager, platform::Camera::Main())) {
      renderer->DrawPrepared();
      ++drawn;
    }
    std::string error;
    const auto shown = platform::Screenshot::Capture(Target(), &error);
    ASSERT_NE(shown, nullptr) << error;
    EXPECT_EQ(differing(*shown, frame), 0);
  }
  EXPECT_EQ(drawn, kFrames - 2);
}

}  // namespace
