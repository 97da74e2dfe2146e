// The gesture handler, the tap handler, the touch surface and its rectangle listeners, driven by
// real pointer events through the pointer-event system.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input_ui/CGestureHandler.h"
#include "input_ui/CTapHandler.h"
#include "input_ui/NRTTouchListenerBase.h"
#include "input_ui/NTouchSurface.h"
#include "input_ui/SwipeEventData.h"
#include "platform/input/PointerEventHub.h"
#include "platform/input/PointerFixture.h"

namespace {

using lktest::Journal;
using nuvo::CGestureHandler;
using nuvo::CTapHandler;
using nuvo::NRTTouchListenerBase;
using nuvo::NTouchSurface;
using nuvo::SwipeAxis;
using nuvo::SwipeEventData;
using nuvo::Touch;
using platform::SceneObject;
using platform::Vec2;

// The cast drops fractions, so a movement of less than a pixel is written as 0.
std::string Str(Vec2 v) { return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)); }

// Direction is the sign of the larger movement, with y negated for vertical swipes. The last row
// guards against cutting a half-pixel movement down to 0.
TEST(SwipeEventDataTest, AxisAndDirectionFollowTheLargerMovement) {
  const struct {
    Vec2 delta;
    SwipeAxis axis;
    int direction;
  } cases[] = {
      {{3, -3}, SwipeAxis::Vertical, 1},     // a tie is vertical; down the screen is 1
      {{-5, 2}, SwipeAxis::Horizontal, -1},  // left
      {{0, 0}, SwipeAxis::Vertical, 0},      // no movement
      {{6, 1}, SwipeAxis::Horizontal, 1},    // right
      {{1, 4}, SwipeAxis::Vertical, -1},     // up the screen (y up) is -1
      {{0, -0.5F}, SwipeAxis::Vertical, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta.x << ", " << c.delta.y);
    const SwipeEventData data(c.delta, {10, 20});
    EXPECT_EQ(data.Axis(), c.axis);
    EXPECT_EQ(data.Direction(), c.direction);
  }
}

class GestureTest : public lktest::PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    area = &UiBox("Area", 400, 300, 400, 400);
    gesture = std::make_unique<CGestureHandler>(*area);
    gesture->OnTapListeners.AddForever([this](Vec2 p) { journal.push_back("tap " + Str(p)); });
    auto swipe = [this](const char* what) {
      return [this, what](const SwipeEventData& s) { journal.push_back(std::string(what) + " " + Str(s.Delta)); };
    };
    gesture->OnStartSwipeListeners.AddForever(swipe("start-swipe"));
    gesture->OnSwipingListeners.AddForever(swipe("swiping"));
    gesture->OnEndSwipeListeners.AddForever(swipe("end-swipe"));
    gesture->OnStartPressListeners.AddForever([this] { journal.push_back("start-press"); });
    gesture->OnPressingListeners.AddForever([this](float dt) { pressing.push_back(dt); });
    gesture->OnEndPressListeners.AddForever([this](float total) { ends.push_back(total); });
  }

  SceneObject* area = nullptr;
  std::unique_ptr<CGestureHandler> gesture;
  std::vector<float> pressing;
  std::vector<float> ends;
};

// SetUp has already built one handler on this object. A second one must share its hub rather than
// add another, so the object still has exactly one.
TEST_F(GestureTest, TheHandlerUsesTheObjectsHubOrAddsOne) {
  EXPECT_NE(area->GetComponent<platform::PointerEventHub>(), nullptr);
  EXPECT_EQ(gesture->Hub(), area->GetComponent<platform::PointerEventHub>());
  CGestureHandler second(*area);
  EXPECT_EQ(second.Hub(), gesture->Hub());
  EXPECT_EQ(area->GetComponents<platform::PointerEventHub>().size(), 1U);
}

TEST_F(GestureTest, OnlyTheRegisteredGesturesAreRelayedAndRegisteringTwiceRelaysOnce) {
  Tap(400, 300);
  EXPECT_TRUE(journal.empty());  // nothing registered yet
  gesture->SetTappable().SetTappable();
  Tap(410, 320);
  EXPECT_EQ(journal, (Journal{"tap 410,320"}));

  journal.clear();
  // Tapping is still registered from above, yet no tap may appear in the result, because the
  // release ends a swipe. Deltas are per event, not totals: the first move is reported as the
  // start with 30,0, the second as 0,-20, and the release adds no movement.
  gesture->SetDraggable().SetPressable().SetDraggable().SetPressable();
  Down(400, 300);
  Move(430, 300);
  Move(430, 280);
  Up(430, 280);
  EXPECT_EQ(journal, (Journal{"start-press", "start-swipe 30,0", "swiping 0,-20", "end-swipe 0,0"}));
}

// The click arrives before the end of the drag, so the swiping flag must stay set until the drag
// ends; clearing it on release would let this click through as a tap.
TEST_F(GestureTest, AClickDeliveredDuringASwipeIsNoTap) {
  gesture->SetTappable().SetDraggable();
  Down(400, 300);
  Move(450, 300);
  Up(450, 300);  // over the area: the platform sends a click between up and end-drag
  EXPECT_EQ(journal, (Journal{"start-swipe 50,0", "end-swipe 0,0"}));
  EXPECT_FALSE(gesture->IsSwiping());

  journal.clear();
  Tap(420, 300);  // once the swipe has ended, taps count again
  EXPECT_EQ(journal, (Journal{"tap 420,300"}));
}

// The handler is not a component, so press time moves only when UpdateHandler is called. The calls
// before the press and after the release must add nothing, leaving five steps of 0.1. The total is
// compared with a tolerance because it is a sum of floats.
TEST_F(GestureTest, APressReportsEachFrameAndItsTotalTime) {
  gesture->SetPressable();
  gesture->UpdateHandler(0.1F);  // not pressed: nothing
  Down(400, 300);
  for (int i = 0; i < 5; ++i) gesture->UpdateHandler(0.1F);
  Up(400, 300);
  gesture->UpdateHandler(0.1F);
  EXPECT_EQ(pressing, std::vector<float>(5, 0.1F));
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_NEAR(ends[0], 0.5F, 1e-6F);
  EXPECT_FLOAT_EQ(gesture->PressTime(), 0.0F);
}

TEST_F(GestureTest, APressNobodyListenedToIsNotAddedToTheNext) {
  CGestureHandler quiet(UiBox("Quiet", 100, 100, 50, 50));
  quiet.SetPressable();
  Down(100, 100);
  quiet.UpdateHandler(0.7F);
  Up(100, 100);
  std::vector<float> totals;
  quiet.OnEndPressListeners.AddForever([&](float t) { totals.push_back(t); });
  Down(100, 100);
  quiet.UpdateHandler(0.2F);
  Up(100, 100);
  EXPECT_EQ(totals, std::vector<float>{0.2F});
}

// In the first half the handler goes first and must take its callbacks off the hub, which lives
// on. In the second half the hub goes first, and the handler must notice: Hub() turns null, a
// later registration does nothing harmful, and the destructor has no hub to unregister from.
TEST_F(GestureTest, AHandlerAndItsHubMayDieInEitherOrder) {
  gesture->SetTappable().SetDraggable().SetPressable();
  gesture.reset();  // its registrations leave with it
  Down(400, 300);
  Move(450, 300);
  Up(450, 300);
  EXPECT_TRUE(journal.empty());
  auto* hub = area->GetComponent<platform::PointerEventHub>();
  // The hub keeps its entry for the click event after the last callback has left; it is just
  // empty, which is why the lookup is used without a null check.
  EXPECT_EQ(hub->FindEntry(platform::PointerEventKind::PointerClick)->Count(), 0U);

  auto late = std::make_unique<CGestureHandler>(*area);
  late->SetTappable();
  // Destruction is deferred, so the hub is still alive until the next frame ends.
  area->Destroy();
  Frame();  // the hub is freed
  EXPECT_EQ(late->Hub(), nullptr);
  late->SetPressable();
  late.reset();
}

TEST_F(GestureTest, ASwipeListenerMayDestroyTheHandler) {
  gesture->SetDraggable();
  gesture->OnEndSwipeListeners.AddForever([this](const SwipeEventData&) { gesture.reset(); });
  Down(400, 300);
  Move(450, 300);
  Up(450, 300);
  EXPECT_EQ(gesture, nullptr);
  EXPECT_EQ(journal, (Journal{"start-swipe 50,0", "end-swipe 0,0"}));
}

TEST_F(GestureTest, ATapHandlerRelaysTapsAndAssigningListenersAddsThem) {
  SceneObject& button = UiBox("Button", 100, 100, 50, 50);
  CTapHandler tap(button, [this](Vec2 p) { journal.push_back("first " + Str(p)); });
  Tap(100, 100);
  EXPECT_EQ(journal, (Journal{"first 100,100"}));

  journal.clear();
  nuvo::OnTap more;
  more.AddForever([this](Vec2) { journal.push_back("second"); });
  more.AddForever([this](Vec2) { journal.push_back("third"); });
  tap.SetOnTapListeners(std::move(more));
  Tap(110, 100);
  EXPECT_EQ(journal, (Journal{"first 110,100", "second", "third"}));
  EXPECT_EQ(tap.OnTapListeners().Count(), 2U);  // the first, and the assigned ones as a group
}

class TouchSurfaceTest : public lktest::PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    SceneObject& surfaceObj = UiBox("Surface", 400, 300, 800, 600);
    surfaceObj.GetComponent<platform::Image>()->color = platform::Color::Clear();  // invisible, still a target
    surface = &surfaceObj.AddComponent<NTouchSurface>();
    auto note = [this](const char* what) {
      return [this, what](const Touch& t) {
        journal.push_back(std::string(what) + " " + std::to_string(t.PointerId()) + " " + Str(t.ScreenPos()));
      };
    };
    surface->OnStartTouch.AddForever(note("start"));
    surface->OnMovingTouch.AddForever(note("moving"));
    surface->OnEndTouch.AddForever(note("end"));
  }

  // A listener on a rectangle centred at (x, y), w x h pixels, that takes no presses itself.
  NRTTouchListenerBase& Listener(const char* name, float x, float y, float w, float h) {
    SceneObject& obj = UiBox(name, x, y, w, h);
    obj.GetComponent<platform::Image>()->raycastTarget = false;
    auto& l = obj.AddComponent<NRTTouchListenerBase>();
    l.InitTouchListener(*surface, camera);
    auto note = [this, name](const char* what) {
      return [this, name, what](const Touch&) { journal.push_back(std::string(name) + " " + what); };
    };
    l.OnStartTouch.AddForever(note("start"));
    l.OnEndTouch.AddForever(note("end"));
    l.OnEndTouchInside.AddForever(note("inside"));
    l.OnEndTouchOutside.AddForever(note("outside"));
    return l;
  }

  NTouchSurface* surface = nullptr;
};

// Two pointers are down at once; pointer 0 drags and pointer 1 only presses and releases. Unlike a
// swipe, the first move is already reported as moving.
TEST_F(TouchSurfaceTest, EveryTouchIsReportedWithItsPointerIdAndMovesOnlyWhileTracked) {
  Down(100, 100, 0);
  Down(700, 500, 1);
  Move(130, 100, 0);
  Move(140, 100, 0);
  Up(140, 100, 0);
  Up(700, 500, 1);
  EXPECT_EQ(journal, (Journal{"start 0 100,100", "start 1 700,500", "moving 0 130,100", "moving 0 140,100",
                              "end 0 140,100", "end 1 700,500"}));
  // The end of a drag removes its pointer; a touch that never dragged stays with its release.
  EXPECT_EQ(surface->FindTouch(0), nullptr);
  // Finding a touch therefore does not mean that the finger is still down: this one has ended and
  // keeps its release position.
  ASSERT_NE(surface->FindTouch(1), nullptr);
  EXPECT_EQ(surface->FindTouch(1)->ScreenPos(), Vec2(700, 500));
}

// The box spans 350 to 450 across and 250 to 350 down. Where a touch begins decides whether it is
// reported at all; where it ends only chooses between inside and outside, which follows the plain
// end. One listener serves all rows, so focus left over from one row would spoil the next.
TEST_F(TouchSurfaceTest, ARectangleListenerReportsTouchesThatBeginInside) {
  const struct {
    const char* name;
    Vec2 start;
    Vec2 end;
    Journal expected;
  } cases[] = {
      {"inside to inside", {400, 300}, {420, 310}, {"Box start", "Box end", "Box inside"}},
      {"inside to outside", {400, 300}, {700, 300}, {"Box start", "Box end", "Box outside"}},
      {"outside to inside", {700, 300}, {400, 300}, {}},
      {"outside to outside", {700, 300}, {50, 50}, {}},
  };
  NRTTouchListenerBase& box = Listener("Box", 400, 300, 100, 100);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Down(c.start.x, c.start.y, 0);
    if (c.start != c.end) Move(c.end.x, c.end.y, 0);
    Up(c.end.x, c.end.y, 0);
    // The surface writes to the same journal, so only the lines that start with the box's name are
    // compared.
    Journal own;
    for (const std::string& line : journal)
      if (line.rfind("Box", 0) == 0) own.push_back(line);
    EXPECT_EQ(own, c.expected);
    EXPECT_FALSE(box.IsFocus());
  }
}

// Deactivating the object does not clear the focus, so IsFocus() can stay true with no finger
// down. The surface keeps reporting both touches throughout; only the listener is deaf.
TEST_F(TouchSurfaceTest, AnInactiveListenerIgnoresTouchesAndKeepsItsFocus) {
  NRTTouchListenerBase& box = Listener("Box", 400, 300, 100, 100);
  Down(400, 300, 0);
  EXPECT_TRUE(box.IsFocus());
  box.Owner().SetActive(false);
  Up(400, 300, 0);
  EXPECT_TRUE(box.IsFocus());  // the end was ignored altogether
  Down(700, 300, 0);           // a start outside would drop the focus, were it seen
  EXPECT_TRUE(box.IsFocus());
  Up(700, 300, 0);
  EXPECT_EQ(journal, (Journal{"start 0 400,300", "Box start", "end 0 400,300", "start 0 700,300", "end 0 700,300"}));
}

TEST_F(TouchSurfaceTest, ADestroyedListenerLeavesTheSurface) {
  NRTTouchListenerBase& box = Listener("Box", 400, 300, 100, 100);
  // The two are the fixture's own note and the box's listener.
  EXPECT_EQ(surface->OnStartTouch.Count(), 2U);
  box.Owner().Destroy();
  Frame();
  EXPECT_EQ(surface->OnStartTouch.Count(), 1U);
  EXPECT_EQ(surface->OnEndTouch.Count(), 1U);
  // The tap lands where the box used to be, and only the surface may report it.
  Tap(400, 300, 0);
  EXPECT_EQ(journal, (Journal{"start 0 400,300", "end 0 400,300"}));
}

}  // namespace
