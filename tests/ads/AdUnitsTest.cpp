/*
 * Checks unit id selection on its own, then loading and showing through a started ad system over
 * the house ad service. The fixture tests change settings before Start, which builds the system
 * from them, then step frames until loads and callbacks have had time to arrive.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdSystemFixture.h"
#include "ads/NAdmobUnitModel.h"
#include "platform/ads/HouseAdView.h"
#include "platform/device/PlatformInfo.h"

namespace {

using nuvo::AdType;
using platform::RuntimePlatform;

TEST(NAdmobUnitModelTest, UnitIdPerPlatformAndMode) {
  // The live ids carry spaces and a tab, so the expected values also prove trimming. Platforms
  // other than iPhone in the table get the Android id.
  const nuvo::NAdmobUnitModel ids{" ios-live ", "android-live\t", "ios-test", "android-test"};
  struct Case {
    RuntimePlatform platform;
    bool test;
    const char* id;
  };
  const Case cases[] = {
      {RuntimePlatform::IPhonePlayer, false, "ios-live"},   {RuntimePlatform::IPhonePlayer, true, "ios-test"},
      {RuntimePlatform::Android, false, "android-live"},    {RuntimePlatform::Android, true, "android-test"},
      {RuntimePlatform::LinuxPlayer, false, "android-live"}, {RuntimePlatform::WebGL, true, "android-test"},
  };
  for (const Case& c : cases) {
    platform::PlatformInfo::SetCurrent(c.platform);
    EXPECT_EQ(ids.GetUnitId(c.test), c.id) << platform::PlatformInfo::Name(c.platform) << " test=" << c.test;
  }
  // The current platform is global and would otherwise carry over into later tests.
  platform::PlatformInfo::ResetCurrent();
}

struct AdUnitsTest : lktest::AdSystemFixture {};

TEST_F(AdUnitsTest, TheProviderUsesTheTestIdsInTestMode) {
  settings.isTestMode = true;
  // Only the rewarded id is blanked; the interstitial still loads, which shows that one failing
  // unit does not hold up the other.
  settings.rewarded.data.testIdAndroid = " ";  // a blank test id cannot load
  platform::LogCapture log;
  Start();
  Run(10.0F);
  EXPECT_TRUE(ads->IsAvailable(AdType::Interstitial));
  EXPECT_FALSE(ads->IsRewardedReady());
  EXPECT_TRUE(log.Contains("Rewarded ad failed to load with error: The ad unit id is empty."));
}

TEST_F(AdUnitsTest, ADisabledProviderNeverLoads) {
  settings.isDisabled = true;
  Start();
  Run(10.0F);
  EXPECT_FALSE(ads->IsAvailable(AdType::Interstitial));
  EXPECT_FALSE(ads->IsRewardedReady());
  EXPECT_FALSE(ads->IsAvailable(AdType::Banner));
  // Nothing is even waiting to load, so the units are not merely slow.
  EXPECT_EQ(service->PendingLoads(), 0U);
}

TEST_F(AdUnitsTest, ARewardedAdThatFailsToShowReportsOnceAndStaysReady) {
  Start();
  RunUntil([&] { return ads->IsRewardedReady() && ads->IsAvailable(AdType::Interstitial); });
  ASSERT_TRUE(ads->ShowInterstitial());
  int errors = 0;
  int rewards = 0;
  // Another ad is open: the rewarded one cannot open now. Show still answers true: a loaded unit
  // was found.
  EXPECT_TRUE(ads->Show(AdType::Rewarded, [&] { ++rewards; }, [&] { ++errors; }));
  EXPECT_EQ(errors, 0) << "reported from the next frame";
  Run(1.0F);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(ads->IsRewardedReady()) << "the ad itself is still good";

  Run(5.0F);
  ASSERT_TRUE(service->OpenAd()->Close());
  Run(1.0F);
  // The failed attempt gave no reward, so the single one counted at the end comes from this
  // showing.
  ASSERT_TRUE(ads->WatchAd([&] { ++rewards; }));
  ASSERT_NE(service->OpenAd(), nullptr);
  EXPECT_EQ(service->OpenAd()->GetKind(), platform::HouseAdView::Kind::Rewarded);
  Run(serviceSettings.rewardedDuration + 1.0F);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(errors, 1);
}

}  // namespace
