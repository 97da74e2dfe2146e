#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <cstdint>
#include <cstdlib>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// On X11 and Wayland desktops a display is named by the environment; without one SDL would fall
// back to drivers that cannot show a window to anybody.
bool DisplayNamed() {
#if defined(__linux__) || defined(__FreeBSD__)
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as not set.
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
#else
  return true;
#endif
}

void Fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

SdlBackend::~SdlBackend() {
  // Open installs the audio device only once it has a renderer, so a non-null renderer also tells
  // that there is audio to take down.
  if (_renderer != nullptr) AudioDevice::Install(nullptr);  // the mixer closes while SDL is up
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  if (!_videoStarted) return;
  // Balances the SDL_InitSubSystem in Open. SDL counts these starts, so another user of the same
  // subsystems keeps them running.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_WasInit(0) == 0) SDL_Quit();  // the last user of SDL also frees its globals (D-Bus, hints)
}

bool SdlBackend::Open(const AppSettings& settings, std::string* error) {
  _noDisplay = false;
  if (!DisplayNamed()) {
    _noDisplay = true;
    Fail(error, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    _noDisplay = true;
    Fail(error, std::string("cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  _videoStarted = true;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (_window == nullptr) {
    Fail(error, std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
  if (_renderer == nullptr) {
    Log::Warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (_renderer == nullptr) {
    Fail(error, std::string("cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(_renderer, &info) == 0) Log::Info(std::string("renderer: ") + info.name);
  RefreshSize();
  AudioDevice::Install(AudioDevice::OpenForWindow());
  return true;
}

void SdlBackend::RefreshSize() {
  int w = 0;
  int h = 0;
  if (_renderer == nullptr || SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) SDL_GetWindowSize(_window, &w, &h);
  _pixelSize = {w, h};
  float ddpi = 0.0F;
  const int display = SDL_GetWindowDisplayIndex(_window);
  _dpi = (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0F) ? ddpi : 96.0F;
#ifdef __EMSCRIPTEN__
  // Browsers tell no dpi, only how many device pixels make one CSS pixel (a 96 dpi unit).
  _dpi = 96.0F * static_cast<float>(emscripten_get_device_pixel_ratio());
#endif
}

void SdlBackend::PumpEvents(AppEventSink& sink) {
  if (!_videoStarted) return;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        sink.OnQuitRequested();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e, sink);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        _frameShown = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        _inBackground = true;
        sink.OnPauseChanged(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        _inBackground = false;
        sink.OnPauseChanged(_minimized);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        QueueMouseEvent(e);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        QueueTouchEvent(e);
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat == 0) HandleKey(e.key.keysym.sym, sink);
        break;
      default:
        break;
    }
  }
}

void SdlBackend::HandleKey(int key, AppEventSink& sink) {
  if (key >= SDLK_0 && key <= SDLK_9) {
    sink.OnDigitKey(static_cast<int>(key - SDLK_0));
  } else if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    sink.OnDigitKey(static_cast<int>(key - SDLK_KP_1) + 1);
  } else if (key == SDLK_KP_0) {
    sink.OnDigitKey(0);
  } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    sink.OnBackKey();
  }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& e, AppEventSink& sink) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_TAKE_FOCUS:
    case SDL_WINDOWEVENT_HIT_TEST:
      break;  // the window's pixels stay as they are
    default:
      _frameShown = false;  // shown, exposed, resized, restored...: what it showed may be gone
      break;
  }
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      sink.OnFocusChanged(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      sink.OnFocusChanged(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      _minimized = true;
      sink.OnPauseChanged(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      _minimized = false;
      sink.OnPauseChanged(_inBackground);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
      const Vec2Int before = _pixelSize;
      const float dpiBefore = _dpi;
      RefreshSize();
      if (!(before == _pixelSize) || dpiBefore != _dpi) sink.OnResized(_pixelSize.x, _pixelSize.y, _dpi);
      break;
    }
    default:
      break;
  }
}

void SdlBackend::QueueMouseEvent(const SDL_Event& e) {
  const Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
  if (which == SDL_TOUCH_MOUSEID) return;  // SDL's mouse copy of a touch: the touch itself counts
  if (e.type == SDL_MOUSEMOTION) {
    const Vec2 at = WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    const Uint32 held = e.motion.state;
    // These are separate tests, not a chain: with left and right held, one motion pushes two Move
    // events at the same point. With no button held nothing is pushed, so hovering is not
    // reported.
    if ((held & SDL_BUTTON_LMASK) != 0U) Input().Push({PointerPhase::Move, kMouseLeft, at});
    if ((held & SDL_BUTTON_RMASK) != 0U) Input().Push({PointerPhase::Move, kMouseRight, at});
    if ((held & SDL_BUTTON_MMASK) != 0U) Input().Push({PointerPhase::Move, kMouseMiddle, at});
    return;
  }
  int id = 0;
  switch (e.button.button) {
    case SDL_BUTTON_LEFT:
      id = kMouseLeft;
      break;
    case SDL_BUTTON_RIGHT:
      id = kMouseRight;
      break;
    case SDL_BUTTON_MIDDLE:
      id = kMouseMiddle;
      break;
    default:
      return;  // side buttons are no pointers
  }
  const PointerPhase phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
  Input().Push({phase, id, WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
}

void SdlBackend::QueueTouchEvent(const SDL_Event& e) {
  if (SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Finger positions are normalised over the window, y down; screen points are pixels, y up.
  const auto w = static_cast<float>(_pixelSize.x);
  const auto h = static_cast<float>(_pixelSize.y);
  const Vec2 at{e.tfinger.x * w, (1.0F - e.tfinger.y) * h};
  const std::int64_t finger = e.tfinger.fingerId;
  if (e.type == SDL_FINGERDOWN) {
    if (_oneFinger && _touchIds.Count() > 0) return;  // its motion and lift then find no id either
    Input().Push({PointerPhase::Down, _touchIds.Acquire(finger), at});
  } else if (e.type == SDL_FINGERMOTION) {
    if (auto id = _touchIds.Find(finger)) Input().Push({PointerPhase::Move, *id, at});
  } else if (auto id = _touchIds.Release(finger)) {
    Input().Push({PointerPhase::Up, *id, at});
  }
}

Vec2 SdlBackend::WindowToScreen(float x, float y) const {
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(_window, &ww, &wh);
  // High-DPI windows have more drawable pixels than window points; a mouse position names a whole
  // point, so its centre is taken.
  const float sx = ww > 0 ? static_cast<float>(_pixelSize.x) / static_cast<float>(ww) : 1.0F;
  // A window without height would divide by zero, so the scale falls back to 1, as it does for the
  // width.
  const float sy = wh > 0 ? static_cast<float>(_pixelSize.y) / static_cast<float>(wh) : 1.0F;
  // With 1280x720 points on 2560x1440 pixels both scales are 2, so the top-left point (0, 0)
  // becomes (1, 1439).
  return {(x + 0.5F) * sx, static_cast<float>(_pixelSize.y) - (y + 0.5F) * sy};
}

void SdlBackend::Clear() {
  if (_renderer == nullptr) return;
  // The draw colour is lasting renderer state that other drawing may change, so it is set again
  // before each clear.
  SDL_SetRenderDrawColor(_renderer, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
  SDL_RenderClear(_renderer);
}

void SdlBackend::Present() {
  if (_renderer == nullptr) return;
  SDL_RenderPresent(_renderer);
  _frameShown = true;
}

}  // namespace platform
