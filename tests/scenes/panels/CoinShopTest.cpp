// The coin shop over a real engine: a small view of three panels (delays 0, 0.1 and 0.2 s) shows the
// opening's timing, a close ignored while a panel arrives, and the alert; the game's own view, tapped
// by a finger, gives exactly 25 coins for a watched rewarded ad and nothing for one closed early.

#include <gtest/gtest.h>

#include <string>

#include "PanelsFixture.h"
#include "content/panels/CoinShop.h"
#include "kitchen/game/TBQHudCoins.h"
#include "platform/ads/HouseAdView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/panels/TBQStoreAlert.h"
#include "scenes/panels/TBQStorePanelAnim.h"
#include "scenes/panels/TKMStore.h"
#include "tween/ToluResponsiveText.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;

// Three panels side by side that rise 100 units into place, the counter and the alert line.
platform::TemplatePtr SmallShop() {
  return TKMStore::Template([](TKMStore& store) {
    platform::Scene& scene = store.Owner().GetScene();
    SceneObject& view = scene.CreateObject("View", &store.Owner());
    view.AddComponent<platform::Canvas>().GetRectTransform().SetSizeDelta({1920.0F, 1080.0F});
    store.viewGroup = &view.AddComponent<platform::CanvasGroup>();
    const float delays[] = {0.0F, 0.1F, 0.2F};
    for (int i = 0; i < 3; ++i) {
      SceneObject& panel = scene.CreateObject("Panel" + std::to_string(i), &view);
      platform::RectTransform::Of(panel).SetAnchoredPosition({-400.0F + 400.0F * static_cast<float>(i), -100.0F});
      auto& anim = panel.AddComponent<TBQStorePanelAnim>();
      anim.delay = delays[i];
      anim.hideOffset = {0.0F, 100.0F};
      store.panelAnims.push_back(&anim);
    }
    SceneObject& counter = scene.CreateObject("Counter", &view);
    store.hudCoins = &counter.AddComponent<TBQHudCoins>();
    store.hudCoins->sfxAdded = "cling";
    counter.AddComponent<platform::TextLabel>();
    store.hudCoins->txt = &counter.AddComponent<ToluResponsiveText>();
    SceneObject& alert = scene.CreateObject("Alert", &view);
    platform::RectTransform::Of(alert).SetAnchoredPosition({0.0F, -400.0F});
    store.alert = &alert.AddComponent<TBQStoreAlert>();
    store.alert->txt = &alert.AddComponent<platform::TextLabel>();
  });
}

class CoinShopTest : public lktest::PanelsTest {
 protected:
  void StartShop(platform::TemplatePtr view) {
    shopTemplate = std::move(view);
    Start(true);
    store = engine->GetSystem<TKMStore>();
    ASSERT_NE(store, nullptr);
  }
  std::string CounterText() const { return store->hudCoins->txt->Text->text; }
  int Played(const std::string& name) const { return lktest::CountOf(globalSfx->played, name); }

  TKMStore* store = nullptr;
};

TEST_F(CoinShopTest, OpeningPlaysTapOnceJumpsTheCounterAndThePanelsArriveInTurn) {
  StartShop(SmallShop());
  EXPECT_FALSE(store->IsVisible()) << "hidden until opened";
  sys->ChangeCoins(40 - sys->Coins(), false);  // changed without notice: the counter still says 10
  EXPECT_EQ(CounterText(), "10");

  store->Show(true);
  EXPECT_TRUE(store->IsVisible());
  EXPECT_EQ(CounterText(), "40") << "at once";
  for (TBQStorePanelAnim* anim : store->panelAnims) {
    EXPECT_EQ(anim->GetTransform().LocalPosition().XY(), anim->InitPos()) << "each starts at its laid-out place";
    EXPECT_FLOAT_EQ(anim->Alpha(), 0.0F);
  }
  // Each panel arrives 0.3 s after its delay: within the frame that passes the end, and the next.
  const float expected[] = {0.3F, 0.4F, 0.5F};
  float arrived[3] = {-1.0F, -1.0F, -1.0F};
  for (int frame = 1; frame <= 48; ++frame) {
    Step();
    for (int i = 0; i < 3; ++i)
      if (arrived[i] < 0.0F && !store->panelAnims[static_cast<std::size_t>(i)]->IsAnimating())
        arrived[i] = static_cast<float>(frame) * kDt;
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(arrived[i], expected[i]);
    EXPECT_LE(arrived[i], expected[i] + 2.0F * kDt);
    TBQStorePanelAnim& anim = *store->panelAnims[static_cast<std::size_t>(i)];
    EXPECT_EQ(anim.GetTransform().LocalPosition().XY(), anim.InitPos() + anim.hideOffset);
    EXPECT_FLOAT_EQ(anim.Alpha(), 1.0F);
  }
  EXPECT_EQ(Played("tap"), 1);
  EXPECT_EQ(Played("cling"), 0) << "the jump is silent";
}

TEST_F(CoinShopTest, CloseWhileAPanelArrivesIsIgnoredAndTheViewGoesWithTheLastPanel) {
  StartShop(SmallShop());
  store->Show(true);
  Step(25);  // the first two have arrived, the third has not
  ASSERT_TRUE(store->IsAnimating());
  store->Show(false);
  EXPECT_EQ(Played("tap"), 1);
  StepUntil([this] { return !store->IsAnimating(); });
  EXPECT_TRUE(store->IsVisible());
  TBQStorePanelAnim& third = *store->panelAnims[2];
  EXPECT_EQ(third.GetTransform().LocalPosition().XY(), third.InitPos() + third.hideOffset) << "arrived after all";

  store->Show(true);
  EXPECT_EQ(Played("tap"), 1) << "already open";
  store->Show(false);
  EXPECT_EQ(Played("tap"), 2);
  Step(30);
  EXPECT_TRUE(store->IsVisible()) << "the third panel is still leaving";
  StepUntil([this] { return !store->IsAnimating(); });
  EXPECT_FALSE(store->IsVisible());
  EXPECT_EQ(third.GetTransform().LocalPosition().XY(), third.InitPos());
  EXPECT_FLOAT_EQ(third.Alpha(), 0.0F);
}

TEST_F(CoinShopTest, WithoutAReadyAdTwoTapsShowTheAlertTwiceAndTheSecondStartsItOver) {
  houseSettings.failLoads = true;
  StartShop(SmallShop());
  store->Show(true);
  StepUntil([this] { return !store->IsAnimating(); });
  TBQStoreAlert& alert = *store->alert;
  const platform::Vec2 place = alert.InitPos();

  store->WatchAdForCoins();
  EXPECT_TRUE(alert.Owner().ActiveSelf());
  EXPECT_EQ(alert.txt->text, "ADS NOT READY YET");
  EXPECT_EQ(Played("bomb"), 1);
  Step(64);
  EXPECT_EQ(alert.GetTransform().LocalPosition().XY(), place);
  EXPECT_FLOAT_EQ(alert.txt->color.a, 1.0F);

  store->WatchAdForCoins();
  EXPECT_EQ(Played("bomb"), 2);
  const platform::Vec2 below = place - platform::Vec2{0.0F, TBQStoreAlert::RiseDistance};
  EXPECT_EQ(alert.GetTransform().LocalPosition().XY(), below);
  EXPECT_FLOAT_EQ(alert.txt->color.a, 0.0F) << "from the bottom again";
  // Readable for about 2 s after the second tap, and gone about 2.3 s after it.
  Step(64 * 2);
  EXPECT_TRUE(alert.Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(alert.txt->color.a, 1.0F);
  const int more = StepUntil([&] { return !alert.Owner().ActiveSelf(); });
  EXPECT_GT(more, 8);
  EXPECT_LE(more, 24);
  EXPECT_EQ(sys->Coins(), 10) << "no coins without an ad";
}

TEST_F(CoinShopTest, AWatchedAdGivesExactly25AndOneClosedEarlyGivesNothing) {
  StartShop(content::CoinShopTemplate());
  StepUntil([this] { return ads->IsRewardedReady(); });
  ASSERT_TRUE(ads->IsRewardedReady());
  SceneObject* watch = store->Owner().Find("CoinShop/PanelWatchAd/BtnWatch");
  ASSERT_NE(watch, nullptr);
  store->Show(true);
  StepUntil([this] { return !store->IsAnimating(); });

  // Closed early: nothing, not even a message.
  TapAt(*watch);
  platform::HouseAdView* view = service->OpenAd();
  ASSERT_NE(view, nullptr);
  Step(64 * 3);
  ASSERT_TRUE(view->Close());
  Step(64);
  EXPECT_EQ(sys->Coins(), 10);
  EXPECT_EQ(Played("coins"), 0);
  EXPECT_FALSE(store->alert->Owner().ActiveSelf());

  // Watched to the end: exactly 25, saved, and the shop's counter counts up to it with its sound.
  StepUntil([this] { return ads->IsRewardedReady(); });
  TapAt(*watch);
  view = service->OpenAd();
  ASSERT_NE(view, nullptr);
  StepUntil([this] { return sys->Coins() != 10; });
  EXPECT_EQ(sys->Coins(), 35);
  EXPECT_EQ(Played("coins"), 1);
  EXPECT_EQ(Played("cling"), 1);
  EXPECT_NE(ReadSaved("tkm.json").find("\"c\":35"), std::string::npos) << ReadSaved("tkm.json");
  EXPECT_NE(CounterText(), "35") << "counting, not jumping";
  Step(64);
  EXPECT_EQ(CounterText(), "35");
  ASSERT_TRUE(view->Close());
  Step(64 * 2);
  EXPECT_EQ(sys->Coins(), 35) << "granted once";

  // The close button closes the shop.
  SceneObject* close = store->Owner().Find("CoinShop/Close/BtnClose");
  ASSERT_NE(close, nullptr);
  TapAt(*close);
  StepUntil([this] { return !store->IsAnimating(); });
  EXPECT_FALSE(store->IsVisible());
}

TEST_F(CoinShopTest, WithTheAdsTurnedOffTheRewardComesWithoutAnAdAtMostOnceEveryFewMinutes) {
  StartShop(SmallShop());
  ads->prefs = prefs.get();  // the service's store: one prefs.json
  ads->pacing.freeRewardSeconds = 5.0F;
  ads->SetHouseAdsOn(false);
  store->Show(true);
  StepUntil([this] { return !store->IsAnimating(); });

  store->WatchAdForCoins();
  EXPECT_EQ(service->OpenAd(), nullptr) << "no ad";
  EXPECT_EQ(sys->Coins(), 35);
  EXPECT_EQ(Played("coins"), 1);
  store->WatchAdForCoins();
  EXPECT_EQ(sys->Coins(), 35) << "not again at once";
  EXPECT_TRUE(store->alert->Owner().ActiveSelf());
  EXPECT_EQ(store->alert->txt->text, "MORE COINS SOON");
  Step(64 * 5 + 2);
  store->WatchAdForCoins();
  EXPECT_EQ(sys->Coins(), 60);
  EXPECT_EQ(service->OpenAd(), nullptr);
}

}  // namespace
}  // namespace tolu::kitchen::mirel
