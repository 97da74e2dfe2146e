#pragma once
// The identity of the running platform, fixed at compile time (the app marks a --headless run as
// Headless), and opening outside links in the platform's browser or app store. Links are outside
// input: only web and store schemes are handed to the system.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGL, Headless };

class PlatformInfo {
 public:
  using UrlOpener = std::function<bool(const std::string& url)>;

  // The platform the game runs on: the build's target unless the app set another.
  static RuntimePlatform Current();
  // Overrides the build's target (the app sets Headless for a run without window or sound).
  static void SetCurrent(RuntimePlatform platform);
  // Back to the build's target.
  static void ResetCurrent();

  // Phones and tablets (Android, iPhone).
  static bool IsMobile();
  // A web-browser build.
  static bool IsWeb();
  // The identifier of the current platform ("LinuxPlayer", "Android", ...).
  static std::string_view Name();
  static std::string_view Name(RuntimePlatform platform);

  // Opens an http, https, market or itms link with the system; false (and logged) when the link is
  // refused or the system cannot open it. A headless run opens nothing and accepts every valid link.
  static bool OpenUrl(std::string_view url);
  // Whether OpenUrl would accept the link: a known scheme, "://", then printable characters only.
  static bool IsAllowedUrl(std::string_view url);
  // Replaces what opens accepted links (tests, the headless backend); an empty function restores
  // the system's opener.
  static void SetUrlOpener(UrlOpener opener);
};

}  // namespace platform
