#pragma once
// Operations on whole numbers: counted loops, clock texts for seconds, weighted picks, powers of two.

#include <functional>
#include <string>
#include <vector>

namespace nuvo {

struct IntExt {
  // Calls each(i) for i = 0 ... n - 1; nothing when each is empty.
  static void Loop(int n, const std::function<void(int)>& each);
  // Calls each(i) for i = n - 1 down to 0; nothing when each is empty.
  static void LoopReverse(int n, const std::function<void(int)>& each);

  // "m:ss" of whole seconds with the hours dropped (75 and 3675 -> "1:15"); negative reads as 0.
  static std::string SecToClockDigit(int sec);
  // "{m}m " when there are whole minutes, then "{s}s" when there are seconds; hours dropped
  // (75 -> "1m 15s", 60 -> "1m ", 0 and 3600 -> ""); negative reads as 0.
  static std::string SecToReadableTime(int sec);

  // A random index, each chosen in proportion to its weight; negative weights count as 0, and 0 is
  // returned when the weights are empty or all 0.
  static int GetRandomIdxByWeights(const std::vector<int>& weights);

  // The first element nearest to candidate; candidate itself when the list is empty.
  static int GetNearestPointi(int candidate, const std::vector<int>& list);

  static int Flip(int i) { return -i; }
  // lower <= v <= upper.
  static bool IsWithin(int v, int lower, int upper) { return lower <= v && v <= upper; }
  // The largest power of two strictly below v; 0 when there is none (v <= 1).
  static int PrevPowerOfTwo(int v);
  static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
  static bool IsEven(int v) { return v % 2 == 0; }
  static bool IsOdd(int v) { return v % 2 != 0; }
  static int Add(int a, int b) { return a + b; }
};

}  // namespace nuvo
