/*
 * Checks that the settings read from the shipped ad config equal the struct's defaults, and that a
 * value which does not fit is replaced by its default and logged. Both tests point the shared
 * resource root at a folder of their own, so the fixture notes the former root when it is
 * constructed and puts it back in TearDown.
 */
#include "platform/ads/HouseAdSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"

namespace {

using platform::HouseAdSettings;
using platform::Resources;

struct HouseAdSettingsTest : ::testing::Test {
  std::filesystem::path previousRoot = Resources::Root();
  void TearDown() override { Resources::SetRoot(previousRoot); }
};

TEST_F(HouseAdSettingsTest, TheShippedFileHoldsTheBuiltInValues) {
  Resources::SetRoot(LK_ASSETS_SOURCE_DIR);
  platform::LogCapture log;
  const HouseAdSettings shipped = HouseAdSettings::Load("config/ads");
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(platform::ToJson(shipped), platform::ToJson(HouseAdSettings{}));
}

TEST_F(HouseAdSettingsTest, ReadFromTheServiceObjectWithUnfitValuesRefused) {
  lktest::TempFolder dir;
  std::filesystem::create_directories(dir / "config");
  Resources::SetRoot(dir.Path());
  struct Case {
    const char* text;
    float loadDelay;
    bool warned;
  };
  const Case cases[] = {
      {R"({"service": {"loadDelay": 0.5, "failLoads": true}})", 0.5F, false},
      {R"({"service": {"closeDelay": 9}})", 1.0F, true},  // the close button may wait at most 5 s
      {R"({"service": {"loadDelay": "soon"}})", 1.0F, true},
      {R"({"interstitial": {}})", 1.0F, false},  // no service object: the built-in values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(dir / "config/ads.json") << c.text;
    // The same path is rewritten for each case, so the cache is emptied before the load; a cached
    // file would hand this case the text of the previous one.
    Resources::ClearCache();
    platform::LogCapture log;
    const HouseAdSettings s = HouseAdSettings::Load("config/ads");
    EXPECT_FLOAT_EQ(s.loadDelay, c.loadDelay);
    EXPECT_EQ(log.Contains("config/ads: service."), c.warned);
  }
  // A file that does not exist gives the built-in values too, here the close delay of 5 s.
  EXPECT_FLOAT_EQ(HouseAdSettings::Load("config/missing").closeDelay, 5.0F);
}

}  // namespace
