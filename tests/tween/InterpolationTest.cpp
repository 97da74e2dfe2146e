#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tween/InterpolationColor.h"
#include "tween/InterpolationFloat.h"
#include "tween/InterpolationInt.h"
#include "tween/InterpolationVec2.h"
#include "tween/InterpolationVec3.h"

namespace nuvo {
namespace {

// What one interpolation told its listeners, frame by frame.
struct Recorder {
  std::vector<float> values;
  std::vector<bool> results;
  int starts = 0;
  int dones = 0;

  explicit Recorder(InterpolationBase<float>& tween) {
    tween.OnLerp.AddForever([this](float v) { values.push_back(v); });
    tween.OnStart.AddForever([this] { ++starts; });
    tween.OnDone.AddForever([this] { ++dones; });
  }
  void Step(InterpolationBase<float>& tween, float dt, int frames) {
    for (int i = 0; i < frames; ++i) results.push_back(tween.Run(dt));
  }
};

TEST(Interpolation, FinishesOnTheFrameAfterElapsedReachesTheDuration) {
  InterpolationFloat tween(0.0F, 1.0F, 1.0F, 0.0F);
  Recorder rec(tween);
  rec.Step(tween, 0.25F, 4);
  // Elapsed exactly equal to the duration still counts as running.
  EXPECT_EQ(rec.values, (std::vector<float>{0.25F, 0.5F, 0.75F, 1.0F}));
  EXPECT_EQ(rec.results, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(rec.dones, 0);

  EXPECT_FALSE(tween.Run(0.25F));  // elapsed 1.25: the end value again, exactly, then OnDone
  EXPECT_EQ(rec.values.size(), 5U);
  EXPECT_EQ(rec.values.back(), 1.0F);
  EXPECT_EQ(rec.dones, 1);
  EXPECT_EQ(tween.Time.Value, 1.0F);
  EXPECT_EQ(tween.Percent.Value, 100);

  EXPECT_FALSE(tween.Run(0.25F));  // finished: nothing more
  EXPECT_EQ(rec.values.size(), 5U);
  EXPECT_EQ(rec.dones, 1);
}

TEST(Interpolation, ADelayEndsWithoutMovingTheClock) {
  InterpolationFloat tween(0.0F, 1.0F, 1.0F, 0.5F);
  Recorder rec(tween);  // a delayed tween fires OnStart later, so this listener sees it

  EXPECT_FALSE(tween.Run(0.3F));  // delay 0.3 of 0.5
  EXPECT_EQ(rec.starts, 0);
  EXPECT_FALSE(tween.Run(0.3F));  // delay over: OnStart, no value, the remaining 0.1 s is dropped
  EXPECT_EQ(rec.starts, 1);
  EXPECT_TRUE(rec.values.empty());
  EXPECT_EQ(tween.Time.Value, 0.0F);

  EXPECT_TRUE(tween.Run(0.3F));
  ASSERT_EQ(rec.values.size(), 1U);
  EXPECT_FLOAT_EQ(rec.values[0], 0.3F);
  EXPECT_EQ(rec.starts, 1);
}

TEST(Interpolation, WithoutADelayOnStartFiresInsideStart) {
  InterpolationFloat tween(Timing(1.0F), 0.0F, 1.0F, false);
  Recorder rec(tween);
  EXPECT_FALSE(tween.Run(0.5F));  // idle until started
  EXPECT_TRUE(rec.values.empty());
  tween.Start();
  EXPECT_EQ(rec.starts, 1);
  EXPECT_TRUE(tween.Run(0.5F));
  EXPECT_EQ(rec.values, (std::vector<float>{0.5F}));
}

// dt 0.4 over 1 s: 0.4, 0.8, then the run ends at 1.2. An intermediate run wraps (the overflow is
// dropped and the start value is reported); the last one reports the end value.
TEST(Interpolation, RepeatCountsPlayRepeatPlusOneRuns) {
  struct Case {
    int repeat;
    std::vector<float> values;
  };
  const std::vector<Case> cases = {
      {0, {0.4F, 0.8F, 1.0F}},
      {1, {0.4F, 0.8F, 0.0F, 0.4F, 0.8F, 1.0F}},
      {2, {0.4F, 0.8F, 0.0F, 0.4F, 0.8F, 0.0F, 0.4F, 0.8F, 1.0F}},
  };
  for (const Case& c : cases) {
    InterpolationFloat tween(Timing(1.0F, 0.0F, Easing::Linear, c.repeat), 0.0F, 1.0F, false);
    Recorder rec(tween);
    tween.Start();
    rec.Step(tween, 0.4F, static_cast<int>(c.values.size()) + 2);
    ASSERT_EQ(rec.values.size(), c.values.size()) << "repeat " << c.repeat;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_FLOAT_EQ(rec.values[i], c.values[i]) << "repeat " << c.repeat << " frame " << i;
    }
    std::vector<bool> expected(c.values.size() - 1, true);
    expected.insert(expected.end(), {false, false, false});
    EXPECT_EQ(rec.results, expected) << "repeat " << c.repeat;
    EXPECT_EQ(rec.dones, 1) << "repeat " << c.repeat;
    EXPECT_EQ(rec.starts, 1) << "repeat " << c.repeat;  // counted repeats do not restart
  }
}

TEST(Interpolation, NegativeRepeatLoopsForEverAndStartsEveryRun) {
  InterpolationFloat tween(Timing(1.0F, -1), 0.0F, 1.0F, false);
  Recorder rec(tween);
  tween.Start();
  rec.Step(tween, 0.4F, 30);  // a wrap every third frame
  EXPECT_EQ(rec.dones, 0);
  EXPECT_EQ(rec.starts, 11);
  EXPECT_EQ(rec.values.size(), 30U);
  EXPECT_EQ(rec.values[2], 0.0F);
  EXPECT_EQ(rec.values[29], 0.0F);
}

TEST(Interpolation, NegativeRepeatWaitsForTheDelayBeforeEveryRun) {
  InterpolationFloat tween(Timing(1.0F, 0.5F, Easing::Linear, -1), 0.0F, 1.0F, true);
  Recorder rec(tween);
  rec.Step(tween, 0.4F, 10);
  // delay, delay ends | 0.4, 0.8, wrap (start value, delay again) | delay, delay ends | 0.4, 0.8, wrap
  ASSERT_EQ(rec.values.size(), 6U);
  EXPECT_FLOAT_EQ(rec.values[0], 0.4F);
  EXPECT_FLOAT_EQ(rec.values[1], 0.8F);
  EXPECT_EQ(rec.values[2], 0.0F);
  EXPECT_FLOAT_EQ(rec.values[3], 0.4F);
  EXPECT_EQ(rec.values[5], 0.0F);
  EXPECT_EQ(rec.results,
            (std::vector<bool>{false, false, true, true, true, false, false, true, true, true}));
  EXPECT_EQ(rec.starts, 2);
}

TEST(Interpolation, ZeroDurationCompletesOnTheFirstPositiveStep) {
  InterpolationFloat tween(2.0F, 5.0F, 0.0F, 0.0F);
  Recorder rec(tween);
  EXPECT_TRUE(tween.Run(0.0F));  // no time has passed: the start value, not a NaN
  EXPECT_EQ(rec.values, (std::vector<float>{2.0F}));
  EXPECT_FALSE(tween.Run(0.016F));
  EXPECT_EQ(rec.values, (std::vector<float>{2.0F, 5.0F}));
  EXPECT_EQ(rec.dones, 1);
}

TEST(Interpolation, CallbacksFireInAFixedOrder) {
  InterpolationFloat tween(Timing(1.0F, 0.5F), 0.0F, 1.0F, true);
  std::vector<std::string> journal;
  tween.OnStart.AddForever([&] { journal.push_back("start"); });
  tween.Time.SubscribeForever([&](const float&) { journal.push_back("time"); });
  tween.Percent.SubscribeForever([&](const int&) { journal.push_back("percent"); });
  tween.OnLerp.AddForever([&](float) { journal.push_back("lerp"); });
  tween.OnDone.AddForever([&] { journal.push_back("done"); });
  tween.Run(0.6F);  // delay ends
  tween.Run(0.6F);
  tween.Run(0.6F);  // completes
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "time", "percent", "lerp", "time", "percent", "lerp",
                                               "done"}));
}

TEST(Interpolation, ProgressFollowsTheEasingButValuesStayInRange) {
  InterpolationFloat tween(Timing(1.0F, Easing::OutBack), 0.0F, 1.0F, true);
  float maxValue = 0.0F;
  float maxTime = 0.0F;
  int maxPercent = 0;
  tween.OnLerp.AddForever([&](float v) { maxValue = std::max(maxValue, v); });
  for (int i = 0; i < 40; ++i) {
    tween.Run(0.03F);
    maxTime = std::max(maxTime, tween.Time.Value);
    maxPercent = std::max(maxPercent, tween.Percent.Value);
  }
  EXPECT_GT(maxTime, 1.05F);  // the curve overshoots
  EXPECT_GT(maxPercent, 105);
  EXPECT_EQ(maxValue, 1.0F);  // the value never does

  InterpolationFloat eased(Timing(1.0F, Easing::InQuad), 0.0F, 10.0F, true);
  eased.Run(0.5F);
  EXPECT_FLOAT_EQ(eased.Time.Value, 0.25F);
  EXPECT_EQ(eased.Percent.Value, 25);
  EXPECT_FLOAT_EQ(eased.Lerp(), 2.5F);
}

TEST(Interpolation, IntegerValuesTruncateTowardZero) {
  struct Case {
    int from, to;
    float progress;
    int expected;
  };
  const std::vector<Case> cases = {
      {0, 10, 0.99F, 9}, {0, -10, 0.99F, -9}, {5, 7, 0.5F, 6}, {10, 0, 0.01F, 9}, {0, 10, 1.0F, 10},
  };
  for (const Case& c : cases) {
    InterpolationInt tween(c.from, c.to, 1.0F);
    std::optional<int> got;
    tween.OnLerp.AddForever([&](int v) { got = v; });
    tween.Run(c.progress);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.expected) << c.from << " -> " << c.to << " at " << c.progress;
  }
}

TEST(Interpolation, VectorsAndColoursMoveEveryComponent) {
  InterpolationVec2 v2({0.0F, 10.0F}, {4.0F, -10.0F}, 2.0F);
  v2.Run(0.5F);
  EXPECT_EQ(v2.Lerp(), (platform::Vec2{1.0F, 5.0F}));

  InterpolationVec3 v3(Timing(1.0F), {0, 0, 0}, {2, 4, -8}, true);
  platform::Vec3 seen;
  v3.OnLerp.AddForever([&](platform::Vec3 v) { seen = v; });
  v3.Run(0.25F);
  EXPECT_EQ(seen, (platform::Vec3{0.5F, 1.0F, -2.0F}));

  InterpolationColor c(Timing(1.0F), {0, 0, 0, 0}, {1, 0.5F, 0.25F, 1}, true);
  c.Run(0.5F);
  EXPECT_EQ(c.Lerp(), (platform::Color{0.5F, 0.25F, 0.125F, 0.5F}));
  c.Run(5.0F);
  EXPECT_EQ(c.Lerp(), (platform::Color{1, 0.5F, 0.25F, 1}));
}

TEST(Interpolation, StartRestartsFromTheBeginning) {
  InterpolationFloat tween(0.0F, 1.0F, 1.0F, 0.0F);
  Recorder rec(tween);
  rec.Step(tween, 0.5F, 3);  // 0.5, 1, done
  EXPECT_EQ(rec.dones, 1);
  tween.Start();
  rec.Step(tween, 0.25F, 1);
  EXPECT_EQ(rec.values.back(), 0.25F);
}

TEST(Interpolation, FinalizeJumpsToTheEndWithoutReporting) {
  InterpolationFloat tween(0.0F, 1.0F, 1.0F, 0.0F);
  Recorder rec(tween);
  tween.Run(0.25F);
  EXPECT_TRUE(tween.Finalize());
  EXPECT_EQ(tween.Time.Value, 1.0F);
  EXPECT_EQ(tween.Percent.Value, 100);
  EXPECT_EQ(tween.Lerp(), 1.0F);
  EXPECT_FALSE(tween.Run(0.25F));
  EXPECT_EQ(rec.values.size(), 1U);
  EXPECT_EQ(rec.dones, 0);
}

// Owners keep the tween in a field and clear or replace it from its own callbacks; the running call
// must then touch nothing of the old object. The fields are on the heap so that the address sanitizer
// build sees any such touch.
TEST(Interpolation, AListenerMayDestroyOrReplaceTheCallingTween) {
  std::unique_ptr<InterpolationFloat> field = std::make_unique<InterpolationFloat>(0.0F, 1.0F, 0.5F, 0.0F);
  int dones = 0;
  field->OnDone.AddForever([&] {
    ++dones;
    field.reset();
  });
  field->Run(0.4F);
  EXPECT_FALSE(field->Run(0.4F));
  EXPECT_EQ(field, nullptr);
  EXPECT_EQ(dones, 1);

  field = std::make_unique<InterpolationFloat>(0.0F, 1.0F, 1.0F, 0.0F);
  field->OnLerp.AddForever([&](float) { field.reset(); });  // dropped halfway, before Run checks its clock
  EXPECT_FALSE(field->Run(0.4F));
  EXPECT_EQ(field, nullptr);

  field = std::make_unique<InterpolationFloat>(0.0F, 1.0F, 1.0F, 0.0F);
  field->Time.SubscribeForever([&](const float&) { field.reset(); });  // dropped inside the step itself
  EXPECT_FALSE(field->Run(0.4F));
  EXPECT_EQ(field, nullptr);

  std::vector<float> seen;
  std::optional<InterpolationFloat> slot;
  slot.emplace(0.0F, 1.0F, 1.0F, 0.0F);
  slot->OnLerp.AddForever([&](float v) {
    seen.push_back(v);
    if (seen.size() == 1) *slot = InterpolationFloat(10.0F, 20.0F, 1.0F, 0.0F);  // replaced mid-call
  });
  EXPECT_FALSE(slot->Run(0.5F));  // the replaced call stops: no OnDone or clock check on the new one
  slot->OnLerp.AddForever([&](float v) { seen.push_back(v); });
  EXPECT_TRUE(slot->Run(0.5F));
  EXPECT_EQ(seen, (std::vector<float>{0.5F, 15.0F}));
}

TEST(Interpolation, MovingKeepsListenersAndProgress) {
  InterpolationFloat a(0.0F, 1.0F, 1.0F, 0.0F);
  std::vector<float> seen;
  a.OnLerp.AddForever([&](float v) { seen.push_back(v); });
  a.Run(0.25F);
  InterpolationFloat b(std::move(a));
  b.Run(0.25F);
  EXPECT_EQ(seen, (std::vector<float>{0.25F, 0.5F}));
}

}  // namespace
}  // namespace nuvo
