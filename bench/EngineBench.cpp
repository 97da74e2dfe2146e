// The engine's cost per frame: a scene manager stepping a scene that holds the engine object (no
// systems) and 1,000 objects with one idle component each, flat or nested 10 deep. Each iteration is
// one frame, Update(1/60 s) then EndFrame(). allocs_per_frame counts heap allocations per frame in
// steady state; it should be 0.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "AllocCounter.h"
#include "core/NEngine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int kObjectCount = 1000;
constexpr float kFrameDt = 1.0F / 60.0F;
constexpr int kWarmUpFrames = 3;  // wakes, starts and builds the update lists before timing

class IdleComponent : public platform::Component {
 protected:
  void Update(float /*dt*/) override {}
};

// kObjectCount objects with one IdleComponent each, in chains of `depth` (1: all roots).
void BuildScene(platform::Scene& scene, int depth) {
  scene.CreateObject("Engine").AddComponent<nuvo::NEngine>();
  platform::SceneObject* parent = nullptr;
  for (int i = 0; i < kObjectCount; ++i) {
    if (i % depth == 0) parent = nullptr;
    platform::SceneObject& obj = scene.CreateObject("Object" + std::to_string(i), parent);
    obj.AddComponent<IdleComponent>();
    parent = &obj;
  }
}

void RunFrames(benchmark::State& state, int depth) {
  const std::uint64_t allocsAtStart = lkbench::AllocationCount();
  platform::SceneManager manager;
  manager.Register("Bench", 0, [depth](platform::Scene& s) { BuildScene(s, depth); });
  if (!manager.LoadSceneNow("Bench")) {
    state.SkipWithError("the bench scene did not load");
    return;
  }
  if (manager.ActiveScene()->ObjectCount() != static_cast<std::size_t>(kObjectCount)) {
    state.SkipWithError("the bench scene does not hold the expected objects");
    return;
  }
  if (lkbench::AllocationCount() == allocsAtStart) {
    state.SkipWithError("the counting allocator is not linked in: allocs_per_frame would read 0");
    return;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) {
    manager.Update(kFrameDt);
    manager.EndFrame();
  }

  const std::uint64_t allocsBefore = lkbench::AllocationCount();
  for (auto _ : state) {
    manager.Update(kFrameDt);
    manager.EndFrame();
  }
  const std::uint64_t allocs = lkbench::AllocationCount() - allocsBefore;

  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = kObjectCount;
  state.SetItemsProcessed(state.iterations() * kObjectCount);  // components updated per second
}

void BM_EngineFrame_Flat(benchmark::State& state) { RunFrames(state, 1); }
void BM_EngineFrame_Nested10(benchmark::State& state) { RunFrames(state, 10); }

}  // namespace

BENCHMARK(BM_EngineFrame_Flat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame_Nested10)->Unit(benchmark::kMicrosecond);
