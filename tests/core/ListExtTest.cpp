#include "core/ListExt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "input_ui/DictionaryExt.h"
#include "platform/device/Random.h"

namespace nuvo {
namespace {

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(ListExtTest, PickRandomsDrawsDistinctPositionsAndClampsCount) {
  platform::Random::Seed(21);
  const std::vector<int> list{10, 20, 30, 40, 50};
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    const std::vector<int> two = ListExt::PickRandoms(list, 2);
    ASSERT_EQ(two.size(), 2U);
    EXPECT_NE(two[0], two[1]);
    const std::vector<int> all = ListExt::PickRandoms(list, 9);  // a permutation of the whole list
    EXPECT_EQ(Sorted(all), list);
    orders.insert(all);
  }
  EXPECT_GT(orders.size(), 20U);
  // Equal items at different positions can both be picked.
  EXPECT_EQ(ListExt::PickRandoms(std::vector<int>{7, 7}, 2), (std::vector<int>{7, 7}));
  EXPECT_TRUE(ListExt::PickRandoms(list, -1).empty());
  EXPECT_TRUE(ListExt::PickRandoms(std::vector<int>{}, 3).empty());
}

TEST(ListExtTest, ShuffleAndPickRandomReachEveryPosition) {
  platform::Random::Seed(22);
  std::set<int> firsts;
  std::set<int> picks;
  for (int i = 0; i < 300; ++i) {
    std::vector<int> v{0, 1, 2, 3};
    ListExt::Shuffle(v);
    EXPECT_EQ(Sorted(v), (std::vector<int>{0, 1, 2, 3}));
    firsts.insert(v.front());
    picks.insert(*ListExt::PickRandom(std::vector<int>{0, 1, 2, 3}));
  }
  EXPECT_EQ(firsts.size(), 4U);
  EXPECT_EQ(picks.size(), 4U);
  std::vector<int> empty;
  EXPECT_EQ(ListExt::PickRandom(empty), nullptr);
  ListExt::Shuffle(empty);
}

TEST(ListExtTest, LoopsReportIndexAndPositionFlags) {
  const std::vector<std::string> list{"a", "b", "c"};
  std::string forward;
  std::string backward;
  const auto record = [](std::string& out) {
    return [&out](const std::string& item, int i, bool first, bool last) {
      out += item + std::to_string(i) + (first ? "F" : "") + (last ? "L" : "") + " ";
    };
  };
  ListExt::LoopWithPointer(list, record(forward));
  ListExt::LoopReverse(list, record(backward));
  EXPECT_EQ(forward, "a0F b1 c2L ");
  EXPECT_EQ(backward, "c2L b1 a0F ");
  std::string single;
  ListExt::LoopReverse(std::vector<std::string>{"x"}, record(single));
  EXPECT_EQ(single, "x0FL ");
  std::vector<int> seen;
  ListExt::Loop(list, [&](const std::string&, int i) { seen.push_back(i); });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(ListExtTest, TolerantFormsNeverReadOutOfRange) {
  std::vector<int> v{1, 2, 3};
  EXPECT_EQ(*ListExt::TryGet(v, 2), 3);
  EXPECT_EQ(ListExt::TryGet(v, 3), nullptr);
  EXPECT_EQ(ListExt::TryGet(v, -1), nullptr);
  ListExt::Swap(v, 0, 7);  // ignored
  ListExt::Swap(v, 0, 2);
  EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(ListExt::RemoveLast(v), 1);
  std::vector<int> empty;
  EXPECT_FALSE(ListExt::RemoveLast(empty).has_value());
  EXPECT_EQ(ListExt::First(empty), 0);
  EXPECT_EQ(ListExt::Last(std::vector<std::string>{}), "");
  EXPECT_EQ(ListExt::Last(v), 2);
  int a = 1;
  int b = 2;
  EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, &a, &b}), &a);
  EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr}), nullptr);
  EXPECT_TRUE(ListExt::IsEmpty<int>(nullptr));
  EXPECT_FALSE(ListExt::IsLastIdx(empty, -1));
  EXPECT_TRUE(ListExt::IsLastIdx(v, 1));
}

TEST(ListExtTest, SearchingRemovingAndCombining) {
  std::vector<int> v{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(ListExt::RemoveWhere(v, [](int x) { return x % 2 == 0; }), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(v, (std::vector<int>{1, 3, 5}));
  EXPECT_FALSE(ListExt::AddIfNotExist(v, 3, [](int x) { return x == 3; }));
  EXPECT_TRUE(ListExt::AddIfNotExist(v, 7, [](int x) { return x == 7; }));
  EXPECT_EQ(v.back(), 7);
  int found = 0;
  bool missed = false;
  EXPECT_TRUE(ListExt::TryFind(v, [](int x) { return x > 2; }, [&](int x) { found = x; }, [&] { missed = true; }));
  EXPECT_EQ(found, 3);
  EXPECT_FALSE(ListExt::TryFind(v, [](int x) { return x > 9; }, [&](int x) { found = x; }, [&] { missed = true; }));
  EXPECT_TRUE(missed);
  int dup = 0;
  EXPECT_TRUE(ListExt::HasDuplicate(std::vector<int>{4, 1, 2, 1, 4}, &dup));
  EXPECT_EQ(dup, 1);  // the first item seen a second time, not the first item that repeats
  EXPECT_FALSE(ListExt::HasDuplicate(std::vector<int>{1, 2}));
  EXPECT_TRUE(ListExt::IsContain(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}));
  EXPECT_FALSE(ListExt::IsContain(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}, true));
  EXPECT_EQ(ListExt::Combine<int>({{1}, {}, {2, 3}}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ListExt::Fold(v, std::string(), [](std::string acc, int x) { return acc + std::to_string(x); }), "1357");
  EXPECT_EQ(ListExt::Map(v, [](int x) { return x * 0.5F; }), (std::vector<float>{0.5F, 1.5F, 2.5F, 3.5F}));
  EXPECT_EQ(ListExt::Flatten(std::vector<float>{1.5F, 2}, ';'), "1.5;2");
  std::vector<std::unique_ptr<int>> owned;
  *ListExt::Push(owned, std::make_unique<int>(5)) += 1;
  EXPECT_EQ(*owned.front(), 6);
  std::string entries;
  const std::map<std::string, int> m{{"a", 1}, {"b", 2}};
  DictionaryExt::Iterate(m, [&](const std::string& k, int val, int i) { entries += k + std::to_string(val) + std::to_string(i); });
  EXPECT_EQ(entries, "a10b21");
}

}  // namespace
}  // namespace nuvo
