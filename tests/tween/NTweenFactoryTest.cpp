#include "tween/NTweenFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvo {
namespace {

using platform::Vec2;

// Every value a sequence reported, and after how many values its OnDone fired.
template <class Seq, class T>
struct SeqLog {
  std::vector<T> values;
  std::vector<std::size_t> doneAt;
  explicit SeqLog(Seq& seq) {
    seq.OnLerp.AddForever([this](T v) { values.push_back(v); });
    seq.OnDone.AddForever([this] { doneAt.push_back(values.size()); });
  }
};

void ExpectPath(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-5F) << "value " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-5F) << "value " << i;
  }
}

// Up over TimeMultiplier x 0.09 s, back over TimeMultiplier x 0.05 s: stepping half of each step
// twice reaches its end exactly, and the next frame finishes it (reporting the end again).
TEST(NTweenFactoryPulse, GoesUpAndBackInTheScaledStepTimes) {
  struct Case {
    PulseOptions options;
    Vec2 rest;
    Vec2 peak;
  };
  PulseOptions custom;
  custom.InitScale = {2.0F, 3.0F};
  custom.ScaleDelta = 0.5F;
  custom.TimeMultiplier = 2.0F;
  const std::vector<Case> cases = {
      {PulseOptions{}, {1.0F, 1.0F}, {1.08F, 1.08F}},
      {custom, {2.0F, 3.0F}, {2.5F, 3.5F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.TimeMultiplier);
    Vec2Sequence seq = NTweenFactory::Pulse(c.options);
    SeqLog<Vec2Sequence, Vec2> log(seq);
    const float m = c.options.TimeMultiplier;
    for (float dt : {m * 0.045F, m * 0.045F, 0.001F, m * 0.025F, m * 0.025F}) EXPECT_TRUE(seq.Update(dt));
    EXPECT_TRUE(log.doneAt.empty());
    EXPECT_TRUE(seq.Update(0.001F));  // the last step finishes: OnDone, and this call still says true
    EXPECT_FALSE(seq.Update(0.001F));
    const Vec2 mid = (c.rest + c.peak) * 0.5F;
    ExpectPath(log.values, {mid, c.peak, c.peak, mid, c.rest, c.rest});
    EXPECT_EQ(log.doneAt, (std::vector<std::size_t>{6}));
  }
}

TEST(NTweenFactoryPulse, CountRepeatsThePulseAndNoCountIsDoneAtOnce) {
  PulseOptions twice;
  twice.Count = 2;
  Vec2Sequence seq = NTweenFactory::Pulse(twice);
  SeqLog<Vec2Sequence, Vec2> log(seq);
  for (int i = 0; i < 5; ++i) seq.Update(0.1F);  // a frame longer than a step finishes it at once
  const Vec2 up{1.08F, 1.08F};
  const Vec2 rest{1.0F, 1.0F};
  ExpectPath(log.values, {up, rest, up, rest});
  EXPECT_EQ(log.doneAt, (std::vector<std::size_t>{4}));

  for (int count : {0, -1}) {
    PulseOptions none;
    none.Count = count;
    Vec2Sequence empty = NTweenFactory::Pulse(none);
    EXPECT_FALSE(empty.Update(0.1F)) << count;
  }
}

// Count 2 with defaults: six steps of 0.1 s through 0, 5, -5, 0, 5, -5, 0.
TEST(NTweenFactoryShakeRotate, SwingsThroughBothSidesPerShake) {
  ShakeRotateOptions options;
  options.Count = 2;
  FloatSequence seq = NTweenFactory::ShakeRotate(options);
  SeqLog<FloatSequence, float> log(seq);
  for (int i = 0; i < 19; ++i) seq.Update(0.05F);
  // Per step: half-way, the end, the end again as the step finishes.
  const std::vector<float> shake = {2.5F, 5.0F, 5.0F, 0.0F, -5.0F, -5.0F, -2.5F, 0.0F, 0.0F};
  std::vector<float> want = shake;
  want.insert(want.end(), shake.begin(), shake.end());
  ASSERT_EQ(log.values.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(log.values[i], want[i], 1e-5F) << i;
  EXPECT_EQ(log.doneAt, (std::vector<std::size_t>{18}));
}

TEST(NTweenFactoryShakeMove, ChainsTheOffsetsAndReturnsHome) {
  Vec2Sequence seq = NTweenFactory::ShakeMove({0.0F, 0.0F}, 0.1F, {{1.0F, 0.0F}, {0.0F, 1.0F}});
  SeqLog<Vec2Sequence, Vec2> log(seq);
  for (int i = 0; i < 7; ++i) seq.Update(0.1F);
  // (0, 0) -> (1, 0) -> (1, 1): the second offset is relative to the first point, then home.
  ExpectPath(log.values, {{1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}, {0, 0}});
  EXPECT_EQ(log.doneAt, (std::vector<std::size_t>{6}));

  Vec2Sequence still = NTweenFactory::ShakeMove({3.0F, 4.0F}, 0.1F, {});
  SeqLog<Vec2Sequence, Vec2> stillLog(still);
  for (int i = 0; i < 3; ++i) still.Update(0.1F);
  ExpectPath(stillLog.values, {{3, 4}, {3, 4}});
  EXPECT_EQ(stillLog.doneAt, (std::vector<std::size_t>{2}));
}

// From (0, 0) to (2, 0) with the default control offset (1, 1) bends through the control point
// (2, 1): half-way the arc is at 0.25 (0, 0) + 0.5 (2, 1) + 0.25 (2, 0) = (1.5, 0.5).
TEST(NTweenFactoryBezierMove, FollowsTheArcAfterItsDelayAndReportsTheEnd) {
  BezierMoveOptions options;
  options.From = {0.0F, 0.0F};
  options.To = {2.0F, 0.0F};
  options.Delay = 0.25F;
  std::vector<Vec2> path;
  int dones = 0;
  options.CurPos = [&](Vec2 p) { path.push_back(p); };
  options.OnDone = [&] {
    EXPECT_EQ(path.size(), 3U);  // after the end position
    ++dones;
  };
  InterpolationFloat tween = NTweenFactory::BezierMove(options);
  for (int i = 0; i < 2; ++i) tween.Run(0.25F);  // the delay, then the frame that ends it
  EXPECT_TRUE(path.empty());
  for (int i = 0; i < 4; ++i) tween.Run(0.25F);
  ExpectPath(path, {{1.5F, 0.5F}, {2.0F, 0.0F}, {2.0F, 0.0F}});
  EXPECT_EQ(dones, 1);

  BezierMoveOptions silent;  // no callbacks: runs to its end without any
  silent.Duration = 0.1F;
  InterpolationFloat quiet = NTweenFactory::BezierMove(silent);
  EXPECT_TRUE(quiet.Run(0.05F));
  EXPECT_FALSE(quiet.Run(0.1F));
}

}  // namespace
}  // namespace nuvo
