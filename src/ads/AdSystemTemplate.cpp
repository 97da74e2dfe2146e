#include "ads/AdSystemTemplate.h"

#include <utility>

#include "ads/NAdMobBanner.h"
#include "ads/NAdMobInterstitial.h"
#include "ads/NAdMobManager.h"
#include "ads/NAdMobReward.h"
#include "ads/TBQAdSystem.h"
#include "platform/ads/IAdService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

platform::TemplatePtr AdSystemTemplate::Create(const NAdsSettings& settings,
                                               std::shared_ptr<platform::IAdService> service) {
  return platform::Template::Create("TBQAdSystem", [settings, service](platform::SceneObject& root) {
    root.AddComponent<TBQAdSystem>().pacing = settings.pacing;
    platform::Scene& scene = root.GetScene();
    platform::SceneObject& providerObj = scene.CreateObject("AdMob", &root);
    auto& provider = providerObj.AddComponent<NAdMobManager>();
    provider.isTestMode = settings.isTestMode;
    provider.isDisabled = settings.isDisabled;
    provider.service = service;

    auto& interstitial = scene.CreateObject("Interstitial", &providerObj).AddComponent<NAdMobInterstitial>();
    interstitial.data = settings.interstitial.data;
    interstitial.delayLoad = settings.interstitial.delayLoad;
    interstitial.priority = settings.interstitial.priority;

    auto& rewarded = scene.CreateObject("Rewarded", &providerObj).AddComponent<NAdMobReward>();
    rewarded.data = settings.rewarded.data;
    rewarded.delayLoad = settings.rewarded.delayLoad;
    rewarded.priority = settings.rewarded.priority;

    auto& banner = scene.CreateObject("Banner", &providerObj).AddComponent<NAdMobBanner>();
    banner.data = settings.banner.data;
    banner.delayLoad = settings.banner.delayLoad;
    banner.priority = settings.banner.priority;
    banner.maxAspectRatio = settings.banner.maxAspectRatio;
  });
}

}  // namespace nuvo
