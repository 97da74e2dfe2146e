/*
 * Builds the banner's object tree and reports when it goes away. Open creates a canvas root
 * carrying the component, a strip child along one screen edge, and the picture and caption inside
 * that strip, all scaled from bannerHeight. It returns with the root inactive, so the caller has
 * to activate the root to show the banner.
 */
#include "platform/ads/HouseBannerStrip.h"

#include <optional>

#include "platform/ads/HouseAdSettings.h"
#include "platform/ads/HouseAdWidgets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace platform {

namespace {
constexpr Color kStrip{0.10F, 0.12F, 0.22F, 0.95F};
using house_ad::kPicture;
}  // namespace

HouseBannerStrip& HouseBannerStrip::Open(Scene& scene, BannerPosition position, const HouseAdPicture& picture,
                                         const HouseAdSettings& settings) {
  std::optional<SceneManager::BuildScope> build(std::in_place, scene.Manager());
  // One below the order used by the full-screen ad, so an open ad covers the banner.
  SceneObject& root = house_ad::CreateCanvas(scene, "HouseBanner", settings.sortingOrder - 1);
  auto& banner = root.AddComponent<HouseBannerStrip>();

  SceneObject& strip = scene.CreateObject("Strip", &root);
  // The same edge value goes into the anchors and the pivot, so the strip touches that edge and
  // grows inward from it.
  const float edge = position == BannerPosition::Top ? 1.0F : 0.0F;
  RectTransform& rt = RectTransform::Of(strip);
  rt.SetAnchors({0.0F, edge}, {1.0F, edge});
  rt.SetPivot({0.5F, edge});
  rt.SetSizeDelta({0.0F, settings.bannerHeight});
  rt.SetAnchoredPosition({0.0F, 0.0F});
  strip.AddComponent<Image>().color = kStrip;
  banner._strip = &strip;

  const float h = settings.bannerHeight;
  // The sizes follow the strip's height: at 100 units the picture is 160 by 85 and starts 30 units
  // from the left end.
  Image& image = house_ad::AddImage(strip, "Picture", {0.0F, 0.5F}, {h * 1.6F, h * 0.85F}, {h * 0.3F, 0.0F}, kPicture);
  house_ad::ShowPicture(image, picture, "_banner");
  TextLabel& caption =
      house_ad::AddLabel(strip, "Caption", picture.caption, {0.5F, 0.5F}, {1200.0F, h}, {0.0F, 0.0F}, h * 0.5F);
  caption.wrap = false;

  build.reset();  // wakes the strip, so that it reports leaving even if it is never shown
  root.SetActive(false);
  return banner;
}

void HouseBannerStrip::OnDestroy() { OnGone.Invoke(); }

}  // namespace platform
