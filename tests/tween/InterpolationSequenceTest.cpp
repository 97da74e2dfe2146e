#include "tween/InterpolationSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tween/InterpolationFloat.h"

namespace nuvo {
namespace {

using FloatSequence = InterpolationSequence<InterpolationFloat, float>;

std::vector<InterpolationFloat> TwoSteps() {
  std::vector<InterpolationFloat> steps;
  steps.emplace_back(Timing(1.0F), 0.0F, 1.0F, false);
  steps.emplace_back(Timing(1.0F), 1.0F, 3.0F, false);
  return steps;
}

TEST(InterpolationSequence, PlaysStepsInOrderAndFinishesOnce) {
  FloatSequence seq(TwoSteps());
  std::vector<float> values;
  int dones = 0;
  seq.OnLerp.AddForever([&](float v) { values.push_back(v); });
  seq.OnDone.AddForever([&] { ++dones; });

  std::vector<bool> results;
  for (int i = 0; i < 8; ++i) results.push_back(seq.Update(0.4F));
  // 0.4, 0.8, then the first step's end value on the frame it finishes; the second step moves from
  // the next frame on and its end value comes with OnDone.
  ASSERT_EQ(values.size(), 6U);
  const std::vector<float> expected = {0.4F, 0.8F, 1.0F, 1.8F, 2.6F, 3.0F};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(values[i], expected[i]) << "frame " << i;
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, true, true, false, false}));
}

// A there-and-back built from two legs, stepped so that dt divides the leg: elapsed equal to the leg
// still reports the end value, and the next frame reports it again as the leg finishes; the way back
// moves from the frame after.
TEST(InterpolationSequence, PingPongLegsReportEachTurnTwice) {
  std::vector<InterpolationFloat> legs;
  legs.emplace_back(Timing(1.0F), 0.0F, 1.0F, false);
  legs.emplace_back(Timing(1.0F), 1.0F, 0.0F, false);
  FloatSequence seq(std::move(legs));
  std::vector<float> values;
  std::vector<std::size_t> doneAfter;
  seq.OnLerp.AddForever([&](float v) { values.push_back(v); });
  seq.OnDone.AddForever([&] { doneAfter.push_back(values.size()); });
  for (int i = 0; i < 11; ++i) seq.Update(0.25F);
  EXPECT_EQ(values, (std::vector<float>{0.25F, 0.5F, 0.75F, 1.0F, 1.0F, 0.75F, 0.5F, 0.25F, 0.0F, 0.0F}));
  EXPECT_EQ(doneAfter, (std::vector<std::size_t>{10}));
}

TEST(InterpolationSequence, TakesOverTheStepsCallbacksButKeepsTheirStart) {
  std::vector<InterpolationFloat> steps = TwoSteps();
  int stepLerps = 0;
  int stepDones = 0;
  int secondStarts = 0;
  steps[1].OnLerp.AddForever([&](float) { ++stepLerps; });
  steps[1].OnDone.AddForever([&] { ++stepDones; });
  steps[1].OnStart.AddForever([&] { ++secondStarts; });
  FloatSequence seq(std::move(steps));
  for (int i = 0; i < 6; ++i) seq.Update(0.5F);
  EXPECT_EQ(stepLerps, 0);
  EXPECT_EQ(stepDones, 0);
  EXPECT_EQ(secondStarts, 1);
}

TEST(InterpolationSequence, AStepsDelayAndRepeatStillApply) {
  std::vector<InterpolationFloat> steps;
  steps.emplace_back(Timing(1.0F, 0.5F, Easing::Linear, 1), 0.0F, 1.0F, false);
  FloatSequence seq(std::move(steps));
  std::vector<float> values;
  seq.OnLerp.AddForever([&](float v) { values.push_back(v); });
  for (int i = 0; i < 8; ++i) seq.Update(0.6F);
  // delay ends | 0.6, wrap 0 | 0.6, end 1
  ASSERT_EQ(values.size(), 4U);
  EXPECT_FLOAT_EQ(values[0], 0.6F);
  EXPECT_EQ(values[1], 0.0F);
  EXPECT_EQ(values[3], 1.0F);
}

TEST(InterpolationSequence, AnEmptyListIsDoneAtOnce) {
  FloatSequence started({});
  EXPECT_FALSE(started.Update(0.1F));

  FloatSequence later({}, false);
  int dones = 0;
  later.OnDone.AddForever([&] { ++dones; });
  EXPECT_TRUE(later.Update(0.1F));  // not started, so not done either; nothing to step
  later.Start();
  EXPECT_EQ(dones, 1);
  EXPECT_FALSE(later.Update(0.1F));
}

TEST(InterpolationSequence, StartReplaysFromTheFirstStep) {
  FloatSequence seq(TwoSteps());
  std::vector<float> values;
  int dones = 0;
  seq.OnLerp.AddForever([&](float v) { values.push_back(v); });
  seq.OnDone.AddForever([&] { ++dones; });
  for (int i = 0; i < 6; ++i) seq.Update(0.6F);
  EXPECT_EQ(dones, 1);
  values.clear();
  seq.Start();
  seq.Update(0.5F);
  EXPECT_EQ(values, (std::vector<float>{0.5F}));
  for (int i = 0; i < 6; ++i) seq.Update(0.6F);
  EXPECT_EQ(dones, 2);
}

TEST(InterpolationSequence, AnOwnerMayDropItFromOnDone) {
  auto field = std::make_unique<FloatSequence>(TwoSteps());
  int dones = 0;
  field->OnDone.AddForever([&] {
    ++dones;
    field.reset();  // destroys the step whose Run is still on the stack
  });
  for (int i = 0; i < 10 && field; ++i) field->Update(0.6F);
  EXPECT_EQ(field, nullptr);
  EXPECT_EQ(dones, 1);
}

TEST(InterpolationSequence, MovingPointsTheStepsAtTheNewSequence) {
  FloatSequence a(TwoSteps());
  std::vector<float> values;
  a.OnLerp.AddForever([&](float v) { values.push_back(v); });
  a.Update(0.5F);
  FloatSequence b(std::move(a));
  int dones = 0;
  b.OnDone.AddForever([&] { ++dones; });
  for (int i = 0; i < 6; ++i) b.Update(0.5F);
  EXPECT_EQ(values, (std::vector<float>{0.5F, 1.0F, 1.0F, 2.0F, 3.0F, 3.0F}));
  EXPECT_EQ(dones, 1);
}

}  // namespace
}  // namespace nuvo
