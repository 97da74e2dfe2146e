#pragma once
// The application's notices for game code: subscribe by adding a handler; keep the returned
// connection in a ScopedConnection when the listener can die before the app. Raised on the main
// thread, during the event pump at the start of a frame, once per change.

#include "platform/base/Event.h"

namespace platform {

class AppEvents {
 public:
  // The window gained (true) or lost (false) the focus; the kitchen pauses when it is lost.
  static inline Event<bool> OnFocusChanged;
  // The app went to the background or was minimized (true), or came back (false); save on true.
  static inline Event<bool> OnPause;
  // The user or the system asked the app to end; the current frame still finishes.
  static inline Event<> OnQuit;
  // A digit key (0 to 9, on the main row or the number pad) was pressed on a keyboard.
  static inline Event<int> OnDigitKey;
  // The keyboard's Escape (or a phone's back button) was pressed.
  static inline Event<> OnBackKey;
  // A full-screen overlay of the system's (an ad) opened (true) or closed
  // (false) over the game; a round pauses while one is up, as when the focus is lost.
  static inline Event<bool> OnOverlayChanged;
  // Whether such an overlay is up now (kept by whoever raises OnOverlayChanged).
  static inline bool overlayUp = false;
};

}  // namespace platform
