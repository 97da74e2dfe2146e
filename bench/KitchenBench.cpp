// The kitchen round's cost, with the game's own scenes and systems on the headless backend and the
// bot playing the American kitchen through pointer events, a tenth of its taps wrong (as --autoplay).
//
// BM_KitchenFrame: one iteration is one frame of an autoplayed round at 1280 x 720 drawn with the
// software renderer, timed from after a warm-up of 5 s of play for 20 s of play (a fixed count of
// frames, so every run covers the same customers). update_ms is the frame's scene work (input, the
// systems, every component's update), draw_ms Renderer::DrawFrame plus SDL_RenderFlush, so that
// SDL's software rasteriser has really drawn it; allocs_per_frame counts heap allocations per frame
// over those frames (reported, not required to be 0: customers come and go and texts change).
//
// BM_KitchenHeadlessRound: one iteration is one whole round without drawing, from loading the
// kitchen to game over; game_s_per_wall_s is how many seconds of play a second of wall time runs.
//
// BM_SceneFrame/<scene>: one iteration is one frame of the menu, the select scene or the character
// builder standing open at 1280 x 720, drawn, after 2 s for their entrances; the same counters as
// BM_KitchenFrame. These scenes wait for a child's tap, so a frame there should cost little.
//
// BM_WholeGameHeadless: one iteration is the whole game played by the bot without drawing, from the
// splash through the menu, the select scene, a round and its ending back to the select scene.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "app/GameContext.h"
#include "content/kitchen/GameScene.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kDt = platform::App::kHeadlessDt;
constexpr int kWarmUpFrames = 300;   // 5 s of play: textures uploaded, texts rendered, customers met
constexpr int kTimedFrames = 1200;   // 20 s of play
constexpr const char* kCuisine = "american";

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The resources and a fresh, empty data folder (a first start).
void Prepare() {
  static bool registered = false;
  if (!registered) {
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::RegisterImageLoaders();
    platform::RegisterAudioLoaders();
    platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::Headless);
    registered = true;
  }
  const fs::path dir = fs::temp_directory_path() / "lk-bench-kitchen";
  fs::remove_all(dir);
  fs::create_directories(dir);
  platform::DataFolder::SetOverride(dir);
}

// An app on a 1280 x 720 headless screen in the kitchen, the bot playing round after round.
struct Kitchen {
  app::GameContext game;  // before the app, whose scene builders refer to it
  platform::App application;
  platform::HeadlessBackend* backend = nullptr;

  // The app on a fresh data folder with the game's scenes, launched as given, in scene.
  bool OpenApp(bool draw, app::GameLaunch launch, const char* scene, std::string* error) {
    Prepare();
    std::vector<std::string> errors;
    if (!game.LoadGameData(&errors)) {
      *error = errors.empty() ? "the game data did not load" : errors.front();
      return false;
    }
    platform::Random::Seed(1);
    auto owned = std::make_unique<platform::HeadlessBackend>();
    backend = owned.get();
    platform::AppSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    if (!application.Open(std::move(owned), settings, error)) return false;
    if (draw && !backend->EnableDrawing(error)) return false;
    game.RegisterScenes(application.Scenes());
    if (launch.autoplay) launch.injectPointer = [this](const platform::InputEvent& e) { backend->Input().Push(e); };
    game.SetLaunch(std::move(launch));
    if (!game.Start(application.Scenes(), scene)) {
      *error = std::string("the scene ") + scene + " did not load";
      return false;
    }
    return true;
  }

  // The kitchen, the bot playing round after round.
  bool Open(bool draw, std::string* error) {
    app::GameLaunch launch;
    launch.cuisine = kCuisine;
    launch.autoplay = true;
    launch.mistakes = 0.1F;
    return OpenApp(draw, std::move(launch), content::kGameScene, error);
  }

  tolu::kitchen::mirel::TKMGameController* Controller() {
    platform::SceneObject* obj = application.Scenes().ActiveScene()->Find("GameController");
    return obj != nullptr ? obj->GetComponent<tolu::kitchen::mirel::TKMGameController>() : nullptr;
  }
};

void BM_KitchenFrame(benchmark::State& state) {
  Kitchen k;
  std::string error;
  if (!k.Open(true, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SDL_Renderer* target = k.backend->Renderer();
  platform::Renderer renderer(target);
  Clock::duration drawTime{};
  std::uint64_t drawAllocs = 0;
  k.application.SetDrawHook([&] {
    const std::uint64_t allocsBefore = lkbench::AllocationCount();
    const Clock::time_point start = Clock::now();
    renderer.DrawFrame(k.application.Scenes(), platform::Camera::Main());
    SDL_RenderFlush(target);
    drawTime += Clock::now() - start;
    drawAllocs += lkbench::AllocationCount() - allocsBefore;
  });
  for (int i = 0; i < kWarmUpFrames; ++i) k.application.RunFrame(kDt);
  const auto* controller = k.Controller();
  if (controller == nullptr || !controller->IsGameStarted.Value || renderer.LastDrawList().World().empty()) {
    state.SkipWithError("the kitchen is not playing and drawing after the warm-up");
    return;
  }

  drawTime = {};
  drawAllocs = 0;
  Clock::duration frameTime{};
  const std::uint64_t allocsBefore = lkbench::AllocationCount();
  const std::uint64_t servedBefore = static_cast<std::uint64_t>(controller->EndingModel.DeltaProgress);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    k.application.RunFrame(kDt);
    frameTime += Clock::now() - start;
  }
  const std::uint64_t allocs = lkbench::AllocationCount() - allocsBefore;
  const double frames = static_cast<double>(state.iterations());
  state.counters["update_ms"] = Ms(frameTime - drawTime) / frames;
  state.counters["draw_ms"] = Ms(drawTime) / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
  state.counters["draw_allocs_per_frame"] = static_cast<double>(drawAllocs) / frames;
  state.counters["served"] = static_cast<double>(static_cast<std::uint64_t>(k.Controller()->EndingModel.DeltaProgress) - servedBefore);
  state.counters["sprites"] = static_cast<double>(renderer.LastDrawList().World().size());
  state.counters["ui"] = static_cast<double>(renderer.LastDrawList().Ui().size());
}

void BM_KitchenHeadlessRound(benchmark::State& state) {
  std::uint64_t frames = 0;
  for (auto _ : state) {
    Kitchen k;
    std::string error;
    if (!k.Open(false, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    bool over = false;
    for (int i = 0; i < 60 * 60 * 10 && !over; ++i) {  // ten minutes of play at most
      k.application.RunFrame(kDt);
      ++frames;
      const auto* controller = k.Controller();
      over = controller != nullptr && controller->IsGameOver.Value;
    }
    if (!over) {
      state.SkipWithError("the round did not end");
      return;
    }
  }
  const double gameSeconds = static_cast<double>(frames) * kDt;
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["round_game_s"] = gameSeconds / static_cast<double>(state.iterations());
}

constexpr const char* kScenes[] = {"Menu", "Select", "CharBuilder"};

void BM_SceneFrame(benchmark::State& state) {
  const char* scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  Kitchen k;
  std::string error;
  if (!k.OpenApp(true, {}, scene, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SDL_Renderer* target = k.backend->Renderer();
  platform::Renderer renderer(target);
  Clock::duration drawTime{};
  k.application.SetDrawHook([&] {
    const Clock::time_point start = Clock::now();
    renderer.DrawFrame(k.application.Scenes(), platform::Camera::Main());
    SDL_RenderFlush(target);
    drawTime += Clock::now() - start;
  });
  for (int i = 0; i < 120; ++i) k.application.RunFrame(kDt);
  if (renderer.LastDrawList().Ui().empty()) {
    state.SkipWithError("the scene draws nothing after its entrance");
    return;
  }
  drawTime = {};
  Clock::duration frameTime{};
  const std::uint64_t allocsBefore = lkbench::AllocationCount();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    k.application.RunFrame(kDt);
    frameTime += Clock::now() - start;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["update_ms"] = Ms(frameTime - drawTime) / frames;
  state.counters["draw_ms"] = Ms(drawTime) / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(lkbench::AllocationCount() - allocsBefore) / frames;
  state.counters["sprites"] = static_cast<double>(renderer.LastDrawList().World().size());
  state.counters["ui"] = static_cast<double>(renderer.LastDrawList().Ui().size());
}

void BM_WholeGameHeadless(benchmark::State& state) {
  std::uint64_t frames = 0;
  for (auto _ : state) {
    Kitchen k;
    std::string error;
    bool done = false;
    app::GameLaunch launch;
    launch.autoplay = true;
    launch.rounds = 1;
    launch.quit = [&done] { done = true; };
    if (!k.OpenApp(false, std::move(launch), "Splash", &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (int i = 0; i < 60 * 60 * 15 && !done; ++i) {  // fifteen minutes of play at most
      k.application.RunFrame(kDt);
      ++frames;
    }
    if (!done) {
      state.SkipWithError("the bot did not play a round through the whole game");
      return;
    }
  }
  const double gameSeconds = static_cast<double>(frames) * kDt;
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_SceneFrame)->DenseRange(0, 2)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGameHeadless)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitchenFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitchenHeadlessRound)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
