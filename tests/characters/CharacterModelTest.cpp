// Character records: ids, part look-up, derived paths and the stored form.

#include <gtest/gtest.h>

#include <set>

#include "characters/CharacterModel.h"
#include "platform/device/Random.h"

namespace {

using tolu::charbuilding::CharacterModel;
using tolu::charbuilding::CharacterPartModel;
using tolu::charbuilding::ColorModel;
using tolu::charbuilding::TChColorRangeData;

// Builds character records in memory and checks their generated ids, part look-up, the values
// derived from a part, and the JSON text. Parts go in through AddPart, which hands back the same
// pointer that GetPart later returns, so callers work on the stored entry and not on a copy. The
// last test writes a record with ToJson and feeds that text to FromJson, whose result is tested
// for success before its value is read.
TEST(CharacterModelTest, NewIdsStartWithCharAndCarryNoBase64Punctuation) {
  platform::Random::Seed(3);
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    const CharacterModel model;
    ASSERT_TRUE(model.id.starts_with("Char_")) << model.id;
    // 5 is the length of "Char_", so more than 16 characters have to follow the prefix.
    EXPECT_GT(model.id.size(), 5U + 16U);
    EXPECT_EQ(model.id.find_first_of("/+="), std::string::npos) << model.id;
    ids.insert(model.id);
  }
  EXPECT_EQ(ids.size(), 200U);
  EXPECT_TRUE(CharacterModel().parts.empty());
}

TEST(CharacterModelTest, GetPartFindsTheFirstMatchByTheStandardComparison) {
  CharacterModel model;
  auto first = model.AddPart({"hair", "f", std::nullopt});
  model.AddPart({"HAIR", "g", std::nullopt});
  model.AddPart({"head", "a", std::nullopt});
  // Case and surrounding spaces are ignored, so "hair" and "HAIR" both match here and the one
  // added earlier wins.
  EXPECT_EQ(model.GetPart(" Hair "), first);
  EXPECT_EQ(model.GetPart("head")->spriteId, "a");
  EXPECT_EQ(model.GetPart("hat"), nullptr);
}

TEST(CharacterModelTest, PartPathAndColourFlags) {
  CharacterPartModel hair{"hair", "f", std::nullopt};
  EXPECT_EQ(hair.SpritePath(), "hair_f");
  EXPECT_FALSE(hair.HasColor());
  hair.color = ColorModel{};
  EXPECT_FALSE(hair.HasColor()) << "a colour without a range id is no colour";
  hair.color = ColorModel("gold", 0.2F);
  EXPECT_TRUE(hair.HasColor());

  EXPECT_FLOAT_EQ(ColorModel().value, 0.5F);
  const ColorModel fromRange{TChColorRangeData{"brown", {}, {}}};
  EXPECT_EQ(fromRange.id, "brown");
  EXPECT_FLOAT_EQ(fromRange.value, 0.5F);
}

TEST(CharacterModelTest, StoredFormRoundTripsAndUsesTheFieldNames) {
  CharacterModel model;
  model.id = "Char_x";
  model.AddPart({"head", "f", ColorModel("lightyellow", 0.1F)});
  model.AddPart({"mouth", "e", std::nullopt});
  const std::string text = model.ToJson();
  // The text is compared whole, which fixes the key order, the lack of spaces and the explicit
  // null for a part without a colour. The float 0.1F has to print as 0.1, without the extra digits
  // it would show when widened to double.
  EXPECT_EQ(text, R"({"id":"Char_x","parts":[{"id":"head","spriteId":"f","color":{"id":"lightyellow","value":0.1}},)"
                  R"({"id":"mouth","spriteId":"e","color":null}]})");

  auto read = CharacterModel::FromJson(text);
  ASSERT_TRUE(read) << read.Error();
  ASSERT_EQ(read.Value().parts.size(), 2U);
  EXPECT_EQ(read.Value().id, "Char_x");
  EXPECT_FLOAT_EQ(read.Value().GetPart("head")->color->value, 0.1F);
  EXPECT_FALSE(read.Value().GetPart("mouth")->color.has_value());

  // A missing id is no error, since a generated one takes its place, whereas a null entry in parts
  // fails the whole read.
  auto noId = CharacterModel::FromJson(R"({"parts":[]})");
  ASSERT_TRUE(noId);
  EXPECT_TRUE(noId.Value().id.starts_with("Char_"));
  EXPECT_FALSE(CharacterModel::FromJson(R"({"parts":[null]})"));
}

}  // namespace
