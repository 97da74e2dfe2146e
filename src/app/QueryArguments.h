#pragma once
// The web page's query ("?seed=3&autoplay=1&rounds=1&lang=fr") as the command-line arguments the
// game takes, so the bot and the tests drive the browser build the same way as the desktop one.
// Only the choices that make sense in a browser are taken (seed, autoplay, rounds, lang, scene,
// cuisine, mistakes, frames, verbose, and promo-url for a promotion server on this device only);
// values are passed on as given, and the command line's own checks judge them. Anything else in the
// query is refused with one line that names it.

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct QueryArguments {
  std::vector<std::string> arguments;  // without the program name
  std::string error;                   // why the query was refused; empty when it was taken

  // The arguments for query, with or without its leading '?'.
  static QueryArguments FromQuery(std::string_view query);
};

}  // namespace app
