#pragma once
// The studio's two fixed links, one per platform family: the game's own store page (rate us) and
// the developer's page of more games (a web page of its games for web builds). They are settings,
// not code: read once, on first use, from the links document LinksResource ("rateUs" and
// "moreGames", each with "ios", "google" and "web"). A missing or unreadable document, or a value
// that is no link the platform's link opener would open, leaves that link empty (with a log line),
// and an empty link is never opened.

#include <string_view>

#include "shell/ToluPlatformDependentString.h"

namespace tolu {

class ToluConstants {
 public:
  // assets/config/links.json; the more-games icon's promoted apps are listed there too.
  static constexpr std::string_view LinksResource = "config/links";

  static const ToluPlatformDependentString& RateUsUrl();
  static const ToluPlatformDependentString& MoreGamesUrl();

  // Forgets the links read: the next use reads the document again (after the resource folder
  // changed, in tests). Links taken by reference before then are gone.
  static void Reload();
};

}  // namespace tolu
