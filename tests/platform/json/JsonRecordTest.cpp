/*
 * Turns records listed with LK_JSON_RECORD into text and back and compares whole values, which is
 * why the records carry a defaulted operator==. Book holds Cuisines and a Cuisine holds Tracks, so
 * one document passes through nested objects, arrays, an optional, an enum and several number
 * widths; Coins is the flat record for integer limits and caller defaults. FromJson answers with a
 * value or with an error that starts with the path to the field. JsonDocument::Parse is called
 * directly only for the nesting limit.
 */
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// Stored as its number: Star goes out as 2 and the text "Star" is refused, so changing a value
// here changes what stored documents mean.
enum class Shape { Round = 0, Square = 1, Star = 2 };

struct Track {
  std::string id;
  int curLevel = 0;
  bool operator==(const Track&) const = default;
};
LK_JSON_RECORD(Track, id, curLevel)

struct Cuisine {
  std::string id;
  bool isUnlocked = false;
  int lvl = 0;
  std::vector<std::string> unlockedIngreds;
  std::vector<Track> levelUps;
  // Empty is written as null and null reads back as empty, whereas a plain string such as title
  // refuses null.
  std::optional<int> best;
  Shape shape = Shape::Round;
  float speed = 1.5F;
  double weight = 0.25;
  std::uint8_t small = 7;
  std::vector<bool> flags;
  bool operator==(const Cuisine&) const = default;

  // Holds a rule the type cannot: 100 fits an int but is refused. Only the bare field name is
  // given here; the reader puts the path in front, as in modes[1].lvl.
  static bool Validate(const Cuisine& r, std::string* why) {
    return platform::JsonCheckRange("lvl", r.lvl, 0, 99, why);
  }
};
LK_JSON_RECORD(Cuisine, id, isUnlocked, lvl, unlockedIngreds, levelUps, best, shape, speed, weight, small, flags)

struct Book {
  std::vector<Cuisine> modes;
  std::string title = "kitchen";
  bool operator==(const Book&) const = default;
};
LK_JSON_RECORD(Book, modes, title)

// The field order differs from the declaration order on purpose: the listed order is the stored one.
struct Coins {
  int c = 10;
  std::int64_t total = 0;
  bool operator==(const Coins&) const = default;
};
LK_JSON_RECORD(Coins, total, c)

Book SampleBook() {
  // Every field of a differs from its default, so one that is dropped while writing or reading
  // makes the round trip unequal. The id of b adds quotes, which need escaping, and multi-byte
  // UTF-8.
  Book book;
  Cuisine a;
  a.id = "american";
  a.isUnlocked = true;
  a.lvl = 3;
  a.unlockedIngreds = {"cheese", "tomato"};
  a.levelUps = {{"coins", 2}, {"time", 0}};
  a.best = 42;
  a.shape = Shape::Star;
  a.speed = 0.1F;
  a.weight = -1e-3;
  a.small = 255;
  a.flags = {true, false, true};
  Cuisine b;
  b.id = "japanese \"sushi\" \xE5\xAF\xBF\xE5\x8F\xB8";
  book.modes = {a, b};
  return book;
}

TEST(JsonRecordTest, WritesCompactObjectsWithKeysInListedOrder) {
  EXPECT_EQ(platform::ToJson(Coins{}), R"({"total":0,"c":10})");
  EXPECT_EQ(platform::ToJson(Track{"coins", 2}), R"({"id":"coins","curLevel":2})");
  Cuisine cuisine;
  cuisine.id = "mexican";
  cuisine.levelUps = {{"perfect", 1}};
  EXPECT_EQ(platform::ToJson(cuisine),
            R"({"id":"mexican","isUnlocked":false,"lvl":0,"unlockedIngreds":[],)"
            R"("levelUps":[{"id":"perfect","curLevel":1}],)"
            R"("best":null,"shape":0,"speed":1.5,"weight":0.25,"small":7,"flags":[]})");
}

TEST(JsonRecordTest, RoundTripsEveryKindOfField) {
  const Book book = SampleBook();
  for (const bool pretty : {false, true}) {
    const std::string text = platform::ToJson(book, pretty);
    EXPECT_EQ(text.find('\n') != std::string::npos, pretty);
    const auto read = platform::FromJson<Book>(text);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value(), book);
  }
  // A float keeps its shortest form, so what a person reads in the file is what the game uses.
  EXPECT_NE(platform::ToJson(book).find(R"("speed":0.1,)"), std::string::npos);
}

TEST(JsonRecordTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  const auto read = platform::FromJson<Book>(R"({"modes":[{"id":"x","extra":{"deep":[1,2]}}],"later":true})");
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read.Value().title, "kitchen");
  ASSERT_EQ(read.Value().modes.size(), 1U);
  // One comparison covers every omitted field: apart from id, the element must equal a freshly
  // made Cuisine.
  Cuisine expected;
  expected.id = "x";
  EXPECT_EQ(read.Value().modes[0], expected);

  // Defaults passed by the caller fill what the document leaves out.
  const auto coins = platform::FromJson<Coins>("{}", Coins{25, 7});
  ASSERT_TRUE(coins.Ok());
  // Braces fill in declaration order, so this is c = 25 and total = 7, although total is listed
  // first for the text.
  EXPECT_EQ(coins.Value(), (Coins{25, 7}));

  EXPECT_EQ(platform::FromJson<Coins>(R"({"c":10.0})").Value().c, 10);  // an integral float is exact
  EXPECT_FALSE(platform::FromJson<Book>(R"({"modes":[{"best":null}]})").Value().modes[0].best.has_value());
}

TEST(JsonRecordTest, RefusesWhatDoesNotFitNamingTheField) {
  // Texts starting with {"c" or {"total" are coin records; the rest are books.
  struct Case {
    const char* text;
    const char* error;
  };
  // Indexes in a path count from zero, and an error at the root has no path. The integer cases sit
  // one step past the limit: 2147483648 is the int maximum plus one, 256 the same for small. The
  // longest number does not fit 64 bits either, and its message leaves the value out. 1e39 would
  // fit a double but exceeds the float range.
  const Case cases[] = {
      {R"({"modes":[{},{},{"levelUps":[{"curLevel":"3"}]}]})", "modes[2].levelUps[0].curLevel: expected integer"},
      {R"({"modes":[{"isUnlocked":1}]})", "modes[0].isUnlocked: expected true or false"},
      {R"({"modes":[{"id":5}]})", "modes[0].id: expected string"},
      {R"({"modes":{}})", "modes: expected array"},
      {R"({"modes":[[]]})", "modes[0]: expected object"},
      {R"({"modes":[{"levelUps":[null]}]})", "modes[0].levelUps[0]: expected object"},
      {R"({"modes":[{"unlockedIngreds":["a",null]}]})", "modes[0].unlockedIngreds[1]: expected string"},
      {R"({"title":null})", "title: expected string"},
      {R"({"c":2147483648})", "c: 2147483648 is out of range"},
      {R"({"c":-2147483649})", "c: -2147483649 is out of range"},
      {R"({"c":99999999999999999999999})", "c: number is out of range"},
      {R"({"c":1.5})", "c: expected integer"},
      {R"({"total":9223372036854775808})", "total: 9223372036854775808 is out of range"},
      {R"({"modes":[{"small":256}]})", "modes[0].small: 256 is out of range"},
      {R"({"modes":[{"small":-1}]})", "modes[0].small: -1 is out of range"},
      {R"({"modes":[{"speed":1e39}]})", "modes[0].speed: number is out of range"},
      {R"({"modes":[{"weight":"1"}]})", "modes[0].weight: expected number"},
      {R"({"modes":[{"shape":"Star"}]})", "modes[0].shape: expected integer"},
      {R"({"modes":[{"best":true}]})", "modes[0].best: expected integer"},
      {R"({"modes":[{},{"lvl":100}]})", "modes[1].lvl: 100 is outside 0..99"},
      {R"({"modes":[{"lvl":-1}]})", "modes[0].lvl: -1 is outside 0..99"},
      {"[]", "expected object"},
      {"null", "expected object"},
      {"\"text\"", "expected object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string_view text = c.text;
    // The right record matters because unknown keys are ignored: {"c":1.5} read as a Book would
    // give no error.
    const bool coins = text.starts_with(R"({"c")") || text.starts_with(R"({"total")");
    EXPECT_EQ(coins ? platform::FromJson<Coins>(text).Error() : platform::FromJson<Book>(text).Error(), c.error);
  }
}

TEST(JsonRecordTest, RefusesTextThatIsNotOneJsonValue) {
  const std::string good = platform::ToJson(SampleBook());
  // Every cut of a document is refused, and none of the refusals is mistaken for success.
  for (std::size_t n = 0; n < good.size(); ++n) {
    // The outer object is complete only at its last brace, so even the cut that lacks just that
    // one character must fail.
    const auto read = platform::FromJson<Book>(std::string_view(good).substr(0, n));
    EXPECT_FALSE(read.Ok()) << n;
    EXPECT_FALSE(read.Error().empty());
  }
  // Several of these hold a readable c = 10 and differ from good JSON in one detail, such as a
  // trailing comma, a second value or a comment, so a lenient parser would let them through.
  for (const char* text : {"", "   ", "{", "{\"c\":10}}", "{\"c\":10} {}", "{\"c\":1e}", "{'c':10}", "{\"c\":10,}",
                           "\xEF\xBB", "{\"c\":NaN}", "{\"c\":10 /* note */}", "garbage"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(platform::FromJson<Coins>(text).Ok());
  }
  // Bytes that are not UTF-8 inside a string; the reason is kept printable.
  const auto bad = platform::FromJson<Book>("{\"title\":\"\xFF\xFE\"}");
  ASSERT_FALSE(bad.Ok());
  // Both bounds are needed: a byte of 0x80 or more is negative where char is signed and above 0x7F
  // where it is not.
  for (const char ch : bad.Error()) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F);
}

TEST(JsonRecordTest, CapsNestingDepth) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  nlohmann::json value;
  std::string error;
  EXPECT_TRUE(platform::JsonDocument::Parse(nested(platform::JsonDocument::MaxDepth), &value, &error)) << error;
  EXPECT_FALSE(platform::JsonDocument::Parse(nested(platform::JsonDocument::MaxDepth + 1), &value, &error));
  EXPECT_EQ(error, "nested deeper than 64 levels");

  // The brackets are never closed, so getting the depth message shows that the limit stops the
  // parser before it reaches the end of the text. The next two texts show that the limit also
  // holds below a key no field takes, and for objects as well as arrays.
  EXPECT_EQ(platform::FromJson<Book>(std::string(100000, '[')).Error(), "nested deeper than 64 levels");
  EXPECT_EQ(platform::FromJson<Book>(R"({"x":)" + std::string(100000, '[')).Error(), "nested deeper than 64 levels");
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
  EXPECT_EQ(platform::FromJson<Book>(objects + "1" + std::string(100000, '}')).Error(), "nested deeper than 64 levels");
}

TEST(JsonRecordTest, WritesStringsThatAreNotUtf8WithoutFailing) {
  Book book;
  // 0xFF cannot occur in UTF-8. The writer puts the three-byte replacement character in its place,
  // so the text can be read again but the title does not come back as it was.
  book.title = "bad \xFF byte";
  const std::string text = platform::ToJson(book);
  EXPECT_EQ(text, "{\"modes\":[],\"title\":\"bad \xEF\xBF\xBD byte\"}");
  EXPECT_TRUE(platform::FromJson<Book>(text).Ok());
}

}  // namespace jsontest
