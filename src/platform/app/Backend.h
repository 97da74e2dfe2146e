#pragma once
// What the app needs of the system it runs on: a window (or none), the system's notices, a place for
// input events, and the end of a frame's drawing. The game cannot tell one backend from another.

#include <string>

#include "platform/app/AppEventSink.h"
#include "platform/app/AppSettings.h"
#include "platform/app/InputQueue.h"
#include "platform/base/Math.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  Backend() = default;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Opens the window (or its stand-in) as the settings say; false with a one-line reason.
  virtual bool Open(const AppSettings& settings, std::string* error) = 0;
  // Reports every system notice since the last call to sink and queues input events on Input().
  virtual void PumpEvents(AppEventSink& sink) = 0;
  // Begins a frame's drawing: the whole drawable area cleared to the background colour.
  virtual void Clear() = 0;
  // Shows what was drawn since Clear.
  virtual void Present() = 0;
  // Whether the window still shows the frame presented last, so that a frame with nothing new in it
  // need be neither drawn nor presented. False before the first Present and whenever the window's
  // pixels may be gone (shown again, exposed, resized); backends that cannot tell say false.
  virtual bool KeepsShownFrame() const { return false; }
  // True when there is no window and no sound device; the app then steps frames as fast as it can.
  virtual bool IsHeadless() const = 0;
  // The drawable area in pixels, once open.
  virtual Vec2Int PixelSize() const = 0;
  // The display's dots per inch; 96 where the system does not say.
  virtual float Dpi() const = 0;
  // A short name for logs ("sdl", "headless").
  virtual std::string Name() const = 0;

  // The input events queued since the app last drained them.
  InputQueue& Input() { return _input; }

 private:
  InputQueue _input;
};

}  // namespace platform
