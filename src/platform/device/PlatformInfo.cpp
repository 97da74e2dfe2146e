#include "platform/device/PlatformInfo.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "platform/base/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {
namespace {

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

// Longer links are not ours: store and web pages are far shorter.
constexpr std::size_t kMaxUrlLength = 2048;

std::optional<RuntimePlatform>& Override() {
  static std::optional<RuntimePlatform> current;
  return current;
}

PlatformInfo::UrlOpener& Opener() {
  static PlatformInfo::UrlOpener opener;
  return opener;
}

// The link as it may be shown in a log line: control characters replaced, long ones cut.
std::string Printable(std::string_view url) {
  std::string out(url.substr(0, 200));
  for (char& c : out)
    if (std::iscntrl(static_cast<unsigned char>(c)) != 0) c = '?';
  if (url.size() > 200) out += "...";
  return out;
}

// Why the link is refused, or empty when it is acceptable.
std::string_view RefusalReason(std::string_view url) {
  static constexpr std::array<std::string_view, 6> kSchemes = {"http", "https", "market", "itms", "itms-apps",
                                                               "itms-appss"};
  if (url.empty()) return "the link is empty";
  if (url.size() > kMaxUrlLength) return "the link is too long";
  const std::size_t sep = url.find("://");
  if (sep == std::string_view::npos) return "the link has no scheme";
  std::string scheme(url.substr(0, sep));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end())
    return "only http, https, market and itms links are opened";
  if (sep + 3 == url.size()) return "the link names no address";
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return "the link contains spaces or control characters";
  }
  return {};
}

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
  return "Unknown";
}

bool PlatformInfo::IsAllowedUrl(std::string_view url) { return RefusalReason(url).empty(); }

bool PlatformInfo::OpenUrl(std::string_view url) {
  if (std::string_view reason = RefusalReason(url); !reason.empty()) {
    Log::Warn("Refused to open link \"" + Printable(url) + "\": " + std::string(reason));
    return false;
  }
  const std::string link(url);
  if (const UrlOpener& opener = Opener()) {
    if (opener(link)) return true;
    Log::Error("Could not open link " + link);
    return false;
  }
  if (Current() == RuntimePlatform::Headless) {
    Log::Info("Headless run: not opening link " + link);
    return true;
  }
  if (SDL_OpenURL(link.c_str()) != 0) {
    Log::Error("Could not open link " + link + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void PlatformInfo::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

}  // namespace platform
