#pragma once
// The backend without a window or a sound device: a fixed screen of the size the settings ask for,
// nothing shown. Tests (and scripted runs) inject the system's notices, which reach the app at the
// next event pump exactly as a window's would. When drawing is wanted (a screenshot), EnableDrawing
// gives it SDL's software renderer on an image of the screen's size.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Backend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() = default;
  ~HeadlessBackend() override;

  bool Open(const AppSettings& settings, std::string* error) override;
  void PumpEvents(AppEventSink& sink) override;
  // With drawing on: the image cleared to kClearColor.
  void Clear() override;
  void Present() override;
  bool IsHeadless() const override { return true; }
  Vec2Int PixelSize() const override { return _size; }
  float Dpi() const override { return kDpi; }
  std::string Name() const override { return "headless"; }

  // Notices delivered, in the order injected, at the next PumpEvents.
  void InjectQuit();
  void InjectFocusChanged(bool hasFocus);
  void InjectPauseChanged(bool paused);
  void InjectResize(int pixelWidth, int pixelHeight);
  // A digit key (0 to 9), or the back key, delivered on the next pump.
  void InjectDigitKey(int digit);
  void InjectBackKey();
  // Pointer events at screen positions (pixels, origin bottom-left, y up), queued at once in the
  // order injected and delivered at the next frame; ids as InputEvent has them (kMouseLeft, touches from 0).
  void InjectPointerDown(int pointerId, float x, float y);
  void InjectPointerMove(int pointerId, float x, float y);
  void InjectPointerUp(int pointerId, float x, float y);

  // How many frames were presented since the backend was made.
  std::uint64_t FramesPresented() const { return _framesPresented; }

  // Starts SDL's video (the dummy driver) and draws from now on into an image of the screen's size
  // with SDL's software renderer; after Open. False with a one-line reason.
  bool EnableDrawing(std::string* error);
  // The software renderer, or nullptr while drawing is off. A resize replaces it with a new one of
  // the new size, made before the old one is destroyed, so its address always differs from the old.
  SDL_Renderer* Renderer() const { return _renderer; }

  static constexpr float kDpi = 96.0F;
  // The colour each frame starts from when drawing, the window's warm cream.
  static constexpr Color32 kClearColor{252, 233, 210, 255};

 private:
  // A renderer on a new image of _size; false with the reason.
  bool MakeRenderer(std::string* error);

  Vec2Int _size{1280, 720};
  std::vector<std::function<void(AppEventSink&)>> _pending;
  std::uint64_t _framesPresented = 0;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _videoStarted = false;
};

}  // namespace platform
