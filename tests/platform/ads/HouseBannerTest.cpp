/*
 * Follows banner strips from creation through load, show, hide and destruction, with the load
 * results collected as text in the order they arrive. Loading and showing are separate steps: a
 * loaded banner stays hidden until Show is called, and Show before the load has no effect. The
 * strip is an object in the persistent scene, and the tests look it up there by name to see that
 * it goes away with its banner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/HouseAdFixture.h"
#include "platform/ads/HouseBannerStrip.h"
#include "platform/ads/HouseBannerView.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::AdError;
using platform::BannerPosition;
using platform::BannerSize;
using platform::IBannerView;

struct HouseBannerTest : lktest::HouseAdFixture {
  std::vector<std::string> notices;
  // Keeps the handlers connected after Create returns. They write to notices, which is declared
  // first and therefore destroyed after the connections.
  std::vector<platform::ScopedConnection> links;
  std::shared_ptr<IBannerView> Create(BannerPosition position, const std::string& unitId = "banner") {
    auto banner = service->CreateBanner(unitId, BannerSize::Banner, position);
    links.emplace_back(banner->OnBannerAdLoaded.Add([this] { notices.push_back("loaded"); }));
    links.emplace_back(
        banner->OnBannerAdLoadFailed.Add([this](const AdError& e) { notices.push_back("failed: " + e.message); }));
    return banner;
  }
};

TEST_F(HouseBannerTest, AStripThatStaysHiddenUntilShown) {
  for (const BannerPosition position : {BannerPosition::Bottom, BannerPosition::Top}) {
    SCOPED_TRACE(static_cast<int>(position));
    // Both passes share the fixture, so the notices of the bottom banner must not count for the
    // top one.
    notices.clear();
    std::shared_ptr<IBannerView> banner = Create(position);
    banner->Show();
    EXPECT_FALSE(banner->IsVisible()) << "nothing to show before it has loaded";
    banner->Load();
    // After 0.75 s the result is still outstanding and the next single frame delivers it, so this
    // pins the load delay to the frame.
    Run(0.75F);
    EXPECT_TRUE(notices.empty());
    Frame();
    EXPECT_EQ(notices, (std::vector<std::string>{"loaded"}));
    EXPECT_FALSE(banner->IsVisible()) << "hidden by default";

    banner->Show();
    ASSERT_TRUE(banner->IsVisible());
    auto* house = dynamic_cast<platform::HouseBannerView*>(banner.get());
    ASSERT_NE(house, nullptr);
    platform::SceneObject* strip = house->Strip()->Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->ActiveInHierarchy());
    const auto& rt = *strip->GetComponent<platform::RectTransform>();
    // Anchors are fractions of the parent with y counted from the bottom, so a bottom strip starts
    // at 0 and a top strip at 1.
    const float edge = position == BannerPosition::Bottom ? 0.0F : 1.0F;
    EXPECT_EQ(rt.AnchorMin().y, edge);
    EXPECT_EQ(rt.AnchorMax().x, 1.0F) << "across the whole width";
    EXPECT_FLOAT_EQ(rt.Size().y, service->Settings().bannerHeight);

    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    // Hiding only deactivates the strip, so the pointer is still good here; it must not be used
    // after Destroy below.
    EXPECT_FALSE(strip->ActiveInHierarchy());
    banner->Destroy();
    Frame();
    EXPECT_EQ(scenes.PersistentScene().Find("HouseBanner"), nullptr);
  }
}

TEST_F(HouseBannerTest, FailedLoadsAndDestroyedBanners) {
  std::shared_ptr<IBannerView> blank = Create(BannerPosition::Bottom, "");
  blank->Load();
  Run(1.0F);
  // The empty id is reported through the failure event after the load has run, and Show then
  // leaves the banner invisible.
  EXPECT_EQ(notices, (std::vector<std::string>{"failed: The ad unit id is empty."}));
  blank->Show();
  EXPECT_FALSE(blank->IsVisible());

  notices.clear();
  std::shared_ptr<IBannerView> gone = Create(BannerPosition::Bottom);
  gone->Load();
  gone->Destroy();
  // Two seconds is longer than the load takes in the other cases, so a notice from the destroyed
  // banner would have arrived by now.
  Run(2.0F);
  EXPECT_TRUE(notices.empty()) << "a destroyed banner reports nothing";

  // A banner dropped while shown takes its strip with it.
  std::shared_ptr<IBannerView> shown = Create(BannerPosition::Bottom);
  shown->Load();
  Run(1.0F);
  shown->Show();
  ASSERT_NE(scenes.PersistentScene().Find("HouseBanner"), nullptr);
  // This drops the test's only reference without calling Hide or Destroy; the strip's object is
  // gone after the next frame.
  shown.reset();
  Frame();
  EXPECT_EQ(scenes.PersistentScene().Find("HouseBanner"), nullptr);
}

}  // namespace
