// The frame cost of fetching a promotion picture: a 4096 x 4096 PNG (the largest the limits accept)
// served on the loopback, downloaded, decoded and cached while the caller updates once a frame. The
// counter longest_update_ms is the longest single Update, which is what a frame would wait; the
// decoding and the cache write run on a worker and must not show in it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/net/LoopbackServer.h"
#include "platform/render/Texture.h"
#include "platform/storage/DataFolder.h"
#include "shell/ImageDownloader.h"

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

void BM_FetchLargePicture(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lk-bench-download-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  platform::DataFolder::SetOverride(folder);
  lktest::LoopbackServer server;
  static const std::string png = LargePng();
  server.Route("/big.png", {lktest::LoopbackServer::Reply{200, png, ""}});
  platform::HttpOptions options;
  options.maxBodyBytes = std::max<std::size_t>(options.maxBodyBytes, png.size() + 1);
  double longest = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    tolu::ImageDownloader downloader(options);
    bool done = false;
    platform::TexturePtr kept;  // the game keeps the picture it shows; freeing it is not the fetch's cost
    downloader.Download(server.Url("/big.png"), "big.png", [&](const auto& r) {
      done = !r.IsError;
      kept = r.Data;
    });
    while (!done) {
      const auto start = std::chrono::steady_clock::now();
      downloader.Update();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, ms);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));  // the rest of a frame
    }
  }
  state.counters["longest_update_ms"] = longest;
  state.counters["png_bytes"] = static_cast<double>(png.size());
  platform::DataFolder::SetOverride({});
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FetchLargePicture)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
