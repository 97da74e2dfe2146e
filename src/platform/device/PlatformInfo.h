#pragma once
// The identity of the running platform, fixed at compile time (the app marks a --headless run as
// Headless). Outside links are opened by LinkOpener.

#include <string_view>

namespace platform {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGL, Headless };

class PlatformInfo {
 public:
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
};

}  // namespace platform
