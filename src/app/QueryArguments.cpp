#include "app/QueryArguments.h"

#include <algorithm>
#include <array>
#include <optional>

namespace app {
namespace {

// Keys that take a value, and keys that are switches ("1", "true" or empty: on; "0", "false": off).
constexpr std::array<std::string_view, 7> kValueKeys = {"seed", "rounds", "lang", "scene", "cuisine", "mistakes", "frames"};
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
