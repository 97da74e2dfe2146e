#include "platform/os/LinkOpener.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__
// A new browser tab on url, without a way back into this page (noopener) or its address (noreferrer).
EM_JS(void, OpenBrowserTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/device/PlatformInfo.h"

namespace platform {
namespace {

// A headless run taps the same few links again and again; the oldest recorded ones make way.
constexpr std::size_t kMaxRecordedLinks = 100;

struct LinkOpenerState {
  std::optional<bool> forced;
  std::vector<std::string> recorded;
};

LinkOpenerState& LinkOpenerStateOf() { return Services::Current().Get<LinkOpenerState>(); }

std::string LinkLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Characters a link may carry unescaped (RFC 3986: unreserved, reserved and the percent sign).
// Quotes, backquotes, backslashes, angle brackets, braces, pipes, carets, spaces and control
// characters are not among them.
bool IsLinkChar(unsigned char c) {
  if (std::isalnum(c) != 0) return true;
  static constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=%";
  return kOthers.find(static_cast<char>(c)) != std::string_view::npos;
}

// The link as it may be shown in a log line: other characters replaced, long ones cut.
std::string PrintableLink(std::string_view url) {
  std::string out(url.substr(0, 200));
  for (char& c : out)
    if (!IsLinkChar(static_cast<unsigned char>(c)) && c != ' ') c = '?';
  if (url.size() > 200) out += "...";
  return out;
}

bool VideoHasNoDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr) return false;
  const std::string name = LinkLower(driver);
  return name == "dummy" || name == "offscreen";
}

}  // namespace

std::string LinkOpener::RefusalReason(std::string_view url) {
  static constexpr std::array<std::string_view, 5> kSchemes = {"http", "https", "market", "itms-apps", "itms-appss"};
  if (url.empty()) return "the link is empty";
  if (url.size() > MaxLength) return "the link is too long";
  const std::size_t sep = url.find("://");
  if (sep == std::string_view::npos) return "the link has no scheme";
  if (std::find(kSchemes.begin(), kSchemes.end(), LinkLower(url.substr(0, sep))) == kSchemes.end())
    return "only http, https and app store links are opened";
  for (std::size_t i = 0; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!IsLinkChar(c)) return "the link contains a character links do not carry";
    if (c == '%' && (i + 2 >= url.size() || std::isxdigit(static_cast<unsigned char>(url[i + 1])) == 0 ||
                     std::isxdigit(static_cast<unsigned char>(url[i + 2])) == 0))
      return "the link has a broken percent escape";
  }
  // The address: a host (or the store's page name) right after "://".
  if (sep + 3 == url.size() || std::isalnum(static_cast<unsigned char>(url[sep + 3])) == 0)
    return "the link names no address";
  return {};
}

bool LinkOpener::Open(std::string_view url) {
  if (const std::string reason = RefusalReason(url); !reason.empty()) {
    Log::Warn("Refused to open link \"{}\": {}", PrintableLink(url), reason);
    return false;
  }
  const std::string link(url);
  if (IsRecording()) {
    std::vector<std::string>& recorded = LinkOpenerStateOf().recorded;
    if (recorded.size() >= kMaxRecordedLinks) recorded.erase(recorded.begin());
    recorded.push_back(link);
    Log::Info("No display: recorded the link {} instead of opening it", link);
    return true;
  }
#ifdef __EMSCRIPTEN__
  // A new tab that cannot reach back into the game's page (noopener) and is not told where it came
  // from (noreferrer). A blocked pop-up cannot be told apart from an opened one with noopener.
  OpenBrowserTab(link.c_str());
#else
  if (SDL_OpenURL(link.c_str()) != 0) {
    Log::Error("Could not open link {}: {}", link, SDL_GetError());
    return false;
  }
#endif
  return true;
}

bool LinkOpener::IsRecording() {
  if (const std::optional<bool>& forced = LinkOpenerStateOf().forced) return *forced;
  return PlatformInfo::Current() == RuntimePlatform::Headless || VideoHasNoDisplay();
}

void LinkOpener::SetRecording(bool recording) { LinkOpenerStateOf().forced = recording; }

void LinkOpener::Reset() { LinkOpenerStateOf() = LinkOpenerState{}; }

const std::vector<std::string>& LinkOpener::Recorded() { return LinkOpenerStateOf().recorded; }

}  // namespace platform
