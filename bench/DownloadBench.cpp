// The frame cost of fetching a promotion picture: a 4096 x 4096 PNG (the largest the limits accept),
// and a PNG near the pictures' byte limit, served on the loopback and fetched through the promotion system's pictures (downloaded, decoded,
// scaled and cached) while the caller updates once a frame, then drawn once at the size the
// more-games icon shows it (176 x 176) by SDL's software renderer, as a headless game draws. Counters: longest_update_ms, the longest single Update; first_draw_ms, the
// frame that uploads and draws the picture it handed over; longest_frame_ms, the larger of the two,
// which is what a frame would wait. The decoding, the scaling and the cache write run on a worker and
// must not show in them.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/net/LoopbackServer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture.h"
#include "platform/storage/DataFolder.h"
#include "shell/ToluPromoPictures.h"

namespace {

// A picture that compresses like a drawing, not like a flat colour: bands and a soft gradient.
std::string LargePng() {
  const platform::TexturePtr image = platform::Texture::Create(4096, 4096, {0, 0, 0, 255});
  for (int y = 0; y < 4096; ++y)
    for (int x = 0; x < 4096; ++x)
      image->SetPixel(x, y, {static_cast<std::uint8_t>(x / 16), static_cast<std::uint8_t>((x ^ y) & 0xFF),
                             static_cast<std::uint8_t>(y / 16), 255});
  std::string error;
  const std::vector<std::uint8_t> bytes = image->EncodePng(&error);
  return std::string(bytes.begin(), bytes.end());
}

// The largest body the pictures' limit takes: 2048 x 2048 pixels of noise, which PNG cannot shrink
// (about 12.6 MB), so the frame thread's share of moving the bytes shows.
std::string NoisyPng() {
  const platform::TexturePtr image = platform::Texture::Create(2048, 2048, {0, 0, 0, 255});
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>(seed >> 24);
  };
  for (int y = 0; y < 2048; ++y)
    for (int x = 0; x < 2048; ++x) image->SetPixel(x, y, {next(), next(), next(), 255});
  std::string error;
  const std::vector<std::uint8_t> bytes = image->EncodePng(&error);
  return std::string(bytes.begin(), bytes.end());
}

// state.range(0): 0 the drawing, 1 the noise.
void BM_FetchLargePicture(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lk-bench-download-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  platform::DataFolder::SetOverride(folder);
  lktest::LoopbackServer server;
  static const std::string drawing = LargePng();
  static const std::string noise = NoisyPng();
  const std::string& png = state.range(0) == 0 ? drawing : noise;
  server.Route("/big.png", {lktest::LoopbackServer::Reply{200, png, ""}});
  platform::HttpOptions options = tolu::ToluPromoPictures::DefaultHttpOptions();
  options.maxBodyBytes = std::max<std::size_t>(options.maxBodyBytes, png.size() + 1);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* software = target != nullptr ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (software == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  double longest = 0.0;
  double firstDraw = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    tolu::ToluPromoPictures pictures(options);
    const std::string url = server.Url("/big.png");
    platform::TexturePtr kept;  // the game keeps the picture it shows; freeing it is not the fetch's cost
    (void)pictures.Get(url);
    while (!kept) {
      if (!pictures.IsPending(url)) {
        state.SkipWithError("the picture failed");
        break;
      }
      const auto start = std::chrono::steady_clock::now();
      pictures.Update();
      if (const platform::SpritePtr sprite = pictures.Get(url)) kept = sprite->GetTexture();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, ms);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));  // the rest of a frame
    }
    if (!kept) break;
    // A fresh context each time, so the picture is uploaded as the first frame that shows it does.
    platform::RenderContext context;
    context.SetTarget(software);
    const auto start = std::chrono::steady_clock::now();
    context.BeginFrame();
    SDL_Texture* uploaded = context.Upload(*kept);
    const SDL_Color white{255, 255, 255, 255};
    context.DrawPixelQuad(uploaded, {SDL_FPoint{100, 276}, SDL_FPoint{100, 100}, SDL_FPoint{276, 100}, SDL_FPoint{276, 276}},
                          {SDL_FPoint{0, 1}, SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}}, {white, white, white, white});
    context.Flush();
    firstDraw = std::max(firstDraw, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    context.SetTarget(nullptr);
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(target);
  state.counters["longest_update_ms"] = longest;
  state.counters["first_draw_ms"] = firstDraw;
  state.counters["longest_frame_ms"] = std::max(longest, firstDraw);
  state.counters["png_bytes"] = static_cast<double>(png.size());
  platform::DataFolder::SetOverride({});
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FetchLargePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
