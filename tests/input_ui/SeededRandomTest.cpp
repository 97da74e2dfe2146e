#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ListExt.h"
#include "core/MathExtensions.h"
#include "core/StringExt.h"
#include "input_ui/FloatExt.h"
#include "input_ui/IntExt.h"
#include "platform/device/Random.h"

namespace nuvo {
namespace {

// Every random draw of the library comes from the platform's random source, so one seed repeats
// a whole run.
TEST(MathExtensionsTest, TheSameSeedRepeatsEveryRandomOperation) {
  const auto run = [](std::uint64_t seed) {
    platform::Random::Seed(seed);
    std::vector<int> ints{0, 1, 2, 3, 4, 5, 6, 7};
    ListExt::Shuffle(ints);
    std::vector<std::string> out;
    out.push_back(ListExt::Flatten(ints));
    out.push_back(ListExt::Flatten(ListExt::PickRandoms(ints, 3)));
    out.push_back(std::to_string(MathExtensions::RandomBetween(0, 1000)));
    out.push_back(std::to_string(MathExtensions::GetRandom()()));
    out.push_back(std::to_string(IntExt::GetRandomIdxByWeights({1, 2, 3, 4})));
    out.push_back(std::to_string(FloatExt::Random(-1.0F, 1.0F)));
    out.push_back(StringExt::Shuffle("abcdefgh"));
    out.push_back(StringExt::ShortGuid());
    out.push_back(std::string(1, StringExt::GetRandomLetter()));
    return out;
  };
  const std::vector<std::string> first = run(2024);
  EXPECT_EQ(run(2024), first);
  EXPECT_NE(run(2025), first);
}

}  // namespace
}  // namespace nuvo
