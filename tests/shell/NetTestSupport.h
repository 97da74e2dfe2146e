#pragma once
// Helpers of the download tests: tight HTTP limits, a frame loop that polls, and a data folder of its
// own per test (the loopback server and a port that refuses connections are in LoopbackServer.h).

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/storage/DataFolder.h"

namespace lktest {

// Limits under which every failure shows within about a second.
inline platform::HttpOptions TightOptions() {
  platform::HttpOptions options;
  options.connectTimeoutMs = 1000;
  options.totalTimeoutMs = 1000;
  options.maxBodyBytes = 64 * 1024;
  options.maxRedirects = 3;
  return options;
}

// Calls update like a frame loop (a short sleep between frames) until done() or 5 s of real time;
// returns the number of updates made.
inline int UpdateUntil(const std::function<void()>& update, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int updates = 0;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    update();
    ++updates;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return updates;
}

// A fresh data folder <root>/a/b/data for one test, removed with everything under root afterwards.
class TempDataFolder {
 public:
  TempDataFolder() {
    static std::atomic<int> counter{0};
    _root = std::filesystem::temp_directory_path() /
            ("lk-net-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(Path());
    platform::DataFolder::SetOverride(Path());
  }
  ~TempDataFolder() {
    platform::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path Path() const { return _root / "a" / "b" / "data"; }

 private:
  std::filesystem::path _root;
};

}  // namespace lktest
