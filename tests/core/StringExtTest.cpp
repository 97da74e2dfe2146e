#include "core/StringExt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/device/Random.h"

namespace nuvo {
namespace {

std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

TEST(StringExtTest, CompareStandardTrimsAndIgnoresCase) {
  EXPECT_EQ(StringExt::Standardize("  Bun_Top\t"), "bun_top");
  EXPECT_EQ(StringExt::Standardize(""), "");
  EXPECT_TRUE(StringExt::CompareStandard(" American", "american  "));
  EXPECT_FALSE(StringExt::CompareStandard("bun top", "buntop"));
  EXPECT_TRUE(StringExt::EqualsMulti("COLA ", {"tea", " cola"}));
  EXPECT_FALSE(StringExt::EqualsMulti("cola", {}));
  EXPECT_TRUE(StringExt::IsEqual("Tea", "tEA"));
  EXPECT_FALSE(StringExt::IsEqual("tea ", "tea"));  // no trimming here
  EXPECT_TRUE(StringExt::EndsWithMulti("icon.png", {".jpg", ".png"}));
}

TEST(StringExtTest, EllipsisCutsAtMaxLengthCharacters) {
  const struct {
    const char* s;
    int maxLength;
    const char* out;
  } cases[] = {
      {"abcdefghij", 10, "abcdefghij..."},  // a text of exactly maxLength is still cut
      {"abcdefghij", 11, "abcdefghij"},
      {"abcdefghijkl", 4, "abcd..."},
      {"", 3, ""},
      {"abc", 0, "..."},
      {"abc", -2, "..."},
      {"cr\xC3\xA8me br\xC3\xBBl\xC3\xA9""e", 4, "cr\xC3\xA8m..."},  // never splits a UTF-8 character
      {"\xC3\xA8\xC3\xA8", 2, "\xC3\xA8\xC3\xA8..."},
      {"\xC3\xA8\xC3\xA8", 3, "\xC3\xA8\xC3\xA8"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExt::Ellipsis(c.s, c.maxLength), c.out) << c.s << " / " << c.maxLength;
}

TEST(StringExtTest, ExtractNumbersJoinsDigitsAndFallsBackToMinusOne) {
  const struct {
    const char* s;
    int value;
  } cases[] = {{"level_12", 12}, {"a1b2c3", 123}, {"007", 7}, {"none", -1}, {"", -1},
               {"2147483647", 2147483647}, {"2147483648", -1}, {"99999999999999999999", -1}};
  for (const auto& c : cases) EXPECT_EQ(StringExt::ExtractNumbers(c.s), c.value) << c.s;
}

TEST(StringExtTest, CleanUpsSplitsAndJoins) {
  EXPECT_EQ(StringExt::RemoveDigit(" bun 2 "), "bun");
  EXPECT_EQ(StringExt::RemoveNonLetters("  hot-dog #3!  "), "hotdog");
  EXPECT_EQ(StringExt::RemoveNonDigit("a1 b2"), "12");
  EXPECT_TRUE(StringExt::ContainsDigit("x9"));
  EXPECT_EQ(StringExt::ToUnderscoreLower("Bun Top"), "bun_top");
  EXPECT_EQ(StringExt::Capitalize("bun_top_x", '_', " "), "Bun Top X");
  EXPECT_EQ(StringExt::Capitalize("a  b"), "A  B");
  EXPECT_EQ(StringExt::LastSplit("ingreds/american/bun", '/'), "bun");
  EXPECT_EQ(StringExt::FirstSplit("ingreds/american/bun", '/'), "ingreds");
  EXPECT_EQ(StringExt::LastSplit("bun", '/'), "bun");
  EXPECT_EQ(StringExt::Flatten({"a", "b", "c"}, ", "), "a, b, c");
  EXPECT_EQ(StringExt::ReplaceAll("a-b_c", "-_", "  "), "a  b  c");
  EXPECT_EQ(StringExt::CountChar("banana", 'a'), 3);
  EXPECT_EQ(StringExt::Last("ab"), "b");
  EXPECT_EQ(StringExt::Last("caf\xC3\xA9"), "\xC3\xA9");
  EXPECT_FALSE(StringExt::Last("").has_value());
  EXPECT_EQ(StringExt::ToText(1.5F), "1.5");
  EXPECT_EQ(StringExt::ToText(true), "True");
}

TEST(StringExtTest, RandomTextOperationsKeepTheirCharacters) {
  platform::Random::Seed(17);
  std::set<std::string> shuffles;
  std::set<char> letters;
  for (int i = 0; i < 300; ++i) {
    const std::string s = StringExt::Shuffle("abcdef");
    EXPECT_EQ(Sorted(s), "abcdef");
    shuffles.insert(s);
    const std::string split = StringExt::SplitAndShuffle("abc de", ' ');
    EXPECT_EQ(split[3], ' ');
    EXPECT_EQ(Sorted(split.substr(0, 3)), "abc");
    const std::string replaced = StringExt::ReplaceRandom("abcde", 2, '*');
    EXPECT_EQ(std::count(replaced.begin(), replaced.end(), '*'), 2);
    letters.insert(StringExt::GetRandomLetter());
  }
  EXPECT_GT(shuffles.size(), 50U);
  EXPECT_EQ(letters.size(), 26U);
  EXPECT_EQ(*letters.begin(), 'a');
  EXPECT_EQ(*letters.rbegin(), 'z');
  EXPECT_EQ(StringExt::ReplaceRandom("abc", 9, '*'), "***");
}

TEST(StringExtTest, ShortGuidIsBase64WithoutPaddingOrSlashes) {
  platform::Random::Seed(1);
  std::set<std::string> guids;
  for (int i = 0; i < 100; ++i) {
    const std::string g = StringExt::ShortGuid();
    EXPECT_LE(g.size(), 22U);
    EXPECT_GE(g.size(), 16U);
    EXPECT_EQ(g.find_first_of("/+="), std::string::npos);
    guids.insert(g);
  }
  EXPECT_EQ(guids.size(), 100U);
}

}  // namespace
}  // namespace nuvo
