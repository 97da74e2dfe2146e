#include "platform/device/PlatformInfo.h"

#include <optional>

#include "platform/base/Services.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {
namespace {

// Order matters: __APPLE__ is defined for phones and desktops alike, so the phone test comes
// first; swapped, an iPhone build would count as OSXPlayer.
constexpr RuntimePlatform kBuildTarget =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    RuntimePlatform::OSXPlayer;
#elif defined(__EMSCRIPTEN__)
    RuntimePlatform::WebGL;
#elif defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#else
    RuntimePlatform::LinuxPlayer;
#endif

struct PlatformInfoState {
  std::optional<RuntimePlatform> current;  // none: the build target
};
std::optional<RuntimePlatform>& Override() { return Services::Current().Get<PlatformInfoState>().current; }


}  // namespace

RuntimePlatform PlatformInfo::Current() { return Override().value_or(kBuildTarget); }
void PlatformInfo::SetCurrent(RuntimePlatform platform) { Override() = platform; }
void PlatformInfo::ResetCurrent() { Override().reset(); }

bool PlatformInfo::IsMobile() {
  const RuntimePlatform p = Current();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool PlatformInfo::IsWeb() { return Current() == RuntimePlatform::WebGL; }

std::string_view PlatformInfo::Name() { return Name(Current()); }

std::string_view PlatformInfo::Name(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::WebGL: return "WebGL";
    case RuntimePlatform::Headless: return "Headless";
  }
  // Reached only by a value outside the enum, such as a cast integer; each named platform returns
  // above.
  return "Unknown";
}


}  // namespace platform
