#include "platform/app/AppEvents.h"
#include "platform/ads/HouseAdService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/HouseAdFixture.h"
#include "platform/ads/HouseAdView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace {

using platform::AdError;
using platform::HouseAdView;
using platform::IFullScreenAd;

// What one load answered, and when.
struct LoadOutcome {
  // Kept apart from ad and error, so that an answer carrying neither can be told from no answer.
  bool answered = false;
  std::shared_ptr<IFullScreenAd> ad;
  std::optional<AdError> error;
};

// Every notice of one ad, in arrival order.
struct AdJournal {
  // The handlers capture this, so a journal must not be moved or copied while it watches. The
  // links are stored here so that the connections last as long as the journal.
  std::vector<std::string> notices;
  std::vector<platform::ScopedConnection> links;
  void Watch(IFullScreenAd& ad) {
    links.emplace_back(ad.OnAdFullScreenContentClosed.Add([this] { notices.push_back("closed"); }));
    links.emplace_back(ad.OnAdFullScreenContentFailed.Add(
        [this](const AdError& e) { notices.push_back("failed: " + e.message); }));
  }
};

struct HouseAdServiceTest : lktest::HouseAdFixture {
  LoadOutcome Load(bool rewarded, const std::string& unitId = "unit") {
    // The handler shares ownership of the outcome. An answer that comes after Load has given up
    // waiting then still writes to a live object.
    auto outcome = std::make_shared<LoadOutcome>();
    auto handler = [outcome](std::shared_ptr<IFullScreenAd> ad, const std::optional<AdError>& error) {
      outcome->answered = true;
      outcome->ad = std::move(ad);
      outcome->error = error;
    };
    if (rewarded)
      service->LoadRewarded(unitId, handler);
    else
      service->LoadInterstitial(unitId, handler);
    EXPECT_FALSE(outcome->answered) << "a load never answers from inside the call";
    // Stops after 60 s of frames if no answer comes, and the outcome then returns with answered
    // still false.
    RunUntil([&] { return outcome->answered; });
    return *outcome;
  }
  std::shared_ptr<IFullScreenAd> Loaded(bool rewarded) {
    LoadOutcome outcome = Load(rewarded);
    // The function returns a value, so it cannot use ASSERT. After a failure the caller gets a
    // null pointer.
    EXPECT_TRUE(outcome.ad);
    return outcome.ad;
  }
};

TEST_F(HouseAdServiceTest, LoadsAnswerFromThePumpAfterTheLoadDelay) {
  for (const float delay : {1.0F, 0.0F, 2.5F}) {
    SCOPED_TRACE(delay);
    service->Settings().loadDelay = delay;
    bool answered = false;
    service->LoadInterstitial("unit", [&](auto ad, const auto& error) {
      answered = true;
      EXPECT_TRUE(ad);
      EXPECT_FALSE(error);
    });
    float waited = 0.0F;
    // Pumps the service directly so that each Update is counted. The limit of 10 s ends the loop
    // if the answer never comes.
    while (!answered && waited < 10.0F) {
      service->Update(kDt);
      waited += kDt;
    }
    // A delay of 1.0 takes four pumps and 2.5 takes ten. A delay of 0 still takes one, because a
    // load does not answer inside the call.
    EXPECT_FLOAT_EQ(waited, delay > 0.0F ? delay : kDt) << "answered on the first pump once the delay has passed";
  }
}

TEST_F(HouseAdServiceTest, LoadFailuresCarryTheirMessage) {
  struct Case {
    const char* what;
    bool failLoads;
    bool consentRequired;
    std::string unitId;
    std::string message;
  };
  const Case cases[] = {
      {"configured failure", true, false, "unit", "No house ad is available."},
      {"blank unit id", false, false, "  ", "The ad unit id is empty."},
      {"a grown-up answered no", false, true, "unit", "Ads may not be requested: a grown-up answered no."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service->Settings().failLoads = c.failLoads;
    service->Settings().consentRequired = c.consentRequired;
    service->SetConsent(c.consentRequired ? platform::ConsentAnswer::Declined : platform::ConsentAnswer::None);
    for (const bool rewarded : {false, true}) {
      const LoadOutcome outcome = Load(rewarded, c.unitId);
      EXPECT_FALSE(outcome.ad);
      ASSERT_TRUE(outcome.error);
      EXPECT_EQ(outcome.error->message, c.message);
    }
  }
}

TEST_F(HouseAdServiceTest, InterstitialOpensAFullScreenViewThatClosesOnlyAfterTheCloseDelay) {
  std::shared_ptr<IFullScreenAd> ad = Loaded(false);
  AdJournal journal;
  journal.Watch(*ad);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_EQ(service->OpenAd(), nullptr) << "nothing is shown before Show";

  ad->Show();
  // The service hands out a plain pointer. It must not be used once the ad is closed and a frame
  // has removed the view.
  HouseAdView* view = service->OpenAd();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_EQ(view->GetKind(), HouseAdView::Kind::Interstitial);
  // A view of its own above the game, in the scene that survives loads.
  platform::SceneObject& root = view->Owner();
  EXPECT_EQ(&root.GetScene(), &scenes.PersistentScene());
  ASSERT_NE(root.GetComponent<platform::Canvas>(), nullptr);
  EXPECT_GE(root.GetComponent<platform::Canvas>()->sortingOrder, 1000);
  EXPECT_NE(root.Find("Panel"), nullptr);
  EXPECT_NE(root.Find("Picture"), nullptr);
  ASSERT_NE(view->CloseButton(), nullptr);
  EXPECT_EQ(view->Countdown()->text, "5");

  // These are 19 frames, one short of the delay. The remaining 0.25 s is rounded up, so the
  // countdown shows "1" and not "0".
  Run(4.75F);
  EXPECT_FALSE(view->Close()) << "the close button works only after 5 s";
  EXPECT_EQ(view->Countdown()->text, "1");
  EXPECT_LT(view->CloseButton()->GetComponent<platform::Image>()->color.a, 1.0F);
  // The twentieth frame brings the time to exactly 5 s, which is enough to allow the close.
  Frame();
  EXPECT_TRUE(view->CanClose());
  EXPECT_EQ(view->Countdown()->text, "");
  EXPECT_FLOAT_EQ(view->CloseButton()->GetComponent<platform::Image>()->color.a, 1.0F);

  EXPECT_TRUE(view->Close());
  EXPECT_TRUE(journal.notices.empty()) << "the closed notice waits for the pump";
  // The service lets go of the view within Close, although the notice to the ad's listeners comes
  // with the next pump.
  EXPECT_EQ(service->OpenAd(), nullptr);
  Frame();
  EXPECT_EQ(journal.notices, (std::vector<std::string>{"closed"}));
  EXPECT_EQ(scenes.PersistentScene().Find("HouseInterstitialAd"), nullptr) << "the view left with the close";

  ad->Show();  // an ad shows once
  // The refusal of a second Show is a notice too, so it also needs a pump to arrive.
  Frame();
  EXPECT_EQ(journal.notices.back(), "failed: The ad was already shown.");
  EXPECT_EQ(service->OpenAd(), nullptr);
}

TEST_F(HouseAdServiceTest, CloseDelayIsAtMostFiveSeconds) {
  // A configured 9 s is cut to 5 s, 2 s is kept, and with 0 the view can be closed before the
  // first frame, so RunUntil returns 0.
  for (const float configured : {9.0F, 2.0F, 0.0F}) {
    SCOPED_TRACE(configured);
    service->Settings().closeDelay = configured;
    std::shared_ptr<IFullScreenAd> ad = Loaded(false);
    ad->Show();
    HouseAdView* view = service->OpenAd();
    ASSERT_NE(view, nullptr);
    const float waited = RunUntil([&] { return view->CanClose(); });
    EXPECT_FLOAT_EQ(waited, std::min(configured, 5.0F));
    EXPECT_TRUE(view->Close());
    Frame();
  }
}

TEST_F(HouseAdServiceTest, RewardedGrantsOnlyWhenWatchedToTheEndAndOnce) {
  // The close delay is shorter than the duration, which leaves the span from 2 s to 6 s in which
  // the ad can be closed without a reward.
  service->Settings().closeDelay = 2.0F;
  service->Settings().rewardedDuration = 6.0F;

  // Closed early: closed, no reward.
  std::shared_ptr<IFullScreenAd> early = Loaded(true);
  AdJournal earlyJournal;
  earlyJournal.Watch(*early);
  int earlyRewards = 0;
  early->Show([&](const platform::AdReward&) { ++earlyRewards; });
  HouseAdView* view = service->OpenAd();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetKind(), HouseAdView::Kind::Rewarded);
  EXPECT_EQ(view->Countdown()->text, "6") << "a rewarded view counts down to its reward";
  Run(3.0F);
  EXPECT_TRUE(view->Close());
  // Runs well past the 6 s mark, so a reward that was still timed after the close would show up
  // here.
  Run(10.0F);
  EXPECT_EQ(earlyRewards, 0);
  EXPECT_EQ(earlyJournal.notices, (std::vector<std::string>{"closed"}));

  // Watched to the end: the reward once, then the close.
  std::shared_ptr<IFullScreenAd> full = Loaded(true);
  AdJournal fullJournal;
  fullJournal.Watch(*full);
  int rewards = 0;
  full->Show([&](const platform::AdReward&) {
    ++rewards;
    // The reward goes into the same journal as the notices, so the last check covers its order
    // relative to "closed" too.
    fullJournal.notices.push_back("reward");
  });
  view = service->OpenAd();
  ASSERT_NE(view, nullptr);
  // At 5.75 s, after 23 frames, one frame is missing to the 6 s that earn the reward.
  Run(5.75F);
  EXPECT_EQ(rewards, 0) << "not a frame early";
  Frame();
  EXPECT_TRUE(view->IsRewardEarned());
  EXPECT_EQ(rewards, 0) << "the reward notice waits for the pump";
  // The view stays open after the reward is earned, and the further frames show that it is not
  // granted again.
  Run(5.0F);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(view->Close());
  Run(1.0F);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(fullJournal.notices, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(HouseAdServiceTest, ShowFailsWhileAnotherAdIsOpenAndTheLaterAdStaysShowable) {
  std::shared_ptr<IFullScreenAd> first = Loaded(false);
  std::shared_ptr<IFullScreenAd> second = Loaded(true);
  AdJournal journal;
  journal.Watch(*second);
  first->Show();
  HouseAdView* open = service->OpenAd();
  second->Show();
  EXPECT_EQ(service->OpenAd(), open);
  EXPECT_TRUE(journal.notices.empty()) << "the failure waits for the pump";
  Frame();
  EXPECT_EQ(journal.notices, (std::vector<std::string>{"failed: Another full-screen ad is open."}));
  EXPECT_TRUE(second->CanShowAd());
}

TEST_F(HouseAdServiceTest, DestroyingAnOpenAdClosesItWithoutNotices) {
  std::shared_ptr<IFullScreenAd> ad = Loaded(true);
  AdJournal journal;
  journal.Watch(*ad);
  int rewards = 0;
  ad->Show([&](const platform::AdReward&) { ++rewards; });
  ASSERT_NE(service->OpenAd(), nullptr);
  ad->Destroy();
  EXPECT_EQ(service->OpenAd(), nullptr);
  // Gives the pump many frames in which to deliver a notice that was queued or still timed when
  // the ad was destroyed.
  Run(15.0F);
  EXPECT_TRUE(journal.notices.empty());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(scenes.PersistentScene().Find("HouseRewardedAd"), nullptr);
}

TEST_F(HouseAdServiceTest, TheViewOutlivesSceneLoads) {
  std::shared_ptr<IFullScreenAd> ad = Loaded(false);
  ad->Show();
  ASSERT_TRUE(scenes.LoadScene("Other"));
  // Six seconds cover both the scene change and the close delay of 5 s, so Close below can
  // succeed.
  Run(6.0F);
  ASSERT_EQ(scenes.ActiveScene()->Name(), "Other");
  ASSERT_NE(service->OpenAd(), nullptr);
  EXPECT_TRUE(service->OpenAd()->Close());
}

TEST_F(HouseAdServiceTest, NoticesNeverReenterAHandler) {
  // A handler that loads and shows again from inside a notice gets its answers on later pumps.
  std::vector<std::string> order;
  // With no delay the inner requests are due at once, so an answer given from inside the handler
  // would appear between "loaded 1" and "handler done".
  service->Settings().loadDelay = 0.0F;
  service->LoadInterstitial("unit", [&](std::shared_ptr<IFullScreenAd> ad, const auto&) {
    order.push_back("loaded 1");
    service->LoadInterstitial("unit", [&](auto, const auto&) { order.push_back("loaded 2"); });
    service->Initialize([&] { order.push_back("initialised"); });
    order.push_back("handler done");
    ad->Destroy();
  });
  service->Update(kDt);
  EXPECT_EQ(order, (std::vector<std::string>{"loaded 1", "handler done"}));
  service->Update(kDt);
  ASSERT_EQ(order.size(), 4U);
  // Counted instead of compared in order, as the test does not fix which of the two answers comes
  // first.
  EXPECT_EQ(std::count(order.begin(), order.end(), "loaded 2"), 1);
  EXPECT_EQ(std::count(order.begin(), order.end(), "initialised"), 1);
}

TEST_F(HouseAdServiceTest, PicturesAreTakenInTurn) {
  service->Settings().pictures = {{"promo/a", "A"}, {"promo/b", "B"}};
  std::vector<std::string> captions;
  for (int i = 0; i < 3; ++i) {
    std::shared_ptr<IFullScreenAd> ad = Loaded(false);
    ad->Show();
    HouseAdView* view = service->OpenAd();
    ASSERT_NE(view, nullptr);
    captions.push_back(view->Owner().Find("Caption")->GetComponent<platform::TextLabel>()->text);
    // Destroy ends the ad without waiting for the close delay, which makes room for the next one.
    ad->Destroy();
    Frame();
  }
  // Three ads for two pictures show that the choice starts again at the first one.
  EXPECT_EQ(captions, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(HouseAdServiceTest, EitherSideMayGoFirst) {
  std::shared_ptr<IFullScreenAd> ad = Loaded(false);
  ad->Show();
  ASSERT_NE(service->OpenAd(), nullptr);
  service.reset();  // the service dies first: its view goes, and the ad is inert
  // The scenes are stepped by hand because Frame would call Update through the service pointer
  // that was just reset.
  scenes.Update(kDt);
  scenes.EndFrame();
  EXPECT_EQ(scenes.PersistentScene().Find("HouseInterstitialAd"), nullptr);
  // Neither call has an expectation. The test is that an ad which outlives its service can still
  // be called.
  ad->Show();
  ad->Destroy();

  // The scenes die first: the service forgets its view.
  auto other = std::make_shared<platform::SceneManager>();
  other->Register("Main", 0, [](platform::Scene&) {});
  other->LoadSceneNow("Main");
  auto lateService = platform::HouseAdService::Create({}, store.get());
  // A load fails while consent is required and not answered, so this is switched off before the
  // request.
  lateService->Settings().consentRequired = false;
  lateService->Settings().loadDelay = 0.0F;
  std::shared_ptr<IFullScreenAd> late;
  lateService->LoadInterstitial("unit", [&](auto a, const auto&) { late = a; });
  lateService->Update(kDt);
  ASSERT_TRUE(late);
  late->Show();
  ASSERT_NE(lateService->OpenAd(), nullptr);
  other.reset();
  EXPECT_EQ(lateService->OpenAd(), nullptr);
  // A pump after the scenes are gone must run without touching the view that went with them.
  lateService->Update(kDt);
}

TEST_F(HouseAdServiceTest, AFirstStartAsksNothingAndTheGrownUpsAnswerDecidesAndIsRemembered) {
  service->Settings().consentRequired = true;
  // The provider's consent step at a first start: no form, nothing covers the game, ads may load.
  std::optional<std::optional<std::string>> step;
  service->RequestConsentInfoUpdate([&](const std::optional<AdError>& error) {
    ASSERT_FALSE(error);
    service->LoadAndShowConsentFormIfRequired(
        [&](const std::optional<AdError>& e) { step = e ? std::optional<std::string>(e->message) : std::nullopt; });
  });
  RunUntil([&] { return step.has_value(); });
  EXPECT_EQ(*step, std::nullopt);
  EXPECT_FALSE(platform::AppEvents::overlayUp);
  EXPECT_EQ(service->Consent(), platform::ConsentAnswer::None);
  EXPECT_TRUE(service->CanRequestAds()) << "house ads carry no tracking";
  EXPECT_TRUE(Load(false).ad);

  struct Case {
    platform::ConsentAnswer answer;
    bool loads;
  };
  for (const Case c : {Case{platform::ConsentAnswer::Declined, false}, Case{platform::ConsentAnswer::Accepted, true},
                       Case{platform::ConsentAnswer::Declined, false}, Case{platform::ConsentAnswer::None, true}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    service->SetConsent(c.answer);
    Restart();  // the answer is in prefs.json for the next run
    service = platform::HouseAdService::Create(service ? service->Settings() : platform::HouseAdSettings{}, store.get());
    service->Settings().consentRequired = true;
    service->Settings().loadDelay = 0.1F;
    EXPECT_EQ(service->Consent(), c.answer);
    EXPECT_EQ(service->CanRequestAds(), c.loads);
    EXPECT_EQ(static_cast<bool>(Load(true).ad), c.loads);
  }
}

}  // namespace
