/*
 * Checks that the shipped ad settings match the defaults in code, and that a document with an
 * unfit value yields those defaults plus a warning. Both tests redirect the global resource root,
 * which the fixture puts back.
 */
#include "ads/NAdsSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"

namespace {

using nuvo::NAdsSettings;
using platform::Resources;

struct NAdsSettingsTest : ::testing::Test {
  // Initialised when the fixture is constructed, before the test body changes the root.
  std::filesystem::path previousRoot = Resources::Root();
  void TearDown() override { Resources::SetRoot(previousRoot); }
};

TEST_F(NAdsSettingsTest, TheShippedFileHoldsTheBuiltInValues) {
  Resources::SetRoot(LK_ASSETS_SOURCE_DIR);
  platform::LogCapture log;
  const NAdsSettings shipped = NAdsSettings::Load("config/ads");
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(platform::ToJson(shipped), platform::ToJson(NAdsSettings{}));
  // The comparison above would still pass if file and defaults changed together; these literals
  // would not.
  EXPECT_EQ(shipped.rewarded.data.unitIdAndroid, "lk-rewarded");
  EXPECT_EQ(shipped.banner.data.position, platform::BannerPosition::Bottom);
}

TEST_F(NAdsSettingsTest, UnfitDocumentsFallBackToTheBuiltInValues) {
  lktest::TempFolder dir;
  std::filesystem::create_directories(dir / "config");
  Resources::SetRoot(dir.Path());
  struct Case {
    const char* text;
    bool testMode;
    float rewardedDelay;
    bool warned;
  };
  // A delay of 3 is taken as given; -1 is rejected and the delay returns to 1, with a warning. The
  // last row puts a number where a string belongs.
  const Case cases[] = {
      {R"({"isTestMode": true, "rewarded": {"delayLoad": 3}})", true, 3.0F, false},
      {R"({"rewarded": {"delayLoad": -1}})", false, 1.0F, true},
      {R"({"banner": {"data": {"unitIdAndroid": 7}}})", false, 1.0F, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir / "config/ads.json") << c.text;
    // Each case reuses the same path, so a cached document from the previous one must not be
    // served.
    Resources::ClearCache();
    platform::LogCapture log;
    const NAdsSettings s = NAdsSettings::Load("config/ads");
    EXPECT_EQ(s.isTestMode, c.testMode);
    EXPECT_FLOAT_EQ(s.rewarded.delayLoad, c.rewardedDelay);
    EXPECT_EQ(log.Contains("using the built-in ad settings"), c.warned);
    EXPECT_EQ(s.rewarded.data.unitIdAndroid, "lk-rewarded") << "missing keys keep their values";
  }
}

}  // namespace
