/*
 * Drives the ad system through whole sessions on the fixture's simulated time, using a house ad
 * service in place of a real network. A test changes settings or serviceSettings first, then calls
 * Start, and steps time with Run, Frame or RunUntil. It then reads the outcome from both sides:
 * what ads reports, and what view, consent form or pending load the service holds. The order
 * matters, because load delays, consent and screen shape take effect as the session starts. Tests
 * that play several sessions in a loop drop scenes before the next Start.
 */
#include "ads/TBQAdSystem.h"

#include <gtest/gtest.h>

#include "ads/AdSystemFixture.h"
#include "ads/NAdMobBanner.h"
#include "ads/NAdMobManager.h"
#include "platform/ads/HouseAdView.h"
#include "platform/ads/HouseConsentForm.h"
#include "platform/ads/IBannerView.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"

namespace {

using nuvo::AdType;
using platform::HouseAdView;
using platform::LogCapture;

struct TBQAdSystemTest : lktest::AdSystemFixture {
  // Steps time until both full-screen ads are loaded. The two assertions turn a wait that ended
  // without them into a failure, but ASSERT returns from this helper alone, so the calling test
  // still continues.
  void LoadAll() {
    RunUntil([&] { return ads->IsAvailable(AdType::Interstitial) && ads->IsRewardedReady(); });
    ASSERT_TRUE(ads->IsAvailable(AdType::Interstitial));
    ASSERT_TRUE(ads->IsRewardedReady());
  }
  HouseAdView* OpenView() const { return service->OpenAd(); }
};

TEST_F(TBQAdSystemTest, NothingIsShownAtLaunch) {
  Start();
  EXPECT_FALSE(ads->ShowInterstitial()) << "nothing is loaded at launch";
  EXPECT_FALSE(ads->IsRewardedReady());
  Run(20.0F);
  EXPECT_TRUE(ads->IsAvailable(AdType::Interstitial));
  EXPECT_TRUE(ads->IsRewardedReady());
  EXPECT_TRUE(ads->IsAvailable(AdType::Banner));
  EXPECT_EQ(OpenView(), nullptr) << "loaded ads wait to be asked for";
  EXPECT_EQ(scenes->PersistentScene().Find("HouseInterstitialAd"), nullptr);
  EXPECT_EQ(scenes->PersistentScene().Find("HouseRewardedAd"), nullptr);
  // The banner is reached through its provider, since visibility belongs to its view and
  // IsAvailable says just that it has loaded.
  auto* banner = ads->GetProvider<nuvo::NAdMobManager>()->GetAdByType(AdType::Banner);
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(dynamic_cast<nuvo::NAdMobBanner*>(banner)->View()->IsVisible()) << "the banner stays hidden";
}

TEST_F(TBQAdSystemTest, InterstitialAfterARoundThenAWaitForTheNextOne) {
  Start();
  LoadAll();
  int done = 0;
  EXPECT_TRUE(ads->Show(AdType::Interstitial, [&] { ++done; }, nullptr));
  HouseAdView* view = OpenView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetKind(), HouseAdView::Kind::Interstitial);
  Run(5.0F);
  EXPECT_TRUE(view->Close());
  // A handler that asks for another ad therefore does not run while the view is still closing.
  EXPECT_EQ(done, 0) << "onDone comes from the next frame, not from inside Close";
  Frame();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads->IsAvailable(AdType::Interstitial)) << "unloaded once closed";

  // A round that ends before delayLoad + the load time have passed shows no interstitial.
  const float wait = settings.interstitial.delayLoad + serviceSettings.loadDelay;
  // Stops one frame short of the wait, so the next ad must still be missing. The check that
  // follows allows two more frames for it to arrive, which pins the reload time from both sides.
  Run(wait - kDt);
  EXPECT_FALSE(ads->ShowInterstitial());
  EXPECT_EQ(OpenView(), nullptr);
  EXPECT_LE(RunUntil([&] { return ads->IsAvailable(AdType::Interstitial); }), 2 * kDt);
  EXPECT_TRUE(ads->ShowInterstitial());
  EXPECT_NE(OpenView(), nullptr);
  Run(1.0F);
  // Guards against the first show's callback being kept and called again for the second ad.
  EXPECT_EQ(done, 1) << "the second show was asked without onDone";
}

TEST_F(TBQAdSystemTest, WatchAdGrantsOnlyWhenWatchedToTheEndAndOnce) {
  // The times are set so that three seconds falls between them: past the two-second close delay,
  // so Close succeeds, yet short of the six seconds that earn the reward.
  serviceSettings.closeDelay = 2.0F;
  serviceSettings.rewardedDuration = 6.0F;
  Start();
  int coins = 0;
  EXPECT_FALSE(ads->WatchAd([&] { coins += 25; })) << "not ready yet";
  EXPECT_EQ(OpenView(), nullptr);
  LoadAll();

  // Closed early: nothing granted, and a new ad is requested.
  ASSERT_TRUE(ads->WatchAd([&] { coins += 25; }));
  ASSERT_NE(OpenView(), nullptr);
  EXPECT_EQ(OpenView()->GetKind(), HouseAdView::Kind::Rewarded);
  Run(3.0F);
  EXPECT_TRUE(OpenView()->Close());
  Run(1.0F);
  EXPECT_EQ(coins, 0);
  EXPECT_FALSE(ads->IsRewardedReady());
  const float reload = RunUntil([&] { return ads->IsRewardedReady(); });
  // The second spent in Run after closing already counts towards the wait, so RunUntil measures up
  // to one second less than the delay plus the load time.
  EXPECT_GE(reload, settings.rewarded.delayLoad + serviceSettings.loadDelay - 1.0F);

  // Watched to the end: granted once, while the ad is still open.
  ASSERT_TRUE(ads->WatchAd([&] { coins += 25; }));
  HouseAdView* view = OpenView();
  ASSERT_NE(view, nullptr);
  // The exact value pins the grant to one frame after the countdown, while the view is still open.
  // A grant that waited for Close would never arrive here, as nothing has closed the ad yet.
  EXPECT_EQ(RunUntil([&] { return coins > 0; }), 6.0F + kDt) << "granted from the frame after the countdown ends";
  EXPECT_EQ(coins, 25);
  EXPECT_TRUE(view->Close());
  // Long enough for a second grant caused by closing to show up, and for the next ad to load.
  Run(5.0F);
  EXPECT_EQ(coins, 25);
  EXPECT_TRUE(ads->IsRewardedReady()) << "the next one has loaded";
}

TEST_F(TBQAdSystemTest, LoadFailuresAreLoggedAndNotRetried) {
  serviceSettings.failLoads = true;
  LogCapture log;
  Start();
  Run(20.0F);
  // Twenty seconds pass with every load failing, so a count of exactly one shows that a failure
  // does not lead to another request.
  EXPECT_EQ(Count(log, "Interstitial ad failed to load with error: No house ad is available."), 1);
  EXPECT_EQ(Count(log, "Rewarded ad failed to load with error: No house ad is available."), 1);
  EXPECT_EQ(Count(log, "Rewarded ad loaded."), 0);
  EXPECT_EQ(service->PendingLoads(), 0U) << "no further request";
  EXPECT_FALSE(ads->IsRewardedReady());
  EXPECT_FALSE(ads->WatchAd([] {}));
  EXPECT_FALSE(ads->ShowInterstitial());

  // Loads working again change nothing in this run: the units stay unloaded.
  service->Settings().failLoads = false;
  Run(20.0F);
  EXPECT_FALSE(ads->IsRewardedReady());
  EXPECT_EQ(service->PendingLoads(), 0U);
}

TEST_F(TBQAdSystemTest, ALoadAnsweredForAnOlderRequestIsDropped) {
  // With no wait, the units' first request is still loading when the service becomes ready again
  // after the consent step and the units start over.
  settings.rewarded.delayLoad = 0.0F;
  LogCapture log;
  Start();
  int loads = 0;
  // Adds one for a rewarded ad and zero for other types, so interstitial and banner loads do not
  // disturb the count.
  platform::ScopedConnection link = ads->OnAdLoaded.Add([&](nuvo::IAd& ad) { loads += ad.Type() == AdType::Rewarded; });
  Run(10.0F);
  // Two requests were made, so a second log line or notice would mean that the answer to the older
  // one was accepted too.
  EXPECT_EQ(Count(log, "Rewarded ad loaded."), 1);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(ads->IsRewardedReady());
}

TEST_F(TBQAdSystemTest, TheConsentAnswerDecidesAndIsRemembered) {
  serviceSettings.consentRequired = true;
  // Each pass plays a first run and a later run for one answer, with a fresh log so that the
  // counts start from zero.
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "yes" : "no");
    LogCapture log;
    Start();
    Run(5.0F);
    platform::HouseConsentForm* form = service->OpenConsentForm();
    ASSERT_NE(form, nullptr) << "the first start asks";
    EXPECT_FALSE(ads->IsRewardedReady()) << "no ad before the answer";
    // The units do ask at launch, and that early request is refused. Ads after a yes therefore
    // come from a new request made once the form is answered.
    EXPECT_EQ(Count(log, "Rewarded ad failed to load with error: Ads may not be requested before the consent form"), 1);

    form->Answer(accept);
    Run(10.0F);
    EXPECT_EQ(ads->IsRewardedReady(), accept);
    EXPECT_EQ(ads->IsAvailable(AdType::Interstitial), accept);

    Restart();  // the next run: no form, the same outcome
    Run(10.0F);
    EXPECT_EQ(service->OpenConsentForm(), nullptr);
    EXPECT_EQ(ads->IsRewardedReady(), accept);

    // Forgets the stored answer, otherwise the second pass would start without a form and fail its
    // first check.
    store->DeleteAll();
    store->Save();
    scenes.reset();
  }
}

TEST_F(TBQAdSystemTest, BannerLoadsHiddenOnlyOnScreensThatAreNotTooLong) {
  struct Case {
    int width, height;
    const char* ratioText;
    bool loads;
  };
  // The ratio is the longer side over the shorter: 1920 / 1080 = 1.77778 is accepted, while 2400 /
  // 1080 = 2.22222 is refused. The portrait case gives the same number, so orientation must not
  // matter.
  const Case cases[] = {{1920, 1080, "1.77778", true}, {2400, 1080, "2.22222", false}, {1080, 2400, "2.22222", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratioText);
    // The screen size is shared by the whole process. It is put back before the first assertion,
    // so a failing case cannot leave its size to later tests.
    const int oldW = platform::Screen::Width(), oldH = platform::Screen::Height();
    platform::Screen::Set(c.width, c.height, 96.0F);
    LogCapture log;
    Start();
    Run(10.0F);
    platform::Screen::Set(oldW, oldH, 96.0F);
    auto* banner = dynamic_cast<nuvo::NAdMobBanner*>(ads->GetProvider<nuvo::NAdMobManager>()->GetAdByType(AdType::Banner));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(log.Contains(std::string("Cur Aspect Ratio : ") + c.ratioText));
    EXPECT_EQ(log.Contains(std::string("Admob banner not showing, aspect ratio is too big, ") + c.ratioText), !c.loads);
    EXPECT_EQ(ads->IsAvailable(AdType::Banner), c.loads);
    // A refused banner has no view at all, which is why the visibility checks below run just for
    // the case that loads.
    EXPECT_EQ(banner->View() != nullptr, c.loads);
    if (c.loads) {
      EXPECT_FALSE(banner->View()->IsVisible());
      EXPECT_TRUE(ads->Show(AdType::Banner, nullptr, nullptr));
      EXPECT_TRUE(banner->View()->IsVisible());
      // Disabling acts at once on a banner already showing, and also makes later requests to show
      // it fail.
      ads->IsDisabled().Next(true);
      EXPECT_FALSE(banner->View()->IsVisible()) << "disabling hides banners";
      EXPECT_FALSE(ads->Show(AdType::Banner, nullptr, nullptr));
    }
    scenes.reset();
  }
}

}  // namespace
