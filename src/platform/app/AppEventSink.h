#pragma once
// Where a backend reports what happened to the application since the last frame. The backend reports
// what the system said; the receiver drops repeats (a second "focus lost" while already unfocused).

namespace platform {

class AppEventSink {
 public:
  virtual ~AppEventSink() = default;
  // The user or the system asked the app to end (window closed, SIGTERM, ...).
  virtual void OnQuitRequested() = 0;
  // The window gained or lost the keyboard focus.
  virtual void OnFocusChanged(bool hasFocus) = 0;
  // The app went to the background or was minimized (true), or came back (false).
  virtual void OnPauseChanged(bool paused) = 0;
  // The drawable area changed: its new size in pixels and the display's dots per inch.
  virtual void OnResized(int pixelWidth, int pixelHeight, float dpi) = 0;
  // A key the game answers was pressed: a digit 0 to 9, or the back key (Escape).
  virtual void OnDigitKey(int digit) = 0;
  virtual void OnBackKey() = 0;
};

}  // namespace platform
