/*
 * Pins down the small value types the game code shares: random ranges, counters, integer vectors,
 * toggles, selections and item pickers. Most tests build a value, change it and compare exact
 * results, with the edge cases (zero capacity, negative input, empty lists) written out as data.
 * Tests that sample many random draws seed the shared generator first, so they repeat exactly.
 * RangeData gets a parameterised suite because its first draw also rewrites its own limits, which
 * has to be checked along with the values drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/CapacityData.h"
#include "core/NPickableList.h"
#include "core/NRandomizer.h"
#include "core/RangeData.h"
#include "core/SelectState.h"
#include "core/TimeData.h"
#include "core/ToggleState.h"
#include "core/Vec2Int.h"
#include "platform/device/Random.h"

namespace nuvo {
namespace {

// --- RangeData ---

struct RangeCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  RangeData range;
  float lo;         // smallest value allowed
  float hi;         // values stay below this (or equal it when fixed)
  bool fixed;       // every draw returns hi
  // The ends the record holds after drawing. They can differ from lo and hi: AlmostEqual always
  // draws its max but keeps min at 100.
  float clampedMin;
  float clampedMax;
};

class RangeDataDraws : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeDataDraws, StayInTheClampedRange) {
  platform::Random::Seed(7);
  // A copy that is not const, because GetRand writes to the range.
  RangeCase c = GetParam();
  // Starting from the opposite extremes lets the first draw set both values.
  float seenMin = std::numeric_limits<float>::max();
  float seenMax = std::numeric_limits<float>::lowest();
  for (int i = 0; i < 5000; ++i) {
    const float v = c.range.GetRand();
    seenMin = std::min(seenMin, v);
    seenMax = std::max(seenMax, v);
    if (c.fixed) {
      ASSERT_EQ(v, c.hi);
    } else {
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
    }
  }
  EXPECT_EQ(c.range.min, c.clampedMin);  // the clamp is written back into the record
  EXPECT_EQ(c.range.max, c.clampedMax);
  // The draws must reach the outer hundredth at both ends; for 0 to 5 that means below 0.05 and
  // above 4.95. With 5000 uniform draws the chance of missing either end is negligible.
  if (!c.fixed) {  // uniform: the draws cover the range
    EXPECT_LT(seenMin, c.lo + (c.hi - c.lo) * 0.01F);
    EXPECT_GT(seenMax, c.hi - (c.hi - c.lo) * 0.01F);
  }
}

// The limits are 0 and 1000. Each end is clamped to them, so -3 and -1 both become 0 and the range
// turns into a fixed value.
INSTANTIATE_TEST_SUITE_P(
    RangeDataCases, RangeDataDraws,
    ::testing::Values(RangeCase{"NegativeMin", RangeData(-2.0F, 5.0F), 0.0F, 5.0F, false, 0.0F, 5.0F},
                      RangeCase{"MaxAboveLimit", RangeData(3.0F, 3000.0F), 3.0F, 1000.0F, false, 3.0F, 1000.0F},
                      RangeCase{"Fixed", RangeData(4.0F), 4.0F, 4.0F, true, 4.0F, 4.0F},
                      RangeCase{"MaxBelowMin", RangeData(7.0F, 2.0F), 7.0F, 7.0F, true, 7.0F, 7.0F},  // max raised to min
                      RangeCase{"BothNegative", RangeData(-3.0F, -1.0F), 0.0F, 0.0F, true, 0.0F, 0.0F},
                      RangeCase{"BothAboveLimit", RangeData(2000.0F, 3000.0F), 1000.0F, 1000.0F, true, 1000.0F, 1000.0F},
                      // ends closer than a millionth of their size count as one value: max
                      RangeCase{"AlmostEqual", RangeData(100.0F, 100.00001F), 100.00001F, 100.00001F, true, 100.0F, 100.00001F},
                      RangeCase{"Default", RangeData(), 0.0F, 0.0F, true, 0.0F, 0.0F}),
    [](const ::testing::TestParamInfo<RangeCase>& p) { return std::string(p.param.name); });

TEST(RangeData, ClampsOnlyOnTheFirstDraw) {
  RangeData r(-2.0F, 5.0F);
  r.GetRand();
  r.min = -10.0F;  // written after the clamp ran: kept as it is
  r.max = -10.0F;
  // With both ends at -10 the range is fixed; a second clamp would have given 0.
  EXPECT_EQ(r.GetRand(), -10.0F);

  RangeData copy = r;  // a copy carries the clamped state along
  // If the copy started unclamped, this draw would give 0.
  EXPECT_EQ(copy.GetRand(), -10.0F);
}

TEST(TimeData, ConstructorsFillDurationAndDelay) {
  TimeData fixed(2.0F);
  EXPECT_EQ(fixed.duration.GetRand(), 2.0F);
  // A delay that is not given is fixed at 0.
  EXPECT_EQ(fixed.delay.GetRand(), 0.0F);
  TimeData both(2.0F, 0.5F);
  EXPECT_EQ(both.delay.GetRand(), 0.5F);
  TimeData ranged(RangeData(1.0F, 2.0F), RangeData(3.0F));
  EXPECT_EQ(ranged.duration.min, 1.0F);
  EXPECT_EQ(ranged.duration.max, 2.0F);
  EXPECT_EQ(ranged.delay.GetRand(), 3.0F);
}

// --- CapacityData ---

TEST(CapacityData, AddStopsAtMaxAndRemoveAtZero) {
  CapacityData c(3);
  EXPECT_FALSE(c.IsAny());
  EXPECT_TRUE(c.Add());
  EXPECT_TRUE(c.Add());
  EXPECT_TRUE(c.Add());
  // A refused Add returns false and leaves the count at 3.
  EXPECT_FALSE(c.Add());
  EXPECT_EQ(c.Cur, 3);
  EXPECT_TRUE(c.IsFull());

  CapacityData empty(3);
  EXPECT_FALSE(empty.Remove());
  EXPECT_EQ(empty.Cur, 0);
  // Cur is a plain field, so the test can go straight from full to one left.
  c.Cur = 1;
  EXPECT_TRUE(c.Remove());
  EXPECT_EQ(c.Cur, 0);
}

TEST(CapacityData, Percentages) {
  struct Case {
    CapacityData c;
    float decimal;
  };
  const std::vector<Case> cases = {
      {CapacityData(4, 1), 0.25F},
      {CapacityData(4, 4), 1.0F},
      {CapacityData(4), 0.0F},
      {CapacityData(0), 1.0F},  // an empty capacity is full, not NaN
  };
  for (const Case& k : cases) {
    EXPECT_FLOAT_EQ(k.c.DecimalPercentage(), k.decimal) << k.c.Max << "/" << k.c.Cur;
    // The same fraction times 100, so zero capacity reports 100 here.
    EXPECT_FLOAT_EQ(k.c.Percentage(), k.decimal * 100.0F);
  }
}

TEST(CapacityData, ResetRestoresTheCountItWasMadeOrCopiedWith) {
  CapacityData c(5, 2);
  c.Add();
  c.Add();
  c.Reset();
  // Back to the 2 it was made with, not to 0.
  EXPECT_EQ(c.Cur, 2);

  c.Add();  // 3
  CapacityData copy(c);
  copy.Add();
  copy.Add();
  copy.Reset();
  // The copy was taken at 3, and that count becomes its own reset value; the source's 2 is not
  // passed on.
  EXPECT_EQ(copy.Cur, 3);
  EXPECT_EQ(copy.Max, 5);

  CapacityData assigned(9);
  assigned = c;
  assigned.Remove();
  assigned.Reset();
  // Assignment works like copying: c stood at 3, so 3 is restored after the Remove.
  EXPECT_EQ(assigned.Cur, 3);
}

// --- Vec2Int ---

TEST(Vec2Int, RoundsDownAndHalvesByTruncation) {
  // Coordinates are floored, so -1.5 becomes -2 where a plain cast would give -1. Xy is the
  // product, -2 * 2.
  const Vec2Int v(platform::Vec2(-1.5F, 2.7F));
  EXPECT_EQ(v.X(), -2);
  EXPECT_EQ(v.Y(), 2);
  EXPECT_EQ(v.XHalf(), -1);  // −2 / 2
  EXPECT_EQ(v.Xy(), -4);
  EXPECT_EQ(v.Sum(), 0);
  EXPECT_EQ(v.ToString(), "-2,2");
  EXPECT_EQ(v.ToVec2(), platform::Vec2(-2.0F, 2.0F));

  const Vec2Int odd(-3, 5);
  EXPECT_EQ(odd.XHalf(), -1);  // truncates towards zero, unlike X
  EXPECT_EQ(odd.YHalf(), 2);
  EXPECT_EQ(odd.Half(), Vec2Int(-1, 2));
  // The z coordinate is dropped.
  EXPECT_EQ(Vec2Int::Create(platform::Vec3(4.9F, 1.1F, 7.0F)), Vec2Int(4, 1));
}

TEST(Vec2Int, EqualityAndHashUseTheIntegers) {
  EXPECT_EQ(Vec2Int(platform::Vec2(1.2F, 3.9F)), Vec2Int(1, 3));
  EXPECT_NE(Vec2Int(1, 3), Vec2Int(3, 1));
  // x sits above the low 16 bits and y in them: 65536 + 3 = 65539.
  EXPECT_EQ(Vec2Int(1, 3).Hash(), static_cast<std::size_t>((1 << 16) | 3));
  // (1.5, 3.5) floors to (1, 3), a duplicate of the first element, so two remain.
  std::unordered_set<Vec2Int> set{Vec2Int(1, 3), Vec2Int(platform::Vec2(1.5F, 3.5F)), Vec2Int(2, 3)};
  EXPECT_EQ(set.size(), 2U);
}

// --- ToggleState, SelectState ---

TEST(ToggleState, IdxFollowsState) {
  ToggleState t;
  EXPECT_EQ(t.Idx(), 0);
  t.Toggle();
  EXPECT_TRUE(t.State);
  EXPECT_EQ(t.Idx(), 1);
  t.Toggle();
  EXPECT_EQ(t.Idx(), 0);
}

TEST(SelectState, SelectedAndReset) {
  SelectState<std::string> none;
  // A default state has nothing selected, and Reset returns to that with index -1.
  EXPECT_FALSE(none.Selected());
  SelectState<std::string> s(2, "bun_top");
  EXPECT_TRUE(s.Selected());
  s.Reset();
  EXPECT_EQ(s.Idx, -1);
  EXPECT_TRUE(s.Model.empty());
  // Index 0 is a real selection; only the negative index means none.
  EXPECT_TRUE(SelectState<std::string>(0, "a").Selected());
}

// --- NPickableList, NRandomizer ---

TEST(NPickableList, NextWrapsAfterTheLastItem) {
  NPickableList<char> list({'a', 'b', 'c'});
  std::string seen;
  // Next returns an optional. Dereferencing it is fine here because the list has items.
  for (int i = 0; i < 7; ++i) seen += *list.Next();
  EXPECT_EQ(seen, "abcabca");
}

TEST(NPickableList, CopiesItsItems) {
  std::vector<int> items{1, 2};
  NPickableList<int> list(items);
  // Changing the source afterwards must not reach the list, which still hands out 1.
  items[0] = 9;
  EXPECT_EQ(list.Next(), 1);
}

TEST(RandomPicks, EmptyListsGiveNone) {
  NPickableList<int> list;
  EXPECT_FALSE(list.Next().has_value());
  EXPECT_FALSE(list.Random().has_value());
  EXPECT_FALSE(NRandomizer<int>().Next().has_value());
}

TEST(RandomPicks, EveryItemComesOut) {
  platform::Random::Seed(3);
  const std::vector<int> items{10, 20, 30};
  NPickableList<int> list(items);
  NRandomizer<int> randomizer(items);
  std::vector<int> fromList(3, 0);
  std::vector<int> fromRandomizer(3, 0);
  for (int i = 0; i < 600; ++i) {
    // Maps 10, 20 and 30 to slots 0, 1 and 2.
    fromList[static_cast<std::size_t>(*list.Random() / 10 - 1)]++;
    fromRandomizer[static_cast<std::size_t>(*randomizer.Next() / 10 - 1)]++;
  }
  // An even spread gives about 200 of 600 draws per item, so 120 leaves wide room for chance yet
  // still catches a strongly skewed pick.
  for (int n : fromList) EXPECT_GT(n, 120);
  for (int n : fromRandomizer) EXPECT_GT(n, 120);
}

}  // namespace
}  // namespace nuvo
