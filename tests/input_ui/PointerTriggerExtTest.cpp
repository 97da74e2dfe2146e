/*
 * Checks that listeners attached to a pointer event hub are identified by method, object and event
 * kind together, so repeats are dropped while any difference makes a new registration. Simulated
 * taps drive the hub, and listeners write to a shared journal whose order is compared. A separate
 * test converts screen points to world points, with and without a camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_ui/PointerEventExtensions.h"
#include "input_ui/PointerTriggerExt.h"
#include "platform/input/PointerFixture.h"

namespace {

using lktest::Journal;
using nuvo::PointerEventExtensions;
using nuvo::PointerTriggerExt;
using platform::PointerEventData;
using platform::PointerEventHub;
using platform::PointerEventKind;

// Writes its name and the called method to the journal. Two methods with the same signature let a
// test vary the method while the object stays the same. The journal must be set before an event
// arrives, as it is used without a null check.
struct Listener {
  std::string name;
  Journal* journal = nullptr;
  void OnClick(const PointerEventData&) { journal->push_back(name + " click"); }
  void OnOther(const PointerEventData&) { journal->push_back(name + " other"); }
};
// Adds nothing; it lets the test register one object both as the derived type and as its base,
// which must count as the same object.
struct DerivedListener : Listener {};

class PointerTriggerExtTest : public lktest::PointerFixture {
 protected:
  // The override replaces the fixture's own set-up, so that has to be called explicitly, and
  // first.
  void SetUp() override {
    PointerFixture::SetUp();
    hub = &UiBox("Button", 400, 300, 100, 100).AddComponent<PointerEventHub>();
  }
  PointerEventHub* hub = nullptr;
};

TEST_F(PointerTriggerExtTest, TheSameMethodOfTheSameObjectIsRegisteredOnce) {
  DerivedListener a;
  a.name = "a";
  a.journal = &journal;
  Listener b{"b", &journal};
  constexpr auto kClick = PointerEventKind::PointerClick;
  EXPECT_EQ(hub->FindEntry(kClick), nullptr);
  PointerTriggerExt::AddEventTriggerListener<&Listener::OnClick>(*hub, kClick, a);
  PointerTriggerExt::AddEventTriggerListener<&Listener::OnClick>(*hub, kClick, static_cast<Listener&>(a));  // same
  PointerTriggerExt::AddEventTriggerListener<&Listener::OnOther>(*hub, kClick, a);  // another method
  PointerTriggerExt::AddEventTriggerListener<&Listener::OnClick>(*hub, kClick, b);  // another object
  PointerTriggerExt::AddEventTriggerListener<&Listener::OnClick>(*hub, PointerEventKind::PointerUp, a);
  platform::Connection anonymous = PointerTriggerExt::AddEventTriggerListener(
      *hub, kClick, [this](const PointerEventData&) { journal.push_back("anonymous"); });
  // One entry per event kind, click and up, however many listeners share it.
  EXPECT_EQ(hub->EntryCount(), 2U);
  Tap(400, 300);
  // The up entry first (the same method under another kind is a registration of its own), then the clicks.
  EXPECT_EQ(journal, (Journal{"a click", "a click", "a other", "b click", "anonymous"}));

  journal.clear();
  EXPECT_TRUE((PointerTriggerExt::HasEventTriggerListener<&Listener::OnClick>(*hub, kClick, a)));
  EXPECT_TRUE((PointerTriggerExt::RemoveEventTriggerListener<&Listener::OnClick>(*hub, kClick, a)));
  // Nothing is left to remove the second time, and the next line asks for a kind that has no entry
  // at all. Both report false.
  EXPECT_FALSE((PointerTriggerExt::RemoveEventTriggerListener<&Listener::OnClick>(*hub, kClick, a)));
  EXPECT_FALSE((PointerTriggerExt::RemoveEventTriggerListener<&Listener::OnClick>(*hub, PointerEventKind::Drag, a)));
  anonymous.Disconnect();
  Tap(400, 300);
  // This "a click" comes from the up entry, which removing the click listener must not touch.
  EXPECT_EQ(journal, (Journal{"a click", "a other", "b click"}));
  EXPECT_TRUE((PointerTriggerExt::HasEventTriggerListener<&Listener::OnClick>(*hub, PointerEventKind::PointerUp, a)));
}

TEST_F(PointerTriggerExtTest, ToWorldPointGoesThroughTheCameraOrKeepsTheScreenPoint) {
  PointerEventData e;
  e.position = {450, 200};
  const platform::Vec2 world = PointerEventExtensions::ToWorldPoint(e, camera);
  // The point lies 50 pixels right of and 100 below (400, 300). At 100 pixels to a unit around
  // that centre, this gives (0.5, -1).
  EXPECT_NEAR(world.x, 0.5F, 1e-5F);
  EXPECT_NEAR(world.y, -1.0F, 1e-5F);
  EXPECT_EQ(PointerEventExtensions::ToWorldPoint(e, nullptr), platform::Vec2(450, 200));
}

}  // namespace
