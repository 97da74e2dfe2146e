#include "platform/headless/HeadlessBackend.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"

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

HeadlessBackend::~HeadlessBackend() {
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_surface != nullptr) SDL_FreeSurface(_surface);
  if (!_videoStarted) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

bool HeadlessBackend::EnableDrawing(std::string* error) {
  if (_renderer != nullptr) return true;
  if (!_videoStarted) {
    SetEnv("SDL_VIDEODRIVER", "dummy");  // Open sets it too; drawing never reaches a real display
    // SDL would turn Ctrl-C and SIGTERM into a quit event, which no headless loop reads: keep their
    // default, ending the process, so a long headless run can always be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error != nullptr) *error = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    _videoStarted = true;
  }
  return MakeRenderer(error);
}

bool HeadlessBackend::MakeRenderer(std::string* error) {
  // ARGB8888: SDL's software blits with a colour or alpha modulation run about twice as fast into it
  // as into RGBA; screenshots are read back as RGBA whatever the image's own layout.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    if (error != nullptr) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    if (surface != nullptr) SDL_FreeSurface(surface);
    return false;
  }
  SDL_SetRenderDrawColor(renderer, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
  SDL_RenderClear(renderer);
  // The new one exists before the old one goes, so the two never share an address.
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_surface != nullptr) SDL_FreeSurface(_surface);
  _renderer = renderer;
  _surface = surface;
  return true;
}

void HeadlessBackend::Clear() {
  if (_renderer == nullptr) return;
  SDL_SetRenderDrawColor(_renderer, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
  SDL_RenderClear(_renderer);
}

void HeadlessBackend::Present() {
  if (_renderer != nullptr) SDL_RenderFlush(_renderer);
  ++_framesPresented;
}

bool HeadlessBackend::Open(const AppSettings& settings, std::string* error) {
  if (settings.width <= 0 || settings.height <= 0) {
    if (error != nullptr) *error = fmt::format("bad screen size {}x{}", settings.width, settings.height);
    return false;
  }
  // Whatever starts SDL later in this process (sound, image saving) must never reach a real
  // display or sound card.
  SetEnv("SDL_VIDEODRIVER", "dummy");
  SetEnv("SDL_AUDIODRIVER", "dummy");
  _size = {settings.width, settings.height};
  AudioDevice::Install(nullptr);  // silent: every run starts with no sound playing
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

void HeadlessBackend::InjectDigitKey(int digit) {
  _pending.emplace_back([digit](AppEventSink& sink) { sink.OnDigitKey(digit); });
}

void HeadlessBackend::InjectBackKey() {
  _pending.emplace_back([](AppEventSink& sink) { sink.OnBackKey(); });
}

void HeadlessBackend::InjectPauseChanged(bool paused) {
  _pending.emplace_back([paused](AppEventSink& sink) { sink.OnPauseChanged(paused); });
}

void HeadlessBackend::InjectResize(int pixelWidth, int pixelHeight) {
  _pending.emplace_back([this, pixelWidth, pixelHeight](AppEventSink& sink) {
    _size = {pixelWidth, pixelHeight};
    if (_renderer != nullptr) {
      std::string error;
      if (!MakeRenderer(&error)) Log::Error(error);
    }
    sink.OnResized(pixelWidth, pixelHeight, kDpi);
  });
}

void HeadlessBackend::InjectPointerDown(int pointerId, float x, float y) {
  Input().Push({PointerPhase::Down, pointerId, {x, y}});
}

void HeadlessBackend::InjectPointerMove(int pointerId, float x, float y) {
  Input().Push({PointerPhase::Move, pointerId, {x, y}});
}

void HeadlessBackend::InjectPointerUp(int pointerId, float x, float y) {
  Input().Push({PointerPhase::Up, pointerId, {x, y}});
}

}  // namespace platform
