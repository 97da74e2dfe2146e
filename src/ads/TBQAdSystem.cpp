#include "ads/TBQAdSystem.h"

#include <utility>

#include "ads/NAdMobManager.h"
#include "platform/ads/IAdService.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

namespace nuvo {

namespace {
// Whether at least wait seconds have passed since last (none yet: always).
bool Waited(double now, double last, double wait) { return last < 0.0 || now - last >= wait; }
}  // namespace

bool TBQAdSystem::ShowInterstitialAfterRound(int finishedRounds, const std::string& playedId) {
  if (!AdsAllowed() || finishedRounds < pacing.firstAfterRounds) return false;
  if (!Waited(_playSeconds, _lastInterstitial, pacing.secondsBetween)) return false;
  if (NAdMobManager* provider = GetProvider<NAdMobManager>(false); provider != nullptr && provider->Service() != nullptr)
    provider->Service()->AvoidPromotionOf(playedId);
  if (!ShowInterstitial()) return false;
  _lastInterstitial = _playSeconds;
  return true;
}

bool TBQAdSystem::WatchAd(AdCallback onDone) {
  const bool ready = IsAvailable(AdType::Rewarded);
  if (ready) Show(AdType::Rewarded, std::move(onDone), nullptr);
  return ready;
}

bool TBQAdSystem::AdsAllowed() const { return HouseAdsOn() && Consent() != platform::ConsentAnswer::Declined; }

platform::PreferenceStore& TBQAdSystem::Prefs() const {
  return prefs != nullptr ? *prefs : platform::Preferences::Store();
}

bool TBQAdSystem::HouseAdsOn() const { return Prefs().GetBool(HouseAdsKey, true); }

void TBQAdSystem::SetHouseAdsOn(bool on) {
  Prefs().SetBool(HouseAdsKey, on);
  Prefs().Save();
}

platform::ConsentAnswer TBQAdSystem::Consent() const {
  NAdMobManager* provider = GetProvider<NAdMobManager>(false);
  return provider != nullptr && provider->Service() != nullptr ? provider->Service()->Consent()
                                                                : platform::ConsentAnswer::None;
}

void TBQAdSystem::SetConsent(platform::ConsentAnswer answer) {
  NAdMobManager* provider = GetProvider<NAdMobManager>(false);
  if (provider == nullptr || provider->Service() == nullptr) {
    platform::Log::Warn("TBQAdSystem: no advertising service to give the consent answer to");
    return;
  }
  provider->Service()->SetConsent(answer);
  provider->ConsentChanged();
}

bool TBQAdSystem::TakeFreeReward() {
  if (!Waited(_playSeconds, _lastFreeReward, pacing.freeRewardSeconds)) return false;
  _lastFreeReward = _playSeconds;
  return true;
}

}  // namespace nuvo
