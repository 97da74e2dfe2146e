// Colour ranges, the part selection entries and the configuration's part colours.

#include <gtest/gtest.h>

#include <map>

#include "characters/CharPartSelectionModel.h"
#include "characters/PartFixture.h"
#include "characters/TChBuilderConfig.h"
#include "platform/device/Random.h"

namespace {

using lktest::SameColor;
using platform::Color;
using tolu::charbuilding::CharPartSelectionModel;
using tolu::charbuilding::ColorModel;
using tolu::charbuilding::TChBuilderConfig;
using tolu::charbuilding::TChColorRangeData;

// Checks how a stored colour becomes a tint, from a single range, through a part's list of ranges,
// up to the configuration that holds the parts. A colour travels as a range id and a value: the id
// selects the range, the value interpolates between its two limits, and a failed look-up of the
// part or the range gives white. kBrown is shared by the tests, and Skin combines it with a second
// range to form the "head" part.
const TChColorRangeData kBrown{"brown", {1.0F, 0.8F, 0.6F, 1.0F}, {0.2F, 0.4F, 0.0F, 0.0F}};

TEST(ColorRangeTest, ValueZeroIsTheBottomOneTheTopBetweenLinearClampedOutside) {
  struct Case {
    float t;
    Color expected;
  };
  // In the quarter-way case red is 1.0 + 0.25 * (0.2 - 1.0) = 0.8 and alpha is 1.0 + 0.25 * (0.0 -
  // 1.0) = 0.75. The values -3 and 7 are held to 0 and 1 instead of extrapolating.
  const Case cases[] = {
      {0.0F, kBrown.bottomLimit},
      {1.0F, kBrown.topLimit},
      {0.25F, {0.8F, 0.7F, 0.45F, 0.75F}},  // alpha is interpolated too
      {-3.0F, kBrown.bottomLimit},
      {7.0F, kBrown.topLimit},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameColor(kBrown.GetColor(c.t), c.expected)) << "t = " << c.t;
}

// Brown has to stay ahead of lightyellow, because the test of the default colour expects the first
// range listed.
CharPartSelectionModel Skin() {
  return {"head", {kBrown, {"lightyellow", Color::White(), {0.9F, 0.8F, 0.7F, 1.0F}}}, {"a", "b"}};
}

TEST(ColorRangeTest, SelectionFindsRangesByStandardIdAndFallsBackToWhite) {
  const CharPartSelectionModel skin = Skin();
  ASSERT_NE(skin.GetRangeData(" BROWN"), nullptr);
  EXPECT_EQ(skin.GetRangeData(" BROWN")->id, "brown");
  EXPECT_EQ(skin.GetRangeData("gold"), nullptr);
  EXPECT_TRUE(SameColor(skin.GetColor("Brown", 1.0F), kBrown.topLimit));
  EXPECT_EQ(skin.GetColor("gold", 0.5F), Color::White());
  EXPECT_EQ(skin.GetColor(std::nullopt), Color::White());
  // Uses the second range, so a look-up that simply took the first one would fail here.
  EXPECT_TRUE(SameColor(skin.GetColor(ColorModel("lightyellow", 1.0F)), {0.9F, 0.8F, 0.7F, 1.0F}));

  const auto first = skin.GetFirstColorOrDefault();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, "brown");
  EXPECT_FLOAT_EQ(first->value, 0.5F);
}

TEST(ColorRangeTest, WithoutRangesThereIsNoColourToPick) {
  const CharPartSelectionModel eyes{"eyes", {}, {"a"}};
  EXPECT_FALSE(eyes.GetFirstColorOrDefault());
  EXPECT_FALSE(eyes.GetRandomColor());
  EXPECT_EQ(eyes.GetColor("brown", 0.3F), Color::White());
}

TEST(ColorRangeTest, RandomColourPicksEveryRangeAboutEquallyAtTheMiddle) {
  platform::Random::Seed(17);
  const CharPartSelectionModel skin = Skin();
  std::map<std::string, int> counts;
  for (int i = 0; i < 2000; ++i) {
    const auto color = skin.GetRandomColor();
    ASSERT_TRUE(color);
    EXPECT_FLOAT_EQ(color->value, 0.5F);
    ++counts[color->id];
  }
  ASSERT_EQ(counts.size(), 2U);
  // Two ranges over 2000 draws average 1000 each, with a standard deviation of sqrt(2000 * 0.5 *
  // 0.5), about 22, so a tolerance of 120 is more than five deviations.
  EXPECT_NEAR(counts["brown"], 1000, 120);
}

TEST(ColorRangeTest, PartColourIsWhiteUnlessTheConfiguredPartHasThatRange) {
  TChBuilderConfig config;
  config.partModels = {Skin(), {"eyes", {}, {"a"}}};
  struct Case {
    const char* part;
    std::optional<ColorModel> color;
    Color expected;
  };
  const Case cases[] = {
      {"head", ColorModel("brown", 0.0F), kBrown.bottomLimit},
      {" Head ", ColorModel("BROWN", 1.0F), kBrown.topLimit},
      {"head", ColorModel("gold", 0.5F), Color::White()},   // a range this part does not list
      {"head", std::nullopt, Color::White()},               // a part without a colour
      {"eyes", ColorModel("brown", 0.0F), Color::White()},  // a part with no ranges at all
      {"nose", ColorModel("brown", 0.0F), Color::White()},  // a part the configuration lacks
  };
  for (const Case& c : cases) EXPECT_TRUE(SameColor(config.GetPartColor(c.part, c.color), c.expected)) << c.part;
  // Compares addresses: the result points into the configuration's own partModels, so it is valid
  // only until that vector reallocates or is destroyed.
  EXPECT_EQ(config.GetPartModel(tolu::charbuilding::CharacterPartModel{"EYES", "a", std::nullopt}),
            &config.partModels[1]);
}

}  // namespace
