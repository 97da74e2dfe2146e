#pragma once
// The desktop backend on SDL2: a resizable high-DPI window, SDL's GPU renderer with linear filtering
// (the software renderer when no accelerated one can be made), and the system's notices: quit,
// focus, minimize and background, size and display changes.

#include <string>

#include "platform/app/Backend.h"
#include "platform/input/TouchIdMap.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;

  // Fails without a crash when there is no display: see NoDisplay.
  bool Open(const AppSettings& settings, std::string* error) override;
  void PumpEvents(AppEventSink& sink) override;
  void Clear() override;
  void Present() override;
  // Until the window is shown again, exposed, resized or restored, or the renderer loses its targets.
  bool KeepsShownFrame() const override { return _frameShown; }
  bool IsHeadless() const override { return false; }
  Vec2Int PixelSize() const override { return _pixelSize; }
  float Dpi() const override { return _dpi; }
  std::string Name() const override { return "sdl"; }

  // True after an Open that failed because no display could be reached (no DISPLAY or
  // WAYLAND_DISPLAY on Linux, or SDL's video start-up failed); the app then runs headless.
  bool NoDisplay() const { return _noDisplay; }

  // For the renderer: the window and SDL's renderer, or nullptr before Open.
  SDL_Window* Window() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer; }

  // The colour the window is cleared to before each frame is drawn (a warm cream).
  static constexpr Color32 kClearColor{252, 233, 210, 255};

 protected:
  // One finger plays, as on a phone: while a finger is down, other fingers are ignored until it
  // lifts. Off by default (the desktop takes every finger).
  void SetOneFinger(bool oneFinger) { _oneFinger = oneFinger; }

 private:
  void HandleWindowEvent(const SDL_Event& e, AppEventSink& sink);
  // A digit (main row or number pad) or the back key; other keys are not the game's.
  void HandleKey(int key, AppEventSink& sink);
  void RefreshSize();
  // Mouse button and motion events become pointer events on Input(): the left, right and middle
  // buttons are the pointers kMouseLeft, kMouseRight and kMouseMiddle, and a motion moves every
  // pointer whose button is held. SDL's mouse copies of touches are dropped, as the touches
  // themselves are queued.
  void QueueMouseEvent(const SDL_Event& e);
  // Touch-screen fingers become pointer events with small ids (TouchIdMap); touch pads, which
  // also move the mouse, are left to the mouse.
  void QueueTouchEvent(const SDL_Event& e);
  // A window position (SDL's points, origin top-left) as a screen point in drawable pixels.
  Vec2 WindowToScreen(float x, float y) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  Vec2Int _pixelSize{1280, 720};
  float _dpi = 96.0F;
  bool _videoStarted = false;
  bool _noDisplay = false;
  bool _minimized = false;
  bool _inBackground = false;
  bool _frameShown = false;  // the window shows the frame presented last
  TouchIdMap _touchIds;
  bool _oneFinger = false;
};

}  // namespace platform
