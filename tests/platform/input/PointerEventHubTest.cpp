/*
 * Tests PointerEventHub, a component that passes an object's pointer events on to callbacks
 * grouped in entries by event kind. The fixture puts a hub on a 100 x 100 button centred at (400,
 * 300), and callbacks write to the journal, so each test compares the order and number of calls.
 * Callbacks can be taken out by key or through the Connection that Add returns, also while one of
 * them is running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/PointerEventHub.h"
#include "platform/input/PointerFixture.h"

namespace {

using lktest::Journal;
using platform::PointerEventData;
using platform::PointerEventHub;
using platform::PointerEventKind;

// Together with Other this gives two keys that share the journal pointer and differ in the
// function alone.
void Note(void* journal, const PointerEventData&) { static_cast<Journal*>(journal)->push_back("keyed"); }
void Other(void* journal, const PointerEventData&) { static_cast<Journal*>(journal)->push_back("other"); }

class PointerEventHubTest : public lktest::PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    button = &UiBox("Button", 400, 300, 100, 100);
    hub = &button->AddComponent<PointerEventHub>();
  }
  platform::SceneObject* button = nullptr;
  PointerEventHub* hub = nullptr;
};

TEST_F(PointerEventHubTest, EachEventReachesTheCallbacksOfItsKindInOrder) {
  // Relies on the kinds being numbered without gaps from 0 with EndDrag last.
  for (int k = 0; k <= static_cast<int>(PointerEventKind::EndDrag); ++k) {
    const auto kind = static_cast<PointerEventKind>(k);
    hub->GetOrAddEntry(kind).Add(
        [this, k](const PointerEventData&) { journal.push_back("kind " + std::to_string(k)); });
  }
  // AddEntry makes a further entry even though the kind has one, hence seven entries for six
  // kinds.
  hub->AddEntry(PointerEventKind::PointerClick).Add([this](const PointerEventData&) {
    journal.push_back("second click");
  });
  Down(400, 300);
  // 30 px from the press, enough to begin a drag (kind 3); the next move is the drag itself (kind
  // 4). The release at y 340 is still on the button, which ends at 350, so a click follows the up.
  Move(400, 330);
  Move(400, 340);
  Up(400, 340);
  EXPECT_EQ(journal, (Journal{"kind 0", "kind 3", "kind 4", "kind 1", "kind 2", "second click", "kind 5"}));
  EXPECT_EQ(hub->EntryCount(), 7U);
}

TEST_F(PointerEventHubTest, AKeyedCallbackIsRegisteredOnceAndRemovedByItsKey) {
  auto& entry = hub->GetOrAddEntry(PointerEventKind::PointerClick);
  const PointerEventHub::ListenerKey key{&journal, &Note};
  const PointerEventHub::ListenerKey otherKey{&journal, &Other};
  entry.Add([this](const PointerEventData& e) { Note(&journal, e); }, key);
  // Lambdas cannot be compared, so the key is what marks this as the same callback.
  entry.Add([this](const PointerEventData& e) { Note(&journal, e); }, key);  // replaces the first
  entry.Add([this](const PointerEventData& e) { Other(&journal, e); }, otherKey);
  platform::Connection anonymous = entry.Add([this](const PointerEventData&) { journal.push_back("anonymous"); });
  Tap(400, 300);
  EXPECT_EQ(journal, (Journal{"keyed", "other", "anonymous"}));
  EXPECT_EQ(&hub->GetOrAddEntry(PointerEventKind::PointerClick), &entry);

  journal.clear();
  EXPECT_TRUE(entry.Remove(key));
  EXPECT_FALSE(entry.Remove(key));
  EXPECT_FALSE(entry.Contains(key));
  EXPECT_TRUE(entry.Contains(otherKey));
  // Added without a key, so its Connection is the way to remove it.
  anonymous.Disconnect();
  Tap(400, 300);
  EXPECT_EQ(journal, (Journal{"other"}));
}

TEST_F(PointerEventHubTest, ACallbackMayRemoveItselfAndAddOthersWhileItRuns) {
  auto& entry = hub->GetOrAddEntry(PointerEventKind::PointerDown);
  const PointerEventHub::ListenerKey key{&journal, &Note};
  entry.Add(
      [&](const PointerEventData&) {
        journal.push_back("once");
        // The lambda goes on using its captures after this call, so a removed callback has to stay
        // alive until it returns.
        entry.Remove(key);
        entry.Add([this](const PointerEventData&) { journal.push_back("added"); });
        hub->AddEntry(PointerEventKind::PointerDown).Add([this](const PointerEventData&) {
          journal.push_back("new entry");
        });
      },
      key);
  Tap(400, 300);
  // Neither addition runs in the press that made it, whether it went into the running entry or
  // into a new one.
  EXPECT_EQ(journal, (Journal{"once"}));
  Tap(400, 300);
  EXPECT_EQ(journal, (Journal{"once", "added", "new entry"}));
}

TEST_F(PointerEventHubTest, ADisabledHubPassesNothingOn) {
  hub->GetOrAddEntry(PointerEventKind::PointerDown).Add([this](const PointerEventData&) { journal.push_back("down"); });
  hub->SetEnabled(false);
  Tap(400, 300);
  EXPECT_TRUE(journal.empty());
  // Disabling keeps the callbacks, so they work again without being added anew.
  hub->SetEnabled(true);
  Tap(400, 300);
  EXPECT_EQ(journal, (Journal{"down"}));
}

}  // namespace
