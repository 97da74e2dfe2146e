#include "app/QueryArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Args = std::vector<std::string>;

TEST(QueryArgumentsTest, TakesTheBrowserChoicesAsCommandLineArguments) {
  const struct {
    const char* query;
    Args expected;
  } cases[] = {
      {"", {}},
      {"?", {}},
      {"?seed=3&autoplay=1&rounds=1&lang=fr", {"--seed", "3", "--autoplay", "--rounds", "1", "--lang", "fr"}},
      {"seed=3", {"--seed", "3"}},  // without the '?'
      {"?autoplay&verbose=true", {"--autoplay", "--verbose"}},
      {"?autoplay=0&verbose=false", {}},
      {"?scene=Game&cuisine=american&mistakes=0.25&frames=10",
       {"--scene", "Game", "--cuisine", "american", "--mistakes", "0.25", "--frames", "10"}},
      {"?scene=Char%42uilder&&lang=f%72", {"--scene", "CharBuilder", "--lang", "fr"}},
      // Values go on as given: the command line's own checks judge them.
      {"?seed=-1&lang=a+b", {"--seed", "-1", "--lang", "a b"}},
      {"?seed=", {"--seed", ""}},
      // A promotion server on this device only.
      {"?promo-url=http%3A%2F%2F127.0.0.1%3A8000%2Fpromo", {"--promo-url", "http://127.0.0.1:8000/promo"}},
      {"?promo-url=https://LOCALHOST", {"--promo-url", "https://LOCALHOST"}},
      {"?promo-url=http://[::1]:9/", {"--promo-url", "http://[::1]:9/"}},
  };
  for (const auto& c : cases) {
    const QueryArguments result = QueryArguments::FromQuery(c.query);
    EXPECT_EQ(result.error, "") << c.query;
    EXPECT_EQ(result.arguments, c.expected) << c.query;
  }
}

TEST(QueryArgumentsTest, RefusesWhatTheWebGameDoesNotTakeAndSaysWhat) {
  const struct {
    const char* query;
    const char* named;  // a part of the message
  } cases[] = {
      {"?data-dir=/tmp", "'data-dir'"},
      {"?assets=/etc&seed=1", "'assets'"},
      {"?headless=1", "'headless'"},
      {"?screenshot=x.png", "'screenshot'"},
      {"?seed=1&seed=2", "'seed' twice"},
      {"?autoplay=yes", "'yes'"},
      {"?lang=%4", "percent escape"},
      {"?lang=%zz", "percent escape"},
      {"?%=1", "percent escape"},
      {"?--seed=1", "'--seed'"},
      {"?promo-url=https://promo.example.org/", "not on this device"},
      {"?promo-url=http://127.0.0.1@promo.example.org/", "not on this device"},
      {"?promo-url=http://127.0.0.1.example.org/", "not on this device"},
      {"?promo-url=http://localhost.example.org:80/", "not on this device"},
      {"?promo-url=ftp://127.0.0.1/", "not on this device"},
      {"?promo-url=http://[::1", "not on this device"},
      {"?promo-url=", "not on this device"},
  };
  for (const auto& c : cases) {
    const QueryArguments result = QueryArguments::FromQuery(c.query);
    EXPECT_NE(result.error.find(c.named), std::string::npos) << c.query << ": " << result.error;
    EXPECT_TRUE(result.arguments.empty()) << c.query;
  }
}

}  // namespace
}  // namespace app
