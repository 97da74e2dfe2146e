#pragma once
// Asking the platform to open a link in its browser or app store. Links are outside input (they come
// from configuration and, later, from downloaded documents), so only web pages (http, https) and
// store pages (market, itms-apps, itms-appss) are handed on, and only when every character is one a
// link may carry unescaped; everything else is refused with a log line. Accepted links go to
// SDL_OpenURL, which hands the link to the system's opener as one argument, never as a command
// line for a shell to parse; in the browser, to a new tab opened with noopener.
//
// Where there is no display to show a page on (the headless backend, SDL's dummy or offscreen video
// driver as in tests), accepted links are recorded instead of opened, and Recorded() lists them.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkOpener {
 public:
  // Longer links are not ours: store and web pages are far shorter.
  static constexpr std::size_t MaxLength = 2048;

  // Opens url, or records it when no display can show it. False (and a log line) when the link is
  // refused or the system could not open it.
  static bool Open(std::string_view url);
  // Why Open would refuse url; empty when it would hand it on.
  static std::string RefusalReason(std::string_view url);
  static bool IsAllowed(std::string_view url) { return RefusalReason(url).empty(); }

  // Whether accepted links are recorded rather than opened: forced on or off by SetRecording, else
  // on for a headless run or a dummy or offscreen video driver (SDL_VIDEODRIVER).
  static bool IsRecording();
  // Forces recording on (true) or off (false); Reset() returns to the automatic choice.
  static void SetRecording(bool recording);
  // Drops the forced choice and the recorded links.
  static void Reset();
  // The accepted links recorded so far, oldest first.
  static const std::vector<std::string>& Recorded();
};

}  // namespace platform
