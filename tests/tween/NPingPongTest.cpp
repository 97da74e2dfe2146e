#include "tween/NPingPong.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tween/NSmoothPingPong.h"

namespace nuvo {
namespace {

// What a ping-pong reported, in order, frame by frame: values, "S" for OnSwitch, "D" for OnDone and
// "|" between frames.
struct Trace {
  std::vector<std::string> items;
  void Value(float v) { items.push_back(std::to_string(v)); }
  void Mark(const char* m) { items.emplace_back(m); }
  template <class Steppable>
  void Frames(Steppable& s, float dt, int count) {
    for (int i = 0; i < count; ++i) {
      s.Update(dt);
      Mark("|");
    }
  }
};

std::vector<std::string> Expect(std::initializer_list<const char*> frames) {
  // "0.25 0.5" -> {"0.250000", "0.500000", "|"}: each string is one frame's reports.
  std::vector<std::string> out;
  for (const char* frame : frames) {
    std::string f = frame;
    std::size_t pos = 0;
    while (pos < f.size()) {
      std::size_t end = f.find(' ', pos);
      if (end == std::string::npos) end = f.size();
      const std::string word = f.substr(pos, end - pos);
      if (word == "S" || word == "D") {
        out.push_back(word);
      } else if (!word.empty()) {
        out.push_back(std::to_string(std::stof(word)));
      }
      pos = end + 1;
    }
    out.emplace_back("|");
  }
  return out;
}

void Listen(NPingPong& p, Trace& t) {
  p.Current.AddForever([&t](float v) { t.Value(v); });
  p.OnSwitch.AddForever([&t] { t.Mark("S"); });
  p.OnDone.AddForever([&t] { t.Mark("D"); });
}

// Elapsed equal to the leg still runs; the next step ends the leg and reports its end twice (the
// timer's last report, then the turn or the finish); the time past the end is dropped.
TEST(NPingPong, ReportsEachTurnTwiceAndEndsAfterCountLegs) {
  NPingPong p(0.0F, 1.0F, 1.0F, 2);
  Trace t;
  Listen(p, t);
  t.Frames(p, 0.25F, 11);
  EXPECT_EQ(t.items, Expect({"0.25", "0.5", "0.75", "1", "1 1 S", "0.75", "0.5", "0.25", "0", "0 0 D", ""}));
  EXPECT_FALSE(p.IsRunning());
}

TEST(NPingPong, CountsOfNoneOrOneLegPlayASingleForwardLeg) {
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    NPingPong p(2.0F, 4.0F, 0.5F, count);
    Trace t;
    Listen(p, t);
    t.Frames(p, 0.25F, 4);
    EXPECT_EQ(t.items, Expect({"3", "4", "4 4 D", ""}));
  }
}

TEST(NPingPong, EndlessSwingsNeverFinish) {
  NPingPong p(PingPongOptions{0.0F, 1.0F, 0.1F, 0.0F, -1});
  int switches = 0;
  int dones = 0;
  p.OnSwitch.AddForever([&] { ++switches; });
  p.OnDone.AddForever([&] { ++dones; });
  for (int i = 0; i < 1000; ++i) p.Update(0.2F);  // every frame ends a leg
  EXPECT_EQ(switches, 1000);
  EXPECT_EQ(dones, 0);
  EXPECT_TRUE(p.IsRunning());
}

// The frame that ends the delay reports nothing and drops the rest of its dt; the first leg counts
// from the next Update.
TEST(NPingPong, TheDelayEndsWithoutMovingAndTheFirstLegStartsAfterIt) {
  NPingPong p(0.0F, 1.0F, 1.0F, 0.5F, 1);
  Trace t;
  Listen(p, t);
  t.Frames(p, 0.25F, 3);  // 0.25, 0.5 (still waiting), 0.75 (the delay ends)
  t.Frames(p, 0.5F, 3);
  EXPECT_EQ(t.items, Expect({"", "", "", "0.5", "1", "1 1 D"}));
}

// Owners clear or replace their ping-pong from its own callbacks; the running call must stop there
// (run under the sanitizers, a use after free shows here).
TEST(NPingPong, ACallbackMayDestroyOrReplaceThePingPongCallingIt) {
  std::optional<NPingPong> p;
  p.emplace(0.0F, 1.0F, 0.5F, 2);
  std::vector<float> values;
  int dones = 0;
  p->OnSwitch.AddForever([&] {
    p.emplace(10.0F, 20.0F, 0.5F, 1);  // replaced at the turn: the old one says no more
    p->Current.AddForever([&](float v) { values.push_back(v); });
    p->OnDone.AddForever([&] {
      ++dones;
      p.reset();
    });
  });
  p->Current.AddForever([&](float v) { values.push_back(v); });
  for (int i = 0; i < 8 && p; ++i) p->Update(0.5F);
  EXPECT_FALSE(p.has_value());
  EXPECT_EQ(values, (std::vector<float>{1.0F, 1.0F, 1.0F, 20.0F, 20.0F, 20.0F}));
  EXPECT_EQ(dones, 1);

  std::optional<NPingPong> q(std::in_place, 0.0F, 1.0F, 0.5F, -1);
  q->Current.AddForever([&](float) { q.reset(); });  // mid-leg, from the progress report
  q->Update(0.1F);
  EXPECT_FALSE(q.has_value());
}

// Rest 0, From -5, To 5, 0.5 s legs, two legs: 0 -> -5 in 0.25 s, -5 -> 5 -> -5, -5 -> 0 in 0.25 s.
// The exit makes its first move on the frame the swing ends.
TEST(NSmoothPingPong, EntersSwingsAndLeavesThroughTheRestValue) {
  NSmoothPingPong s(0.0F, PingPongOptions{-5.0F, 5.0F, 0.5F, 0.0F, 2});
  Trace t;
  s.Current.AddForever([&t](float v) { t.Value(v); });
  s.OnDone.AddForever([&t] { t.Mark("D"); });
  t.Frames(s, 0.125F, 16);
  EXPECT_EQ(t.items, Expect({"-2.5", "-5", "-5",                        // entry
                             "-2.5", "0", "2.5", "5", "5 5",            // forward leg and turn
                             "2.5", "0", "-2.5", "-5", "-5 -5 -2.5",    // back, end, exit begins
                             "0", "0 D", ""}));
}

TEST(NSmoothPingPong, BothDelaysApplyAndTheExitStartsFromTheLastValue) {
  // Entry waits 0.25 s; the swing waits 0.25 s before its single leg; the exit leaves from To.
  NSmoothPingPong s(NSmoothPingPong::InitOptions{1.0F, 0.25F}, PingPongOptions{0.0F, 2.0F, 0.5F, 0.25F, 1});
  Trace t;
  s.Current.AddForever([&t](float v) { t.Value(v); });
  s.OnDone.AddForever([&t] { t.Mark("D"); });
  t.Frames(s, 0.25F, 11);
  EXPECT_EQ(t.items, Expect({"", "",             // entry delay: waiting, then its end
                             "0", "0",           // 1 -> 0 over 0.25 s, then finishing
                             "", "",             // the swing's delay
                             "1", "2", "2 2 1",  // one leg; the exit (2 -> 1) moves on the same frame
                             "1 D", ""}));
}

TEST(NSmoothPingPong, AListenerMayDestroyIt) {
  std::optional<NSmoothPingPong> s(std::in_place, 0.0F, PingPongOptions{0.0F, 1.0F, 0.2F, 0.0F, 1});
  int dones = 0;
  s->OnDone.AddForever([&] {
    ++dones;
    s.reset();
  });
  for (int i = 0; i < 20 && s; ++i) s->Update(0.1F);
  EXPECT_FALSE(s.has_value());
  EXPECT_EQ(dones, 1);
}

}  // namespace
}  // namespace nuvo
