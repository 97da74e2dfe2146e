// Random characters from the builder configuration.

#include <gtest/gtest.h>

#include <map>

#include "characters/TChExtensions.h"
#include "platform/device/Random.h"

namespace {

using tolu::charbuilding::TChBuilderConfig;
using tolu::charbuilding::TChExtensions;

// Generates random characters from a three-part configuration and checks their shape and the
// spread of the picks. Config returns a new configuration in which one part has colours and
// sprites, one has sprites only and one has neither, so the cases without data are met too. Both
// tests seed the generator before drawing, which keeps the counts repeatable.
TChBuilderConfig Config() {
  TChBuilderConfig config;
  config.partModels = {{"head", {{"brown", {}, {}}, {"pale", {}, {}}}, {"a", "b", "c"}},
                       {"eyes", {}, {"a", "b"}},
                       {"scar", {}, {}}};
  return config;
}

TEST(TChExtensionsTest, RandomModelsHaveOneEntryPerConfiguredPartInOrder) {
  platform::Random::Seed(5);
  const auto models = TChExtensions::GetRandomCharModels(Config(), 3);
  ASSERT_EQ(models.size(), 3U);
  EXPECT_NE(models[0]->id, models[1]->id);
  for (const auto& model : models) {
    ASSERT_EQ(model->parts.size(), 3U);
    EXPECT_EQ(model->parts[0]->id, "head");
    EXPECT_EQ(model->parts[1]->id, "eyes");
    EXPECT_EQ(model->parts[2]->id, "scar");
    ASSERT_TRUE(model->parts[0]->color);
    EXPECT_FLOAT_EQ(model->parts[0]->color->value, 0.5F);
    EXPECT_FALSE(model->parts[1]->color) << "a part without colour ranges gets no colour";
    EXPECT_EQ(model->parts[2]->spriteId, "") << "a part without sprites gets none";
  }
  EXPECT_TRUE(TChExtensions::GetRandomCharModels(Config(), 0).empty());
  EXPECT_EQ(TChExtensions::GetRandomCharModel(Config())->parts.size(), 3U);
}

TEST(TChExtensionsTest, SpritesAndColoursAreUniformlyPicked) {
  platform::Random::Seed(9);
  std::map<std::string, int> sprites;
  std::map<std::string, int> colors;
  for (const auto& model : TChExtensions::GetRandomCharModels(Config(), 3000)) {
    ++sprites[model->parts[0]->spriteId];
    ++colors[model->parts[0]->color->id];
  }
  EXPECT_EQ(sprites.size(), 3U);
  // 3000 draws over three sprites average 1000, with a standard deviation of sqrt(3000 * 1/3 *
  // 2/3), about 26, so 130 allows five deviations.
  for (const auto& [id, n] : sprites) EXPECT_NEAR(n, 1000, 130) << id;
  // With two ranges the average is 1500 and the deviation about 27.
  EXPECT_NEAR(colors["brown"], 1500, 150);
}

}  // namespace
