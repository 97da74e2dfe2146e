/*
 * Tests the way from a pointer press to the object that answers it: which of several overlapping
 * objects is hit, who keeps the press, when a move becomes a drag, and how up, click and end-drag
 * follow each other. Objects passed to Listen get a Recorder that writes the object's name and the
 * event to the shared journal and keeps the event data for closer checks. Positions are screen
 * pixels, with (400, 300) over the world's origin. Destroyed objects go at the next Frame, so
 * tests with a table of cases run one between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/input/PointerArea.h"
#include "platform/input/PointerEventHub.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/input/PointerFixture.h"
#include "platform/render/SortingLayers.h"

namespace {

using lktest::Journal;
using lktest::Recorder;
using platform::PointerEventSystem;
using platform::SceneObject;
using platform::Screen;
using platform::Vec2;

class PointerEventSystemTest : public lktest::PointerFixture {};

TEST_F(PointerEventSystemTest, ATapGivesDownUpClickToTheObjectUnderThePointer) {
  Listen(UiBox("Button", 400, 300, 100, 50));
  Tap(420, 310);
  EXPECT_EQ(journal, (Journal{"Button down", "Button up", "Button click"}));
}

TEST_F(PointerEventSystemTest, ReleaseDuringASwipeGivesUpThenClickThenEndDrag) {
  Recorder& r = Listen(UiBox("Button", 400, 300, 200, 100));
  Down(400, 300);
  Move(405, 300);  // inside the 10 px threshold: nothing yet
  Move(420, 300);  // past it: the drag begins on this move
  Move(430, 302);
  Up(430, 302);
  // A drag does not cancel the click, since press and release are over the same object. The move
  // that begins the drag gives no drag event of its own; that takes the next move.
  EXPECT_EQ(journal, (Journal{"Button down", "Button begin-drag", "Button drag", "Button up", "Button click",
                              "Button end-drag"}));
  ASSERT_EQ(r.received.size(), 6U);
  EXPECT_EQ(r.received[0].delta, Vec2(0, 0));
  EXPECT_FALSE(r.received[0].dragging);
  EXPECT_EQ(r.received[1].delta, Vec2(15, 0));  // since the previous event of the pointer, not the press
  EXPECT_TRUE(r.received[1].dragging);
  EXPECT_EQ(r.received[2].delta, Vec2(10, 2));
  // The press position stays fixed for the whole gesture, while position and delta follow the
  // pointer.
  EXPECT_EQ(r.received[2].pressPosition, Vec2(400, 300));
  EXPECT_EQ(r.received[2].pointerPress, &r.Owner());
  EXPECT_EQ(r.received[5].position, Vec2(430, 302));
  // The flag is still set in the last event, after the up and the click.
  EXPECT_TRUE(r.received[5].dragging);
}

TEST_F(PointerEventSystemTest, TheObjectThatTookThePressKeepsItWhereverThePointerGoes) {
  Listen(UiBox("A", 200, 300, 100, 100));
  Listen(UiBox("B", 600, 300, 100, 100));
  Down(200, 300);
  // One long move gives begin-drag alone, and A gets it although the pointer is now over B.
  Move(600, 300);
  Up(600, 300);  // over B: the release is A's, and there is no click
  EXPECT_EQ(journal, (Journal{"A down", "A begin-drag", "A up", "A end-drag"}));

  journal.clear();
  Down(50, 50);  // on nothing
  Move(200, 300);
  Up(200, 300);  // over A, which never took the press
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerEventSystemTest, TheDragThresholdScalesWithTheScreensDpi) {
  struct Case {
    float dpi;
    float distance;  // pixels from the press
    bool drags;
  };
  // The thresholds are 10, 20 and 5 px at 96, 192 and 48 dpi. A distance of exactly 10 at 96 dpi
  // is not yet a drag, so the comparison is strict.
  const Case cases[] = {{96, 10, false}, {96, 10.5F, true}, {192, 19, false}, {192, 21, true}, {48, 5.5F, true}};
  // Reaches 150 px from the press on each side, so even the 21 px move ends on the button and a
  // click comes in every case.
  Listen(UiBox("Button", 400, 300, 300, 300));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.distance << " px");
    Screen::Set(800, 600, c.dpi);
    EXPECT_FLOAT_EQ(PointerEventSystem::DragThreshold(), 10.0F * c.dpi / 96.0F);
    journal.clear();
    Down(400, 300);
    Move(400, 300 - c.distance);
    Up(400, 300 - c.distance);
    const Journal drags{"Button down", "Button begin-drag", "Button up", "Button click", "Button end-drag"};
    const Journal taps{"Button down", "Button up", "Button click"};
    EXPECT_EQ(journal, c.drags ? drags : taps);
  }
}

TEST_F(PointerEventSystemTest, InactiveObjectsAndDisabledHandlersReceiveNothing) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& button, Recorder& r)> spoil;
  };
  const Case cases[] = {
      {"inactive object", [](SceneObject& b, Recorder&) { b.SetActive(false); }},
      {"inactive parent", [](SceneObject& b, Recorder&) { b.Parent()->SetActive(false); }},
      {"disabled handler", [](SceneObject&, Recorder& r) { r.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    SceneObject& panel = Make("Panel", &canvas->Owner());
    platform::RectTransform::Of(panel);
    SceneObject& button = UiBox("Button", 400, 300, 100, 100, &panel);
    Recorder& r = Listen(button);
    // Left on, it would make the image catch the press in the disabled handler case, and the floor
    // would get nothing.
    button.GetComponent<platform::Image>()->raycastTarget = false;  // only the handler makes it a target
    Listen(WorldSprite("Floor", 0, 0, 4, 4).Owner());
    c.spoil(button, r);
    Tap(400, 300);
    // The press falls through to the world behind, as if the button were not there.
    EXPECT_EQ(journal, (Journal{"Floor down", "Floor up", "Floor click"}));
    panel.Destroy();
    scene().Find("Floor")->Destroy();
    // Frees both objects, so the next case starts without leftovers of the same names under the
    // pointer.
    Frame();
  }
}

TEST_F(PointerEventSystemTest, AnObjectDeactivatedDuringAPressGetsNoMoreEvents) {
  SceneObject& button = UiBox("Button", 400, 300, 100, 100);
  Listen(button);
  Down(400, 300);
  button.SetActive(false);
  // 50 px is past the drag threshold, so an active button would get a begin-drag here.
  Move(450, 300);
  Up(450, 300);
  EXPECT_EQ(journal, (Journal{"Button down"}));
  EXPECT_EQ(events.PressedObject(platform::kMouseLeft), nullptr);
}

TEST_F(PointerEventSystemTest, AnObjectDestroyedWhileItHoldsThePointerStopsReceiving) {
  SceneObject& button = UiBox("Button", 400, 300, 100, 100);
  Listen(button);
  Down(400, 300);
  button.Destroy();
  // The reference to the button dangles from here on.
  Frame();  // the object is freed here; the system must not touch it afterwards
  Move(450, 300);
  Up(450, 300);
  EXPECT_EQ(journal, (Journal{"Button down"}));

  // Destroyed by its own press handler, inside the frame: no up, no click.
  journal.clear();
  SceneObject& other = UiBox("Other", 400, 300, 100, 100);
  Listen(other);
  // Sits beside the Recorder on one object. Both get the press, so the journal has the down
  // although the hub's callback destroys the object.
  auto& hub = other.AddComponent<platform::PointerEventHub>();
  hub.GetOrAddEntry(platform::PointerEventKind::PointerDown).Add([&](const platform::PointerEventData&) {
    other.Destroy();
  });
  Tap(400, 300);
  Frame();
  EXPECT_EQ(journal, (Journal{"Other down"}));
}

TEST_F(PointerEventSystemTest, APressOnAChildWithoutHandlerGoesToItsNearestAncestorWithOne) {
  SceneObject& card = UiBox("Card", 400, 300, 300, 300);
  Recorder& r = Listen(card);
  SceneObject& label = UiBox("Label", 0, 0, 50, 50, &card);  // placed below
  label.GetTransform().SetPosition(camera->ScreenToWorldPoint({400, 300, 0}));
  Tap(400, 300);
  EXPECT_EQ(journal, (Journal{"Card down", "Card up", "Card click"}));
  // pointerPress names the object that handles the press, not the label that was hit.
  EXPECT_EQ(r.received.front().pointerPress, &card);

  journal.clear();
  // With a handler of its own the label takes the press, and the card gets none of the events.
  Listen(label);
  Tap(400, 300);
  EXPECT_EQ(journal, (Journal{"Label down", "Label up", "Label click"}));
}

TEST_F(PointerEventSystemTest, UiIsAboveTheWorldAndARaycastImageWithoutHandlerStillCatchesThePress) {
  struct Case {
    const char* name;
    bool uiHandler;
    bool raycastTarget;
    const char* receiver;  // nullptr: nobody
  };
  // Being hit and handling are separate matters. In the second case the image wins the hit but
  // neither it nor its canvas has a handler, so the press ends there and does not go on to the
  // sprite.
  const Case cases[] = {
      {"button over sprite", true, true, "Ui"},
      {"backdrop over sprite", false, true, nullptr},
      {"picture that lets presses through", false, false, "Sprite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    SceneObject& ui = UiBox("Ui", 400, 300, 200, 200);
    ui.GetComponent<platform::Image>()->raycastTarget = c.raycastTarget;
    if (c.uiHandler) Listen(ui);
    platform::SpriteRenderer& sprite = WorldSprite("Sprite", 0, 0, 2, 2);
    sprite.sortingOrder = 1000;  // no world order puts a sprite above the UI
    Listen(sprite.Owner());
    Down(400, 300);
    Up(400, 300);
    // With no receiver the journal must stay empty, which also shows that the sprite got nothing.
    const Journal expected = c.receiver == nullptr
                                 ? Journal{}
                                 : Journal{std::string(c.receiver) + " down", std::string(c.receiver) + " up",
                                           std::string(c.receiver) + " click"};
    EXPECT_EQ(journal, expected);
    ui.Destroy();
    sprite.Owner().Destroy();
    Frame();
  }
}

// Each case builds its own overlapping objects and names the one that must get the press at (400,
// 300). Where a sorting value decides, the expected winner is made first, so being later in the
// scene cannot be what puts it on top.
TEST_F(PointerEventSystemTest, ThePressGoesToTheTopmostOfOverlappingObjects) {
  // Layers are shared by the whole program, hence the Reset at the end of the test.
  const int front = platform::SortingLayers::Append("Front");
  struct Case {
    const char* name;
    std::function<void()> build;
    const char* top;
  };
  const Case cases[] = {
      {"later sibling image",
       [this] {
         Listen(UiBox("First", 400, 300, 100, 100));
         Listen(UiBox("Second", 420, 300, 100, 100));
       },
       "Second"},
      {"child image over its parent",
       [this] {
         SceneObject& parent = UiBox("Parent", 400, 300, 100, 100);
         Listen(parent);
         SceneObject& child = UiBox("Child", 0, 0, 50, 50, &parent);
         // Puts the child's centre under the pointer, where parent and child overlap.
         child.GetTransform().SetPosition(camera->ScreenToWorldPoint({400, 300, 0}));
         Listen(child);
       },
       "Child"},
      {"canvas with the higher sorting order",
       [this] {
         SceneObject& top = Make("TopCanvas");
         platform::RectTransform::Of(top);
         auto& c = top.AddComponent<platform::Canvas>();
         c.renderCamera = camera;
         c.referenceResolution = {800, 600};
         c.sortingOrder = 5;
         c.Refresh();
         Listen(UiBox("OnTop", 400, 300, 100, 100, &top));
         Listen(UiBox("Below", 400, 300, 100, 100));  // later in the hierarchy, lower canvas
       },
       "OnTop"},
      {"sprite with the higher sorting order",
       [this] {
         WorldSprite("High", 0, 0).sortingOrder = 2;
         WorldSprite("Low", 0, 0).sortingOrder = 1;
         Listen(*scene().Find("High"));
         Listen(*scene().Find("Low"));
       },
       "High"},
      {"sprite on the higher layer",
       [this, front] {
         // The layer is compared before the order: 99 on the lower layer still loses.
         WorldSprite("Layered", 0, 0).sortingLayer = front;
         WorldSprite("Ordered", 0, 0).sortingOrder = 99;
         Listen(*scene().Find("Layered"));
         Listen(*scene().Find("Ordered"));
       },
       "Layered"},
      {"later sprite of equal order",
       [this] {
         // Nothing but their place in the scene separates these two, and the later one counts as
         // in front.
         Listen(WorldSprite("Back", 0, 0).Owner());
         Listen(WorldSprite("Fore", 0.2F, 0).Owner());
       },
       "Fore"},
      {"sprite nobody listens to hides nothing",
       [this] {
         Listen(WorldSprite("Listened", 0, 0).Owner());
         // Unlike a UI image that is a raycast target, a sprite without a handler does not catch
         // the press, even with the higher order.
         WorldSprite("Decor", 0, 0).sortingOrder = 10;
       },
       "Listened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    c.build();
    Down(400, 300);
    ASSERT_FALSE(journal.empty());
    // A single entry: the objects underneath get nothing.
    EXPECT_EQ(journal, (Journal{std::string(c.top) + " down"}));
    // Frees the pointer, so the next Down is a new press and not a repeated one.
    Up(400, 300);
    // Clear the stage for the next case: everything but the camera and the canvas.
    for (std::size_t i = 0; i < scene().RootCount(); ++i) {
      // Walking by index counts on Destroy leaving the lists as they are until Frame; if objects
      // left at once, the one after each would be skipped.
      SceneObject* root = scene().GetRoot(i);
      if (root == &camera->Owner()) continue;
      if (root == &canvas->Owner()) {
        // The canvas stays for the next case and loses just its children.
        for (std::size_t k = 0; k < root->ChildCount(); ++k) root->GetChild(k)->Destroy();
      } else {
        root->Destroy();
      }
    }
    Frame();
  }
  platform::SortingLayers::Reset();
}

TEST_F(PointerEventSystemTest, APointerAreaGivesAWorldObjectItsOwnHitBox) {
  SceneObject& area = Make("Area");
  area.GetTransform().SetPosition({1, 0, 0});
  area.GetTransform().SetLocalScale({2, 2, 1});
  auto& box = area.AddComponent<platform::PointerArea>();
  // With 100 pixels to a world unit the box covers x 400 to 600 and y 250 to 350. So (410, 300)
  // and (590, 345) hit, while (390, 300) is 10 px too far left and (500, 360) is 10 px outside in
  // y.
  box.size = {1, 0.5F};  // 2 x 1 world units after the scale, around (1, 0)
  Listen(area);
  const struct {
    Vec2 screen;
    bool hit;
  } cases[] = {{{400 + 10, 300}, true}, {{400 + 190, 300 + 45}, true}, {{400 - 10, 300}, false}, {{500, 360}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << ", " << c.screen.y);
    journal.clear();
    Down(c.screen.x, c.screen.y);
    Up(c.screen.x, c.screen.y);
    EXPECT_EQ(!journal.empty(), c.hit);
  }
}

TEST_F(PointerEventSystemTest, PointersAreIndependent) {
  Listen(UiBox("A", 200, 300, 100, 100));
  Listen(UiBox("B", 600, 300, 100, 100));
  Down(200, 300, 0);
  Down(600, 300, 1);
  Up(600, 300, 1);
  // Pointer 1 has finished its click on B, and pointer 0 still holds A. This move of 40 px begins
  // A's drag, and x 240 is still inside A, which ends at 250, so A gets a click as well.
  Move(240, 300, 0);
  Up(240, 300, 0);
  EXPECT_EQ(journal, (Journal{"A down", "B down", "B up", "B click", "A begin-drag", "A up", "A click", "A end-drag"}));
}

TEST_F(PointerEventSystemTest, StrayEventsAreHandledSoundly) {
  Recorder& r = Listen(UiBox("Button", 400, 300, 200, 200));
  Move(400, 300);  // hovering: not reported
  Up(400, 300);    // a release without a press: nothing
  EXPECT_TRUE(journal.empty());

  // A second press on a pointer that is still down: the lost release is made up (no click).
  Down(400, 300);
  // Begins a drag, so the made-up release has to send an end-drag after the up.
  Move(450, 300);
  Down(410, 310);
  EXPECT_EQ(journal, (Journal{"Button down", "Button begin-drag", "Button up", "Button end-drag", "Button down"}));
  // The second press starts afresh from its own position.
  EXPECT_EQ(r.received.back().pressPosition, Vec2(410, 310));

  journal.clear();
  Up(410, 310);
  Down(std::numeric_limits<float>::quiet_NaN(), 300);  // a broken position is dropped
  // Both entries come from the Up: the second press was a normal one and ends in a click, and the
  // NaN press adds nothing.
  EXPECT_EQ(journal, (Journal{"Button up", "Button click"}));
  EXPECT_FALSE(events.IsPointerDown(platform::kMouseLeft));
}

// Pauses of 0.1 and 0.2 s carry the count on to 2 and 3, while 0.31 s starts it again at 1.
TEST_F(PointerEventSystemTest, QuickPressesOnTheSameObjectCountAsMultiClicks) {
  Recorder& r = Listen(UiBox("Button", 400, 300, 200, 200));
  Tap(400, 300);
  Frame(0.1F);
  Tap(400, 300);
  EXPECT_EQ(r.received.back().clickCount, 2);
  Frame(0.2F);
  Tap(400, 300);
  EXPECT_EQ(r.received.back().clickCount, 3);
  Frame(0.31F);
  Tap(400, 300);
  EXPECT_EQ(r.received.back().clickCount, 1);
}

}  // namespace
