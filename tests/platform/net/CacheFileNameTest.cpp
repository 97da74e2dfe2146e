/*
 * Checks that a URL becomes a flat cache file name: 16 lower-case hex digits of a hash, a dot and
 * a short extension. Since nothing of the URL's own text reaches the name, separators, dots and
 * device names in it cannot move the file out of the folder.
 */
#include "platform/net/CacheFileName.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

using platform::CacheFileName;
using platform::CacheFilePath;

TEST(CacheFileName, HostileUrlsGiveOnlyHexNamesInsideTheFolder) {
  const std::filesystem::path folder = "/data/lk";
  const std::regex safe("[0-9a-f]{16}\\.png");
  const char* urls[] = {
      "../../x.png",
      "http://example.test/../../etc/passwd",
      "http://example.test/a/b/c.png",
      "C:\\Windows\\x.png",
      "CON",
      "nul.png",
      "http://example.test/%2e%2e%2fx.png",
      "",
  };
  std::set<std::string> names;
  for (const char* url : urls) {
    const std::string name = CacheFileName(url, "png");
    // regex_match must cover the whole name, so a stray character before or after the pattern
    // fails too.
    EXPECT_TRUE(std::regex_match(name, safe)) << url << " -> " << name;
    const auto path = CacheFilePath(folder, url, ".png");
    EXPECT_EQ(path.parent_path(), folder) << url;
    EXPECT_EQ(path.filename().string(), name) << "a leading dot on the extension is dropped";
    names.insert(name);
  }
  EXPECT_EQ(names.size(), std::size(urls)) << "different URLs share a cache file";
}

TEST(CacheFileName, SameUrlSameNameAcrossRuns) {
  EXPECT_EQ(CacheFileName("http://a.test/icon.png", "png"), CacheFileName("http://a.test/icon.png", "png"));
  // Pinned: the FNV-1a 64 hash of the empty text, so a cache written by one build is found by the next.
  EXPECT_EQ(CacheFileName("", "png"), "cbf29ce484222325.png");
}

TEST(CacheFileName, ExtensionIsLettersAndDigitsOrBin) {
  struct { const char* given; const char* kept; } cases[] = {
      {"png", "png"}, {".JPG", "jpg"}, {"", "bin"}, {"../x", "bin"}, {"p/g", "bin"},
      {"toolongext", "bin"}, {"png ", "bin"}, {"p\\g", "bin"}, {"\xc3\xa9", "bin"},
  };
  for (const auto& c : cases) {
    const std::string name = CacheFileName("u", c.given);
    // The 16 digits and the dot fill positions 0 to 16, so the extension starts at 17.
    EXPECT_EQ(name.substr(17), c.kept) << '"' << c.given << '"';
  }
}

}  // namespace
