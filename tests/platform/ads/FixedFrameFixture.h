#pragma once
// The base of a test fixture that steps its world by frames of a fixed dt: the fixture defines what
// one Frame() is, and gets Run for a span of seconds and RunUntil a condition holds. Used as
// `struct MyFixture : FixedFrameFixture<MyFixture>`, so the fixture's own Frame() is called without
// virtual dispatch.

#include <gtest/gtest.h>

namespace lktest {

template <class Fixture>
struct FixedFrameFixture : ::testing::Test {
  static constexpr float kDt = 0.25F;  // exact in binary, so sums of frames land on whole seconds

  // Frames until seconds have passed (a partial frame counts as a whole one).
  void Run(float seconds) {
    for (float t = 0.0F; t < seconds; t += kDt) Self().Frame();
  }
  // Frames until done() holds (at most maxSeconds); the seconds that took.
  template <class Done>
  float RunUntil(Done done, float maxSeconds = 60.0F) {
    float t = 0.0F;
    while (!done() && t < maxSeconds) {
      Self().Frame();
      t += kDt;
    }
    return t;
  }

 private:
  Fixture& Self() { return static_cast<Fixture&>(*this); }
};

}  // namespace lktest
