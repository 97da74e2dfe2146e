#include "platform/app/App.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/app/AppEvents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"

namespace platform {

App::~App() = default;

bool App::Open(std::unique_ptr<Backend> backend, const AppSettings& settings, std::string* error) {
  if (!backend) {
    if (error != nullptr) *error = "no backend";
    return false;
  }
  // Opened before it is attached, so a failure leaves a backend already held, and the screen size,
  // untouched.
  if (!backend->Open(settings, error)) return false;
  Attach(std::move(backend));
  return true;
}

void App::Attach(std::unique_ptr<Backend> backend) {
  _backend = std::move(backend);
  if (!_backend) return;
  const Vec2Int size = _backend->PixelSize();
  Screen::Set(size.x, size.y, _backend->Dpi());
  Log::Info("backend {}: {}x{} pixels", _backend->Name(), Screen::Width(), Screen::Height());
}

void App::RunFrame(float dt) {
  if (!_backend) {
    Log::Error("App::RunFrame without a backend");
    return;
  }
  _backend->PumpEvents(*this);
  AudioDevice::Current().Update(dt);  // sounds that ended by now read as ended to input and scenes
  const std::vector<InputEvent> events = _backend->Input().Drain();
  if (_inputDispatcher) {
    for (const InputEvent& e : events) _inputDispatcher(e);
  } else {
    _pointerEvents.AdvanceTime(dt);
    for (const InputEvent& e : events) _pointerEvents.Dispatch(e);
  }
  _scenes.Update(dt);
  _scenes.EndFrame();
  if (!_paused) {  // minimised or in the background: nobody sees a frame, none is drawn
    // The check runs every frame (it may prepare the frame's drawing), and first.
    const bool changed = !_frameCheck || _frameCheck();
    if (changed || !_backend->KeepsShownFrame()) {
      _backend->Clear();
      if (_drawHook) _drawHook();
      _backend->Present();
    } else {
      ++_framesKept;
    }
  }
  ++_frameCount;
}

std::uint64_t App::Run(std::uint64_t maxFrames) {
  if (!_backend) {
    Log::Error("App::Run without a backend");
    return 0;
  }
  std::uint64_t frames = 0;
  if (_backend->IsHeadless()) {
    if (maxFrames == 0) {
      Log::Error("a headless run needs a frame count");
      return 0;
    }
    while (!_quitRequested && frames < maxFrames) {
      RunFrame(kHeadlessDt);
      ++frames;
    }
    return frames;
  }
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: one frame per animation frame, paced by the display (and stopped
  // while the tab is hidden). This call does not return; the stack of its callers stays in place,
  // so what main made lives on for the frames.
  _webFrameLimit = maxFrames;
  _clock.Start();
  emscripten_set_main_loop_arg(&App::RunBrowserFrame, this, 0, 1);
  return frames;
#else
  _clock.Start();
  while (!_quitRequested) {
    RunFrame(_clock.Tick());
    ++frames;
    if (_quitRequested || (maxFrames != 0 && frames >= maxFrames)) break;
    _clock.WaitForNextFrame();
  }
  return frames;
#endif
}

#ifdef __EMSCRIPTEN__
void App::RunBrowserFrame(void* app) {
  auto* self = static_cast<App*>(app);
  self->RunFrame(self->_clock.Tick());
  if (self->_quitRequested || (self->_webFrameLimit != 0 && self->_frameCount >= self->_webFrameLimit))
    emscripten_cancel_main_loop();
}
#endif

void App::OnQuitRequested() {
  if (_quitRequested) return;
  // Set before the handlers run, so a RequestQuit from one of them returns at once and does not
  // raise OnQuit again.
  _quitRequested = true;
  AppEvents::OnQuit.Invoke();
}

void App::OnFocusChanged(bool hasFocus) {
  if (_hasFocus == hasFocus) return;
  _hasFocus = hasFocus;
  AppEvents::OnFocusChanged.Invoke(hasFocus);
}

void App::OnPauseChanged(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  AppEvents::OnPause.Invoke(paused);
}

void App::OnDigitKey(int digit) {
  if (digit >= 0 && digit <= 9) AppEvents::OnDigitKey.Invoke(digit);
}

void App::OnBackKey() { AppEvents::OnBackKey.Invoke(); }

void App::OnResized(int pixelWidth, int pixelHeight, float dpi) {
  Screen::Set(pixelWidth, pixelHeight, dpi);
  Log::Info("screen {}x{} pixels", Screen::Width(), Screen::Height());
}

}  // namespace platform
