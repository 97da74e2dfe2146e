#pragma once
// The backend without a window or a sound device: a fixed screen of the size the settings ask for,
// nothing shown. Tests (and scripted runs) inject the system's notices, which reach the app at the
// next event pump exactly as a window's would.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Backend.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  bool Open(const AppSettings& settings, std::string* error) override;
  void PumpEvents(AppEventSink& sink) override;
  void Clear() override {}
  void Present() override { ++_framesPresented; }
  bool IsHeadless() const override { return true; }
  Vec2Int PixelSize() const override { return _size; }
  float Dpi() const override { return kDpi; }
  std::string Name() const override { return "headless"; }

  // Notices delivered, in the order injected, at the next PumpEvents.
  void InjectQuit();
  void InjectFocusChanged(bool hasFocus);
  void InjectPauseChanged(bool paused);
  void InjectResize(int pixelWidth, int pixelHeight);

  // How many frames were presented since the backend was made.
  std::uint64_t FramesPresented() const { return _framesPresented; }

  static constexpr float kDpi = 96.0F;

 private:
  Vec2Int _size{1280, 720};
  std::vector<std::function<void(AppEventSink&)>> _pending;
  std::uint64_t _framesPresented = 0;
};

}  // namespace platform
