#include "platform/base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(EventTest, HandlersRunInTheOrderAddedAndAnEmptyListDoesNothing) {
  Event<int> ev;
  ev.Invoke(1);  // nothing to call
  std::vector<std::string> calls;
  ev.AddForever([&](int v) { calls.push_back("a" + std::to_string(v)); });
  ev.AddForever([&](int v) { calls.push_back("b" + std::to_string(v)); });
  ev.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(EventTest, RemovingDuringACallStopsThatHandlerEvenLaterInTheSameCall) {
  Event<> ev;
  std::vector<int> calls;
  Connection second;
  Connection self;
  self = ev.Add([&] {
    calls.push_back(1);
    self.Disconnect();    // removes itself while running
    second.Disconnect();  // and a handler that has not run yet
  });
  second = ev.Add([&] { calls.push_back(2); });
  ev.AddForever([&] { calls.push_back(3); });
  ev.Invoke();
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
  EXPECT_EQ(ev.Count(), 1U);
}

TEST(EventTest, AHandlerAddedDuringACallFirstRunsOnTheNextCall) {
  Event<> ev;
  int added = 0;
  bool once = false;
  // Many additions during one call: the running list must not move under the running handler.
  ev.AddForever([&] {
    if (once) return;
    once = true;
    for (int i = 0; i < 64; ++i) ev.AddForever([&] { ++added; });
  });
  ev.Invoke();
  EXPECT_EQ(added, 0);
  ev.Invoke();
  EXPECT_EQ(added, 64);
}

TEST(EventTest, ClearDuringACallStopsTheRest) {
  Event<> ev;
  int calls = 0;
  ev.AddForever([&] { ++calls; ev.Clear(); });
  ev.AddForever([&] { ++calls; });
  ev.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ev.Empty());
}

TEST(EventTest, ScopedConnectionRemovesItsHandlerAndOutlivingTheListIsHarmless) {
  int calls = 0;
  auto ev = std::make_unique<Event<>>();
  {
    ScopedConnection c = ev->Add([&] { ++calls; });
    ev->Invoke();
  }
  ev->Invoke();
  EXPECT_EQ(calls, 1);

  ScopedConnection outlives = ev->Add([&] { ++calls; });
  ev.reset();  // the list dies first
  EXPECT_FALSE(outlives.Connected());
  outlives.Disconnect();  // and removing afterwards is safe
}

TEST(EventTest, AHandlerMayDestroyTheObjectThatOwnsTheList) {
  struct Owner {
    Event<> ev;
  };
  auto owner = std::make_unique<Owner>();
  int after = 0;
  owner->ev.AddForever([&] { owner.reset(); });
  owner->ev.AddForever([&] { ++after; });
  owner->ev.Invoke();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(after, 1);  // the call finishes over the list it started with
}

}  // namespace
}  // namespace platform
