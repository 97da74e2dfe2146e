#include "platform/headless/HeadlessBackend.h"

#include <cstdlib>

namespace platform {
namespace {
void SetEnv(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}
}  // namespace

bool HeadlessBackend::Open(const AppSettings& settings, std::string* error) {
  if (settings.width <= 0 || settings.height <= 0) {
    if (error != nullptr)
      *error = "bad screen size " + std::to_string(settings.width) + "x" + std::to_string(settings.height);
    return false;
  }
  // Whatever starts SDL later in this process (sound, image saving) must never reach a real
  // display or sound card.
  SetEnv("SDL_VIDEODRIVER", "dummy");
  SetEnv("SDL_AUDIODRIVER", "dummy");
  _size = {settings.width, settings.height};
  return true;
}

void HeadlessBackend::PumpEvents(AppEventSink& sink) {
  std::vector<std::function<void(AppEventSink&)>> pending;
  pending.swap(_pending);  // a notice's handler may inject the next one; it waits for the next pump
  for (const auto& deliver : pending) deliver(sink);
}

void HeadlessBackend::InjectQuit() {
  _pending.emplace_back([](AppEventSink& sink) { sink.OnQuitRequested(); });
}

void HeadlessBackend::InjectFocusChanged(bool hasFocus) {
  _pending.emplace_back([hasFocus](AppEventSink& sink) { sink.OnFocusChanged(hasFocus); });
}

void HeadlessBackend::InjectPauseChanged(bool paused) {
  _pending.emplace_back([paused](AppEventSink& sink) { sink.OnPauseChanged(paused); });
}

void HeadlessBackend::InjectResize(int pixelWidth, int pixelHeight) {
  _pending.emplace_back([this, pixelWidth, pixelHeight](AppEventSink& sink) {
    _size = {pixelWidth, pixelHeight};
    sink.OnResized(pixelWidth, pixelHeight, kDpi);
  });
}

}  // namespace platform
