#include "platform/text/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/draw/RenderFixture.h"
#include "platform/ui/TextLabel.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::TextAlignH;
using platform::TextAlignV;
using platform::TextLabel;

// The box around every pixel brighter than the black background, screen points; none when blank.
std::optional<Rect> LitBox(const platform::Texture& shot) {
  int x0 = shot.Width(), y0 = shot.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const platform::Color32 c = shot.GetPixel(x, shot.Height() - 1 - y);
      if (std::max({c.r, c.g, c.b}) < 64) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  if (x1 < 0) return std::nullopt;
  return Rect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
              static_cast<float>(y1 - y0 + 1)};
}

class TextDrawTest : public lktest::RenderFixture {
 protected:
  // A label 400 x 120 canvas units (= pixels) at the centre of an 800 x 600 screen.
  TextLabel& MakeLabel(platform::Vec2 size = {400, 120}) {
    Open(800, 600);
    auto& camera = MakeCamera(3);
    auto& canvas = MakeCanvas(&camera);
    auto& label = MakeElement("Label", canvas.Owner(), size).AddComponent<TextLabel>();
    label.fontSize = 40;
    return label;
  }
};

TEST_F(TextDrawTest, ALabelDrawsInsideItsRectangleWhereItsAlignmentPutsIt) {
  struct Case {
    TextAlignH h;
    TextAlignV v;
  };
  TextLabel& label = MakeLabel();
  label.text = "Hello";
  const Rect rect{200, 240, 400, 120};
  for (const Case c : {Case{TextAlignH::Left, TextAlignV::Top}, Case{TextAlignH::Center, TextAlignV::Middle},
                       Case{TextAlignH::Right, TextAlignV::Bottom}}) {
    SCOPED_TRACE(static_cast<int>(c.h));
    label.alignH = c.h;
    label.alignV = c.v;
    const auto box = LitBox(*Draw());
    ASSERT_TRUE(box.has_value());
    EXPECT_GE(box->x, rect.x);
    EXPECT_LE(box->xMax(), rect.xMax());
    EXPECT_GE(box->y, rect.y);
    EXPECT_LE(box->yMax(), rect.yMax());
    EXPECT_GT(box->height, 20);  // a 40-unit line of capitals and small letters
    EXPECT_LT(box->height, 41);
    const float leftGap = box->x - rect.x;
    const float rightGap = rect.xMax() - box->xMax();
    const float topGap = rect.yMax() - box->yMax();
    const float bottomGap = box->y - rect.y;
    if (c.h == TextAlignH::Left) {
      EXPECT_LT(leftGap, 8);
    } else if (c.h == TextAlignH::Right) {
      EXPECT_LT(rightGap, 8);
    } else {
      EXPECT_NEAR(leftGap, rightGap, 8);
    }
    if (c.v == TextAlignV::Top) {
      EXPECT_LT(topGap, 14);
    } else if (c.v == TextAlignV::Bottom) {
      EXPECT_LT(bottomGap, 14);
    } else {
      EXPECT_NEAR(topGap, bottomGap, 14);
    }
  }
  label.color = Color{1, 0, 0, 1};
  const auto shot = Draw();
  const auto box = LitBox(*shot);
  ASSERT_TRUE(box.has_value());
  bool red = false;
  for (int x = static_cast<int>(box->x); x < static_cast<int>(box->xMax()); ++x) {
    const platform::Color32 c = At(*shot, x, static_cast<int>(box->Center().y));
    red = red || (c.r > 200 && c.g < 40 && c.b < 40);
  }
  EXPECT_TRUE(red);
}

TEST_F(TextDrawTest, LongTextWrapsAtTheRectangleWidthAndRenderedTextsAreCached) {
  TextLabel& label = MakeLabel({200, 300});
  label.text = "the quick brown fox jumps over the lazy dog";
  label.fontSize = 30;
  const auto wrapped = LitBox(*Draw());
  ASSERT_TRUE(wrapped.has_value());
  EXPECT_LE(wrapped->width, 200);
  EXPECT_GT(wrapped->height, 2 * 30);  // three lines: "the quick brown", "fox jumps over", "the lazy dog"

  label.wrap = false;
  const auto single = LitBox(*Draw());
  ASSERT_TRUE(single.has_value());
  EXPECT_GT(single->width, 300);
  EXPECT_LT(single->height, 31);

  label.shrinkToFit = true;
  const auto shrunk = LitBox(*Draw());
  ASSERT_TRUE(shrunk.has_value());
  EXPECT_LE(shrunk->width, 200) << "drawn smaller, within its rectangle";
  EXPECT_GT(shrunk->width, 180);
  EXPECT_LT(shrunk->height, single->height);
  label.shrinkToFit = false;

  platform::TextRenderer& text = renderer->Text();
  const auto renders = text.RenderCount();
  Draw();
  label.color = Color{0, 1, 0, 0.5F};  // colour and alpha tint the same texture
  Draw();
  EXPECT_EQ(text.RenderCount(), renders);
  label.text = "another text";
  Draw();
  EXPECT_EQ(text.RenderCount(), renders + 1);

  text.SetCapacity(2);
  for (const char* t : {"one", "two", "three"}) {
    label.text = t;
    Draw();
  }
  EXPECT_EQ(text.CachedCount(), 2U);
  label.text = "two";  // still kept: the least recently drawn went first
  Draw();
  EXPECT_EQ(text.RenderCount(), renders + 4);
}

}  // namespace
