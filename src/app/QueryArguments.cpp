#include "app/QueryArguments.h"

#include <algorithm>
#include <array>
#include <optional>

namespace app {
namespace {

// Keys that take a value, and keys that are switches ("1", "true" or empty: on; "0", "false": off).
constexpr std::array<std::string_view, 8> kValueKeys = {"seed",     "rounds", "lang",     "scene",
                                                        "cuisine", "mistakes", "frames", "promo-url"};
constexpr std::array<std::string_view, 2> kSwitchKeys = {"autoplay", "verbose"};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A query part with its %XX escapes and '+' (a space) decoded; none when an escape is broken.
std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

// Whether url names a server on this device: http(s) to 127.0.0.1, localhost or [::1], with no user
// part (in "http://127.0.0.1@elsewhere/" the host is elsewhere). Anyone can put a query on a link to
// the game, so the page takes a promotion server only from there (tests, a developer's own server);
// the shipped server comes from the built configuration.
bool IsOnThisDevice(std::string_view url) {
  std::string_view rest;
  for (std::string_view scheme : {"http://", "https://"})
    if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  const std::size_t hostEnd = authority.front() == '[' ? authority.find(']') + 1 : authority.find(':');
  const std::string_view host = authority.substr(0, hostEnd);
  const std::string_view after = hostEnd == std::string_view::npos ? std::string_view() : authority.substr(hostEnd);
  if (!after.empty() && after.front() != ':') return false;
  std::string lower(host);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == "127.0.0.1" || lower == "localhost" || lower == "[::1]";
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string KnownKeys() {
  std::string list;
  for (std::string_view key : kValueKeys) list += (list.empty() ? "" : ", ") + std::string(key);
  for (std::string_view key : kSwitchKeys) list += ", " + std::string(key);
  return list;
}

}  // namespace

QueryArguments QueryArguments::FromQuery(std::string_view query) {
  QueryArguments result;
  auto refuse = [&result](std::string why) {
    result.arguments.clear();
    result.error = "the page's query " + std::move(why);
    return result;
  };
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> seen;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    const std::optional<std::string> key = Decode(part.substr(0, eq));
    const std::optional<std::string> value =
        eq == std::string_view::npos ? std::optional<std::string>("") : Decode(part.substr(eq + 1));
    if (!key || !value) return refuse("has a broken percent escape in '" + std::string(part) + "'");
    if (std::find(seen.begin(), seen.end(), *key) != seen.end()) return refuse("names '" + *key + "' twice");
    seen.push_back(*key);
    if (Contains(kValueKeys, *key)) {
      if (*key == "promo-url" && !IsOnThisDevice(*value))
        return refuse("gives 'promo-url' the address '" + *value +
                      "', which is not on this device (the page takes only http(s) to 127.0.0.1, localhost or [::1])");
      result.arguments.push_back("--" + *key);
      result.arguments.push_back(*value);
    } else if (Contains(kSwitchKeys, *key)) {
      if (*value == "1" || *value == "true" || value->empty()) {
        result.arguments.push_back("--" + *key);
      } else if (*value != "0" && *value != "false") {
        return refuse("gives '" + *key + "' the value '" + *value + "' (use 1 or 0)");
      }
    } else {
      return refuse("names '" + *key + "', which the web game does not take (known: " + KnownKeys() + ")");
    }
  }
  return result;
}

}  // namespace app
