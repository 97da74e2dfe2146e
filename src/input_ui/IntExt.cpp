#include "input_ui/IntExt.h"

#include <cstdint>
#include <cstdlib>
#include <fmt/core.h>
#include <random>

#include "core/MathExtensions.h"

namespace nuvo {

void IntExt::Loop(int n, const std::function<void(int)>& each) {
  if (!each) return;
  for (int i = 0; i < n; ++i) each(i);
}

void IntExt::LoopReverse(int n, const std::function<void(int)>& each) {
  if (!each) return;
  for (int i = n - 1; i >= 0; --i) each(i);
}

std::string IntExt::SecToClockDigit(int sec) {
  if (sec < 0) sec = 0;
  const int minutes = (sec % 3600) / 60;
  const int seconds = sec % 60;
  return fmt::format("{}:{:02}", minutes, seconds);
}

std::string IntExt::SecToReadableTime(int sec) {
  if (sec < 0) sec = 0;
  std::string text;
  if (sec % 3600 >= 60) text += std::to_string((sec % 3600) / 60) + "m ";
  if (sec % 60 > 0) text += std::to_string(sec % 60) + "s";
  return text;
}

int IntExt::GetRandomIdxByWeights(const std::vector<int>& weights) {
  std::int64_t total = 0;
  for (const int w : weights) total += w > 0 ? w : 0;
  if (total <= 0) return 0;
  // r is uniform in [0, total) for every total: RandomBetween's two-ended (0, 1) would let a total
  // of 1 pick a zero-weight index.
  std::mt19937 gen = MathExtensions::GetRandom();
  // The total is at least 1 here, so the upper bound never falls below 0.
  const std::int64_t r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(gen);
  std::int64_t running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i] > 0 ? weights[i] : 0;
    // Picks the first index whose running sum exceeds r. Weights {0, 3, 1} total 4: r of 0 to 2
    // gives index 1, and 3 gives index 2.
    if (running >= r + 1) return static_cast<int>(i);
  }
  return 0;
}

int IntExt::GetNearestPointi(int candidate, const std::vector<int>& list) {
  if (list.empty()) return candidate;
  int best = list.front();
  // Widening before subtracting avoids overflow when the two values lie at opposite ends of int.
  std::int64_t bestDistance = std::llabs(static_cast<std::int64_t>(best) - candidate);
  for (const int v : list) {
    const std::int64_t d = std::llabs(static_cast<std::int64_t>(v) - candidate);
    if (d < bestDistance) {
      best = v;
      bestDistance = d;
    }
  }
  return best;
}

int IntExt::PrevPowerOfTwo(int v) {
  if (v <= 1) return 0;
  // Halving the limit instead of doubling p avoids overflow. For v = 8 the limit is 3, so p goes
  // 1, 2, 4 and stops.
  int p = 1;
  while (p <= (v - 1) / 2) p *= 2;
  return p;
}

}  // namespace nuvo
