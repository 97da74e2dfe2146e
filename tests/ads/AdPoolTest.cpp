/*
 * Checks how a pool chooses among ad units and how the ad system routes requests by type, using
 * fake units that log their name when asked to show. The pool tests add units by hand, while the
 * fixture announces them through the system's load event. The journal tells which unit was asked,
 * separately from what Show returned.
 */
#include "ads/AdPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ads/IAdsProvider.h"
#include "ads/NAdSystem.h"
#include "core/NEngine.h"
#include "platform/scene/SceneManager.h"

namespace nuvo {
namespace {

// A unit whose state the test sets; ShowAd records who was asked and answers `accepts`.
struct FakeAd : IAd {
  std::string name;
  AdType type = AdType::Rewarded;
  int priority = 0;
  bool accepts = true;
  NObservable<bool> loaded{false};
  // Borrowed journal; ShowAd writes through it unchecked, so a unit that may be shown needs one
  // that outlives it.
  std::vector<std::string>* shown = nullptr;

  FakeAd(std::string n, int p, bool isLoaded, std::vector<std::string>* journal, AdType t = AdType::Rewarded)
      : name(std::move(n)), type(t), priority(p), loaded(isLoaded), shown(journal) {}

  int Priority() const override { return priority; }
  NObservable<bool>& IsLoaded() override { return loaded; }
  const NObservable<bool>& IsLoaded() const override { return loaded; }
  AdType Type() const override { return type; }
  // When it accepts, onDone runs before the return, so a test can check its counter right after
  // Show; the error callback is never called.
  bool ShowAd(AdCallback onDone, AdCallback /*onError*/) override {
    shown->push_back(name);
    if (accepts && onDone) onDone();
    return accepts;
  }
  void InitAd(IAdsProvider& /*provider*/) override {}
  void OnDisabled() override {}
};

TEST(AdPoolTest, ShowTriesTheLowestPriorityAmongLoadedUnits) {
  struct Case {
    const char* what;
    std::vector<std::tuple<const char*, int, bool>> units;  // name, priority, loaded; in adding order
    bool result;
    std::vector<std::string> shown;
  };
  // In the first row the unit with priority 1 is asked although it was added last; in the second
  // it is not loaded, so the one with 5 is asked instead.
  const Case cases[] = {
      {"priorities 5 and 1", {{"five", 5, true}, {"one", 1, true}}, true, {"one"}},
      {"the better one is not loaded", {{"five", 5, true}, {"one", 1, false}}, true, {"five"}},
      {"equal priorities keep their order", {{"first", 2, true}, {"second", 2, true}}, true, {"first"}},
      {"negative priorities count", {{"zero", 0, true}, {"minus", -3, true}}, true, {"minus"}},
      {"none loaded", {{"a", 1, false}, {"b", 2, false}}, false, {}},
      {"empty pool", {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> shown;
    // Each unit is allocated separately because the pool is given raw pointers, which must stay
    // valid while this vector grows.
    std::vector<std::unique_ptr<FakeAd>> units;
    AdPool pool(AdType::Rewarded);
    for (const auto& [name, priority, loaded] : c.units) {
      units.push_back(std::make_unique<FakeAd>(name, priority, loaded, &shown));
      EXPECT_TRUE(pool.Add(units.back().get()));
    }
    int done = 0;
    EXPECT_EQ(pool.Show([&] { ++done; }, nullptr), c.result);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(done, c.result ? 1 : 0);
  }
}

TEST(AdPoolTest, ShowIsTrueWhenALoadedUnitWasFoundEvenIfItDeclined) {
  std::vector<std::string> shown;
  FakeAd unit("declines", 0, true, &shown);
  unit.accepts = false;
  AdPool pool(AdType::Rewarded);
  pool.Add(&unit);
  int done = 0;
  // True means a loaded unit was asked, not that an ad was shown: the journal has the name, yet
  // onDone never ran.
  EXPECT_TRUE(pool.Show([&] { ++done; }, nullptr));
  EXPECT_EQ(shown, std::vector<std::string>{"declines"});
  EXPECT_EQ(done, 0);
}

TEST(AdPoolTest, MembershipAndAvailability) {
  std::vector<std::string> shown;
  FakeAd high("high", 9, true, &shown);
  FakeAd low("low", 1, true, &shown);
  FakeAd banner("banner", 0, true, &shown, AdType::Banner);
  AdPool pool(AdType::Rewarded);
  EXPECT_EQ(pool.GetAvailableAd(), nullptr);
  EXPECT_FALSE(pool.Add(&banner)) << "another type";
  EXPECT_FALSE(pool.Add(nullptr));
  EXPECT_TRUE(pool.Add(&high));
  EXPECT_TRUE(pool.Add(&low));
  EXPECT_FALSE(pool.Add(&high)) << "a unit that loads again is already in the pool";
  EXPECT_EQ(pool.Ads().size(), 2U);

  EXPECT_EQ(pool.GetAvailableAd(), &high) << "list order, not priority";
  // Only the flag changes, with no removal or new Add, so the next answer depends on its current
  // value.
  high.loaded.Value = false;
  EXPECT_EQ(pool.GetAvailableAd(), &low) << "an unloaded unit stays and is skipped";
  EXPECT_EQ(pool.Ads().size(), 2U);
  high.loaded.Value = true;
  // Sorting puts low (1) ahead of high (9), so low is now found first although high is loaded
  // again.
  pool.Show(nullptr, nullptr);
  EXPECT_EQ(pool.GetAvailableAd(), &low) << "Show sorted the list";
}

// A started ad system without providers; units join its pools through its own load notice.
struct AdSystemPools : ::testing::Test {
  // Declared before the units, whose initialisers take its address.
  std::vector<std::string> shown;
  platform::SceneManager scenes;
  NAdSystem* system = nullptr;
  FakeAd rewarded{"rewarded", 0, true, &shown};
  FakeAd interstitial{"interstitial", 0, true, &shown, AdType::Interstitial};
  FakeAd openAd{"open", 0, true, &shown, AdType::OpenAd};
  void SetUp() override {
    // The builder runs during LoadSceneNow and fills system, so the load has to come before
    // StartSystem, which also needs the engine created here.
    scenes.Register("Main", 0, [this](platform::Scene& s) {
      s.CreateObject("Engine").AddComponent<NEngine>();
      system = &s.CreateObject("Ads").AddComponent<NAdSystem>();
    });
    scenes.LoadSceneNow("Main");
    system->StartSystem(*NEngine::Instance());
    // Puts the units in their pools. The open ad is announced as well, so its refusal in the test
    // comes from its type and not from a missing unit.
    for (IAd* ad : std::initializer_list<IAd*>{&rewarded, &interstitial, &openAd}) system->OnAdLoaded.Invoke(*ad);
  }
};

TEST_F(AdSystemPools, ShowAndAvailabilityPerType) {
  EXPECT_TRUE(system->IsAvailable(AdType::Rewarded));
  EXPECT_TRUE(system->IsAvailable(AdType::Interstitial));
  EXPECT_FALSE(system->IsAvailable(AdType::Banner));
  EXPECT_FALSE(system->IsAvailable(AdType::OpenAd)) << "no pool for open ads";
  EXPECT_FALSE(system->Show(AdType::OpenAd, nullptr, nullptr));
  EXPECT_FALSE(system->Show(AdType::Banner, nullptr, nullptr));
  EXPECT_TRUE(system->Show(AdType::Interstitial, nullptr, nullptr));
  EXPECT_EQ(shown, std::vector<std::string>{"interstitial"});

  system->IsDisabled().Next(true);
  EXPECT_FALSE(system->Show(AdType::Rewarded, nullptr, nullptr)) << "disabled refuses every type";
  EXPECT_TRUE(system->IsAvailable(AdType::Rewarded)) << "availability does not look at the switch";
  EXPECT_EQ(shown, std::vector<std::string>{"interstitial"});
}

}  // namespace
}  // namespace nuvo
