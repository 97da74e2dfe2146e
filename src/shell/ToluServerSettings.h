#pragma once
// Where the promotion document lives: the config document "config/server" (assets/config/server.json)
// or set in code. An empty baseUrl means no promotions: the server system then sends nothing. The
// command line's --promo-url replaces baseUrl for the run (the app's context does that).

#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace tolu {

struct ToluServerSettings {
  // The server's address, an absolute http(s) URL; empty: no promotions.
  std::string baseUrl;
  // The document's path under baseUrl.
  std::string modelName = "promo.json";
  // Seconds between attempts.
  float delayRetry = 30.0F;

  static constexpr std::size_t kMaxUrlLength = 2048;

  // baseUrl empty or a server URL, modelName a model name, delayRetry from 0.5 s to a day.
  static bool Validate(const ToluServerSettings& s, std::string* why);

  // The settings in the JSON resource at path (the built-in ones when it is missing, or, with a
  // logged warning, when it does not fit).
  static ToluServerSettings Load(std::string_view path = "config/server");

  // An absolute http or https URL: the scheme (any case), "://", a host of letters, digits, "-" and
  // "." (or a bracketed IPv6 address), an optional port from 1 to 65535, then an optional path of
  // printable ASCII without spaces or "\"; no user name, at most kMaxUrlLength characters.
  static bool IsServerUrl(std::string_view text);
  // A relative path of letters, digits, "-", "_", "." and "/": no leading "/", no empty or ".."
  // piece, at most 256 characters.
  static bool IsModelName(std::string_view text);
  // baseUrl and modelName joined with one "/".
  static std::string JoinUrl(std::string_view baseUrl, std::string_view modelName);
};
LK_JSON_RECORD(ToluServerSettings, baseUrl, modelName, delayRetry)

}  // namespace tolu
