#include "shell/ToluServerSettings.h"

#include <cctype>
#include <memory>
#include <utility>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace tolu {
// Named, not anonymous: a unity build compiles this file together with others of the folder.
namespace server_settings_detail {

// The cast matters: std::isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.'; }

// "host[:port]" after the scheme.
bool IsAuthority(std::string_view text) {
  std::string_view host = text;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    // The bracket opens at index 0, so close < 3 means fewer than two characters inside. The
    // shortest text let through is like "[::]", with close at 3.
    if (close == std::string_view::npos || close < 3) return false;
    for (char c : text.substr(1, close - 1))
      if (std::isxdigit(static_cast<unsigned char>(c)) == 0 && c != ':' && c != '.') return false;
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    port = rest.empty() ? rest : rest.substr(1);
    if (!rest.empty() && port.empty()) return false;
  } else {
    // The split is at the first colon, so "a:b:80" yields the port "b:80", which the digit check
    // below refuses.
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
      host = text.substr(0, colon);
      port = text.substr(colon + 1);
      if (port.empty()) return false;
    }
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
      if (!IsHostChar(c)) return false;
  }
  if (port.empty()) return true;
  // Five digits keep value at 99999 or less, so the sum cannot overflow a long before the range
  // check.
  if (port.size() > 5) return false;
  long value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

}  // namespace server_settings_detail

bool ToluServerSettings::IsServerUrl(std::string_view text) {
  if (text.size() > kMaxUrlLength) return false;
  const auto sep = text.find("://");
  if (sep == std::string_view::npos) return false;
  std::string scheme(text.substr(0, sep));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return false;
  const std::string_view rest = text.substr(sep + 3);
  const auto pathStart = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, pathStart);
  if (!server_settings_detail::IsAuthority(authority)) return false;  // also refuses "user@host"
  if (pathStart == std::string_view::npos) return true;
  // Bytes above ASCII are refused whether char is signed or not: they are either negative, and so
  // below the space, or greater than '~'.
  for (char c : rest.substr(pathStart))
    if (c <= ' ' || c > '~' || c == '\\') return false;
  return true;
}

bool ToluServerSettings::IsModelName(std::string_view text) {
  if (text.empty() || text.size() > 256) return false;
  std::size_t start = 0;
  // The <= gives a trailing slash one more round: for "a/" start becomes 2, equal to the size, and
  // the empty piece found there is refused.
  while (start <= text.size()) {
    const auto end = std::min(text.find('/', start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    if (piece.empty() || piece == "." || piece == "..") return false;
    for (char c : piece)
      if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '_' && c != '.') return false;
    start = end + 1;
  }
  return true;
}

std::string ToluServerSettings::JoinUrl(std::string_view baseUrl, std::string_view modelName) {
  while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.remove_suffix(1);
  return std::string(baseUrl) + "/" + std::string(modelName);
}

bool ToluServerSettings::Validate(const ToluServerSettings& s, std::string* why) {
  if (!s.baseUrl.empty() && !IsServerUrl(s.baseUrl)) {
    if (why != nullptr) *why = "baseUrl: '" + s.baseUrl + "' is not an absolute http(s) URL";
    return false;
  }
  if (!IsModelName(s.modelName)) {
    if (why != nullptr) *why = "modelName: '" + s.modelName + "' is not a relative path such as promo.json";
    return false;
  }
  return platform::JsonCheckRange("delayRetry", s.delayRetry, 0.5F, 86'400.0F, why);
}

ToluServerSettings ToluServerSettings::Load(std::string_view path) {
  ToluServerSettings settings;
  if (const std::shared_ptr<const nlohmann::json> doc = platform::Resources::LoadJson(path)) {
    platform::JsonResult<ToluServerSettings> read = platform::FromJsonValue<ToluServerSettings>(*doc);
    if (read) {
      settings = std::move(read).Value();
    } else {
      platform::Log::Warn("{}: {}; using the built-in server settings", path, read.Error());
    }
  }
  return settings;
}

}  // namespace tolu
