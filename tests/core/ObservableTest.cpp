#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CMessenger.h"
#include "core/CSwapper.h"
#include "core/NConditional.h"
#include "core/NObservable.h"

namespace nuvo {
namespace {

// --- NObservable ---

TEST(NObservable, NextNotifiesEveryTimeInSubscriptionOrder) {
  NObservable<bool> paused(false);
  std::vector<std::string> calls;
  paused.SubscribeForever([&](bool v) { calls.push_back(std::string("a") + (v ? "1" : "0")); });
  paused.SubscribeForever([&](bool v) { calls.push_back(std::string("b") + (v ? "1" : "0")); });
  EXPECT_TRUE(calls.empty());  // subscribing calls nobody

  paused.Next(false);  // the value it already holds
  paused.Next(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
  EXPECT_TRUE(paused.Value);
}

TEST(NObservable, ValueIsSilentAndBroadcastSendsIt) {
  NObservable<int> n(1);
  std::vector<int> seen;
  n.SubscribeForever([&](int v) { seen.push_back(v); });
  n.Value = 5;
  EXPECT_TRUE(seen.empty());
  n.Broadcast();
  EXPECT_EQ(seen, std::vector<int>{5});
}

TEST(NObservable, UnsubscribeAndClear) {
  NObservable<int> n;
  int a = 0;
  int b = 0;
  platform::Connection ca = n.Subscribe([&](int) { ++a; });
  n.SubscribeForever([&](int) { ++b; });
  n.Unsubscribe(ca);
  n.Unsubscribe(ca);  // twice is harmless
  n.Next(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  n.Clear();
  n.Next(2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(n.SubscriberCount(), 0U);
}

TEST(NObservable, SubscribersSeeTheValuePassedEvenWhenAnEarlierOneCallsNextAgain) {
  NObservable<int> n;
  std::vector<int> seen;
  n.SubscribeForever([&](int v) {
    if (v == 1) n.Next(2);
  });
  n.SubscribeForever([&](int v) { seen.push_back(v); });
  n.Next(1);
  EXPECT_EQ(seen, (std::vector<int>{2, 1}));
  EXPECT_EQ(n.Value, 2);
}

TEST(NObservable, AScopedSubscriptionEndsWithItsOwner) {
  NObservable<int> n;
  int calls = 0;
  {
    platform::ScopedConnection sub = n.Subscribe([&](int) { ++calls; });
    n.Next(1);
  }
  n.Next(2);
  EXPECT_EQ(calls, 1);
}

// --- NConditional ---

class NConditionalTest : public ::testing::Test {
 protected:
  NConditional<int> cond{std::vector<int>{1, 2, 3}};
  int changes = 0;
  std::vector<std::string> nexts;

  void SetUp() override {
    cond.OnChange.AddForever([this] { ++changes; });
    for (std::size_t i = 0; i < cond.Values.size(); ++i)
      cond.Values[i].SubscribeForever([this, i](int v) { nexts.push_back(std::to_string(i) + "=" + std::to_string(v)); });
  }
};

TEST_F(NConditionalTest, StopsAtTheFirstDifference) {
  // 1 matches, 7 replaces 2 and is announced, and 8 is not reached. Two differences thus take two
  // checks.
  cond.Check({1, 7, 8});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(nexts, std::vector<std::string>{"1=7"});
  EXPECT_EQ(cond.Values[2].Value, 3);  // left for the next check

  cond.Check({1, 7, 8});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(nexts, (std::vector<std::string>{"1=7", "2=8"}));

  cond.Check({1, 7, 8});  // all equal now
  EXPECT_EQ(changes, 2);
}

TEST_F(NConditionalTest, IgnoresReadingsOfAnotherLength) {
  // Every 9 differs from the stored 1, 2 and 3, so comparing even a shared prefix would raise a
  // change.
  for (const std::vector<int>& readings : {std::vector<int>{}, std::vector<int>{9, 9}, std::vector<int>{9, 9, 9, 9}}) {
    cond.Check(readings);
  }
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(nexts.empty());
  EXPECT_EQ(cond.Values[0].Value, 1);
}

// --- CMessenger ---

struct Scored {
  int points = 0;
};
struct Closed {};

// One object observes two message types; overload resolution on the argument picks the handler.
// The log is borrowed and must outlive the listener.
class Listener : public IObserver<Scored>, public IObserver<Closed> {
 public:
  explicit Listener(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}
  void ReceiveMessage(Scored ev) override { _log->push_back(_name + ":scored" + std::to_string(ev.points)); }
  void ReceiveMessage(Closed) override { _log->push_back(_name + ":closed"); }

 private:
  std::string _name;
  std::vector<std::string>* _log;
};

class ClosedOnly : public IObserver<Closed> {
 public:
  // Must be set before a Closed arrives, since calling an empty std::function throws.
  std::function<void()> onClosed;
  void ReceiveMessage(Closed) override { onClosed(); }
};

TEST(CMessenger, DeliversByMessageKindInTheOrderAdded) {
  std::vector<std::string> log;
  Listener a("a", &log);
  Listener b("b", &log);
  ClosedOnly c;
  c.onClosed = [&] { log.push_back("c:closed"); };
  CMessenger m;
  m.AddObserver(&b);
  m.AddObserver(&c);
  m.AddObserver(&a);
  // Adding b again neither moves it from first place nor makes it receive a message twice.
  m.AddObserver(&b);  // already present
  m.BroadcastMessage(Scored{3});
  m.BroadcastMessage(Closed{});
  EXPECT_EQ(log, (std::vector<std::string>{"b:scored3", "a:scored3", "b:closed", "c:closed", "a:closed"}));

  EXPECT_TRUE(m.RemoveObserver(&b));
  EXPECT_FALSE(m.RemoveObserver(&b));
  log.clear();
  m.BroadcastMessage(Scored{1});
  EXPECT_EQ(log, std::vector<std::string>{"a:scored1"});
  m.Clear();
  m.BroadcastMessage(Scored{1});
  EXPECT_EQ(log.size(), 1U);
}

TEST(CMessenger, AnObserverRemovedDuringABroadcastIsNotCalled) {
  std::vector<std::string> log;
  CMessenger m;
  ClosedOnly first;
  Listener second("second", &log);
  first.onClosed = [&] {
    // second also observes Closed and comes later in the order, so delivering from an unchecked
    // copy of the list would still log "second:closed".
    log.push_back("first");
    m.RemoveObserver(&second);
  };
  m.AddObserver(&first);
  m.AddObserver(&second);
  m.BroadcastMessage(Closed{});
  EXPECT_EQ(log, std::vector<std::string>{"first"});
}

// --- CSwapper ---

class Slot : public ISwappable<std::string> {
 public:
  Slot(std::string data, std::vector<std::string>* writes) : _data(std::move(data)), _writes(writes) {}
  std::string GetSwapData() const override { return _data; }
  void SetSwapData(std::string data) override {
    // Recorded before the move below, which leaves data with an unspecified value.
    _writes->push_back(data);
    _data = std::move(data);
  }

 private:
  std::string _data;
  std::vector<std::string>* _writes;
};

TEST(CSwapper, ExchangesDataWritingAFirst) {
  std::vector<std::string> writes;
  Slot a("cheese", &writes);
  Slot b("tomato", &writes);
  // Both values have to be read before the first write; otherwise b would get back the "tomato"
  // just written to a.
  CSwapper<std::string>::SetSwap(a, b);
  EXPECT_EQ(a.GetSwapData(), "tomato");
  EXPECT_EQ(b.GetSwapData(), "cheese");
  EXPECT_EQ(writes, (std::vector<std::string>{"tomato", "cheese"}));

  // Swapping a slot with itself performs no write, so the count stays at 2.
  CSwapper<std::string>::SetSwap(a, a);
  EXPECT_EQ(writes.size(), 2U);
}

}  // namespace
}  // namespace nuvo
