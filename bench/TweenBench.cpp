// The cost per frame of stepping many running tweens: 10,000 InterpolationFloats with one OnLerp
// listener each, stepped with Run(1/60 s) as their owners do, once as long linear moves and once as
// short eased loops (which restart their clock several times a second), and 10,000 endless
// NPingPongs (which turn every 0.25 s). Each iteration is one frame. allocs_per_frame counts heap
// allocations per frame once everything has started; it should be 0. allocs_per_tween is what
// making, listening to and starting one tween costs, for comparison.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "AllocCounter.h"
#include "tween/InterpolationFloat.h"
#include "tween/NPingPong.h"

namespace {

constexpr int kTweenCount = 10000;
constexpr float kFrameDt = 1.0F / 60.0F;
constexpr int kWarmUpFrames = 3;

// Steps `frames` frames over `items` with step(item) and reports the counters.
template <class Items, class Step>
void RunFrames(benchmark::State& state, Items& items, std::uint64_t setupAllocs, Step step) {
  for (int i = 0; i < kWarmUpFrames; ++i)
    for (auto& item : items) step(item);

  const std::uint64_t before = lkbench::AllocationCount();
  for (auto _ : state) {
    for (auto& item : items) step(item);
  }
  const std::uint64_t allocs = lkbench::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["allocs_per_tween"] = static_cast<double>(setupAllocs) / kTweenCount;
  state.counters["tweens"] = kTweenCount;
  state.SetItemsProcessed(state.iterations() * kTweenCount);  // tween steps per second
}

void StepFloats(benchmark::State& state, const nuvo::Timing& timing) {
  float sink = 0.0F;
  std::vector<nuvo::InterpolationFloat> tweens;
  tweens.reserve(kTweenCount);
  const std::uint64_t start = lkbench::AllocationCount();
  for (int i = 0; i < kTweenCount; ++i) {
    nuvo::InterpolationFloat& t = tweens.emplace_back(timing, 0.0F, static_cast<float>(i), true);
    t.OnLerp.AddForever([&sink](float v) { sink += v; });
  }
  const std::uint64_t setup = lkbench::AllocationCount() - start;
  if (setup == 0) {
    state.SkipWithError("the counting allocator is not linked in: allocs_per_frame would read 0");
    return;
  }
  RunFrames(state, tweens, setup, [](nuvo::InterpolationFloat& t) { t.Run(kFrameDt); });
  benchmark::DoNotOptimize(sink);
}

void BM_InterpolationFloat_Linear(benchmark::State& state) {
  StepFloats(state, nuvo::Timing(1.0e6F, 0.0F, nuvo::Easing::Linear));  // never ends while measured
}

void BM_InterpolationFloat_LoopingEased(benchmark::State& state) {
  StepFloats(state, nuvo::Timing(0.25F, 0.0F, nuvo::Easing::OutBounce, -1));
}

void BM_NPingPong_Endless(benchmark::State& state) {
  float sink = 0.0F;
  std::vector<std::optional<nuvo::NPingPong>> pingPongs(kTweenCount);
  const std::uint64_t start = lkbench::AllocationCount();
  for (auto& p : pingPongs) {
    p.emplace(0.0F, 1.0F, 0.25F, -1);
    p->Current.AddForever([&sink](float v) { sink += v; });
  }
  const std::uint64_t setup = lkbench::AllocationCount() - start;
  RunFrames(state, pingPongs, setup, [](std::optional<nuvo::NPingPong>& p) { p->Update(kFrameDt); });
  benchmark::DoNotOptimize(sink);
}

}  // namespace

BENCHMARK(BM_InterpolationFloat_Linear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterpolationFloat_LoopingEased)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NPingPong_Endless)->Unit(benchmark::kMicrosecond);
