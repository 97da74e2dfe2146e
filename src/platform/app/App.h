#pragma once
// The application: the scenes, the backend and the frame loop. One frame (RunFrame) is: the backend's
// notices and input are pumped, the sound device advances by dt, the queued input events are
// dispatched, the scenes update (the persistent scene first, so the engine's systems run before the
// scene's components), destroyed objects leave and a requested scene load is applied, the frame is
// drawn and presented.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/AppEventSink.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Backend.h"
#include "platform/app/FrameClock.h"
#include "platform/app/InputQueue.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/scene/SceneManager.h"

namespace platform {

class App : private AppEventSink {
 public:
  using InputDispatcher = std::function<void(const InputEvent&)>;
  using DrawHook = std::function<void()>;
  using FrameCheck = std::function<bool()>;

  // The seconds every headless frame advances by.
  static constexpr float kHeadlessDt = 1.0F / 60.0F;

  App() = default;
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The scene registry; scenes can be registered and checked before any backend is open.
  SceneManager& Scenes() { return _scenes; }

  // Opens backend with the settings and takes it; false with a one-line reason (the backend is dropped).
  bool Open(std::unique_ptr<Backend> backend, const AppSettings& settings, std::string* error);
  // Takes a backend that is already open and sets the screen from it.
  void Attach(std::unique_ptr<Backend> backend);
  Backend* GetBackend() const { return _backend.get(); }

  // Receives every input event of a frame, oldest first, before the scenes update, in place of the
  // pointer-event system (an empty dispatcher gives the events back to it).
  void SetInputDispatcher(InputDispatcher dispatcher) { _inputDispatcher = std::move(dispatcher); }
  // Delivers the frame's pointer events to the scenes' pointer handlers.
  PointerEventSystem& PointerEvents() { return _pointerEvents; }
  // Draws the frame after the scene work, on the cleared window, before it is presented; neither is
  // done while the app is paused (minimised or in the background), when nobody could see the frame.
  void SetDrawHook(DrawHook hook) { _drawHook = std::move(hook); }
  // Asked after the scene work of every frame that would be drawn, before the window is cleared:
  // whether the frame shows anything the frame before did not. While the answer is no and the backend
  // still shows the frame before (Backend::KeepsShownFrame), the window is neither cleared, drawn nor
  // presented, so a scene standing still between its animations costs no drawing. Unset: always drawn.
  void SetFrameCheck(FrameCheck check) { _frameCheck = std::move(check); }
  // Frames whose drawing and presenting were left out because nothing in them changed.
  std::uint64_t FramesKept() const { return _framesKept; }

  // Runs one frame that advances the game by dt seconds. Needs a backend.
  void RunFrame(float dt);
  // Runs frames until quit is requested or maxFrames have run, and returns how many ran. With a
  // window: real time, dt measured and clamped to 0.1 s, 60 frames per second, 0 means no limit.
  // Headless: dt is exactly 1/60 s with no sleeping; 0 frames runs nothing (a headless run needs a count).
  // In the browser the frames run from the browser's animation frames and Run never returns.
  std::uint64_t Run(std::uint64_t maxFrames);
  // Replaces the real-time clock (tests).
  void SetFrameClock(FrameClock clock) { _clock = std::move(clock); }

  // Ends the loop after the current frame, as if the user had asked.
  void RequestQuit() { OnQuitRequested(); }
  bool QuitRequested() const { return _quitRequested; }
  bool HasFocus() const { return _hasFocus; }
  bool IsPaused() const { return _paused; }
  // Frames run since the app was made.
  std::uint64_t FrameCount() const { return _frameCount; }

 private:
  void OnQuitRequested() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool paused) override;
  void OnResized(int pixelWidth, int pixelHeight, float dpi) override;
  void OnDigitKey(int digit) override;
  void OnBackKey() override;
#ifdef __EMSCRIPTEN__
  static void RunBrowserFrame(void* app);
#endif

  // Declared first so it dies last: what the scenes hold may belong to the backend's renderer.
  std::unique_ptr<Backend> _backend;
  SceneManager _scenes;
  FrameClock _clock;
  InputDispatcher _inputDispatcher;
  PointerEventSystem _pointerEvents{_scenes};
  DrawHook _drawHook;
  FrameCheck _frameCheck;
  std::uint64_t _framesKept = 0;
  std::uint64_t _frameCount = 0;
  bool _quitRequested = false;
  bool _hasFocus = true;
  bool _paused = false;
#ifdef __EMSCRIPTEN__
  std::uint64_t _webFrameLimit = 0;  // Run's maxFrames in the browser; 0: no limit
#endif
};

}  // namespace platform
