// The list's scroll handler on a plain float: a drag follows the finger from its second step, a flick
// slides on at |delta| x Velocity units per second, slowing by 100 units per second each second, and
// a slide ends at either limit or when it is nearly still.

#include "characters/ToluScrollHandler.h"

#include <gtest/gtest.h>

namespace tolu {
namespace {

struct ScrollFixture {
  float x = 0.0F;
  ToluScrollHandler handler;
  explicit ScrollFixture(float minLimit, float start = 0.0F) : x(start) {
    ToluScrollHandler::Options options;
    options.MinLimit = minLimit;
    options.MaxLimit = 0.0F;
    options.CurValue = [this] { return x; };
    options.OnScroll = [this](float v) { x = v; };
    handler = ToluScrollHandler(options);
  }
};

TEST(ToluScrollHandlerTest, ADragFollowsTheFingerInsideTheLimitsFromItsSecondStep) {
  ScrollFixture f(-10.0F);
  f.handler.OnDrag(3.0F);
  EXPECT_FLOAT_EQ(f.x, 0.0F) << "no finger down: ignored";
  f.handler.OnFocus(5.0F);
  f.handler.OnDrag(4.0F);  // the handler's very first drag only records the finger
  EXPECT_FLOAT_EQ(f.x, 0.0F);
  f.handler.OnDrag(2.0F);
  EXPECT_FLOAT_EQ(f.x, -2.0F);
  f.handler.OnDrag(-20.0F);
  EXPECT_FLOAT_EQ(f.x, -10.0F) << "clamped at the far end";
  f.handler.OnUnfocus(0.0F);
  // The next touch's drags count from their first step: the flag belongs to the handler's life.
  f.handler.OnFocus(0.0F);
  f.handler.OnDrag(3.0F);
  EXPECT_FLOAT_EQ(f.x, -7.0F);
  EXPECT_TRUE(f.handler.Scroll(-5.0F));
  EXPECT_FALSE(f.handler.Scroll(0.0F)) << "a limit is not strictly inside";
  EXPECT_FALSE(f.handler.Scroll(5.0F));
  EXPECT_FLOAT_EQ(f.x, 0.0F);
}

TEST(ToluScrollHandlerTest, AFlickSlidesOnSlowingByAHundredUnitsPerSecondEachSecond) {
  ScrollFixture f(-1000.0F, -100.0F);
  f.handler.OnFocus(0.0F);
  f.handler.OnUnfocus(2.0F);  // the last step went 2 units left: 50 units per second leftwards
  ASSERT_TRUE(f.handler.IsScrolling());
  EXPECT_FLOAT_EQ(f.handler.ScrollVelocity(), 50.0F);
  f.handler.Update(0.1F);
  EXPECT_NEAR(f.x, -105.0F, 1e-4F);
  EXPECT_NEAR(f.handler.ScrollVelocity(), 40.0F, 1e-4F);
  f.handler.Update(0.1F);
  EXPECT_NEAR(f.x, -109.0F, 1e-4F);
  // Each frame moves at the speed it starts with: 30, 29, ... 1 units per second for 0.01 s each, then
  // the speed is spent and the slide ends 4.65 units further on.
  for (int i = 0; i < 100 && f.handler.IsScrolling(); ++i) f.handler.Update(0.01F);
  EXPECT_FALSE(f.handler.IsScrolling());
  EXPECT_NEAR(f.x, -113.65F, 0.01F);
}

TEST(ToluScrollHandlerTest, ASlideStopsAtALimitAndSmallOrCaughtFlicksDoNotSlide) {
  ScrollFixture f(-10.0F, -8.0F);
  f.handler.OnFocus(0.0F);
  f.handler.OnUnfocus(4.0F);  // 100 units per second towards -10
  f.handler.Update(0.1F);
  EXPECT_FLOAT_EQ(f.x, -10.0F);
  EXPECT_FALSE(f.handler.IsScrolling()) << "the end of the row ends the slide";

  f.handler.OnFocus(0.0F);
  f.handler.OnUnfocus(-0.1F);
  EXPECT_FALSE(f.handler.IsScrolling()) << "0.1 units is no flick";
  f.handler.OnUnfocus(-5.0F);
  EXPECT_FALSE(f.handler.IsScrolling()) << "no finger was down";

  f.handler.OnFocus(0.0F);
  f.handler.OnUnfocus(-1.0F);
  ASSERT_TRUE(f.handler.IsScrolling());
  f.handler.OnFocus(1.0F);
  EXPECT_FALSE(f.handler.IsScrolling()) << "a finger coming down catches the row";
}

}  // namespace
}  // namespace tolu
