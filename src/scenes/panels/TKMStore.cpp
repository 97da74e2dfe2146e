#include "scenes/panels/TKMStore.h"

#include <algorithm>
#include <utility>

#include "ads/TBQAdSystem.h"
#include "audio/IGlobalAudioManager.h"
#include "core/NEngine.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/NLocaleSystem.h"
#include "scenes/panels/TBQStoreAlert.h"
#include "scenes/panels/TBQStorePanelAnim.h"

namespace tolu::kitchen::mirel {

platform::TemplatePtr TKMStore::Template(std::function<void(TKMStore& store)> buildView) {
  return platform::Template::Create("TKMStore", [buildView = std::move(buildView)](platform::SceneObject& root) {
    auto& store = root.AddComponent<TKMStore>();
    if (buildView) buildView(store);
  });
}

void TKMStore::InitSystem() {
  if (viewGroup != nullptr) viewGroup->Owner().SetActive(false);
}

void TKMStore::StartSystem(nuvo::NEngine& gameEngine) {
  _sys = gameEngine.GetSystem<TKMSystem>(true);
  _ads = gameEngine.GetSystem<nuvo::TBQAdSystem>(true);
  _sfx = gameEngine.GetSystem<IGlobalAudioManager>(true);
  _locale = gameEngine.GetSystem<nuvo::NLocaleSystem>(false);
  for (TBQStorePanelAnim* anim : panelAnims)
    if (anim != nullptr) anim->Init();
  if (hudCoins != nullptr) hudCoins->Init(gameEngine, _sys != nullptr ? _sys->Coins() : 0);
  if (alert != nullptr) alert->Init(gameEngine);
}

void TKMStore::Show(bool flag) {
  if (viewGroup == nullptr || IsAnimating() || IsVisible() == flag) return;
  if (_sfx != nullptr) _sfx->Play(SfxTap);
  if (flag) {
    viewGroup->Owner().SetActive(true);
    viewGroup->alpha = 1.0F;
    if (hudCoins != nullptr && _sys != nullptr) hudCoins->Set(_sys->Coins(), false);
    for (TBQStorePanelAnim* anim : panelAnims)
      if (anim != nullptr) anim->Show({});
    return;
  }
  // The view goes when the last panel of the list has left.
  TBQStorePanelAnim* last = nullptr;
  for (TBQStorePanelAnim* anim : panelAnims)
    if (anim != nullptr) last = anim;
  for (TBQStorePanelAnim* anim : panelAnims) {
    if (anim == nullptr) continue;
    if (anim == last) {
      anim->Hide([this] { viewGroup->Owner().SetActive(false); });
    } else {
      anim->Hide({});
    }
  }
  if (last == nullptr) viewGroup->Owner().SetActive(false);
}

void TKMStore::WatchAdForCoins() {
  // A grown-up turned the ads off: the reward comes without an ad, now and then, so the shop is never
  // a dead end.
  if (_ads != nullptr && !_ads->AdsAllowed()) {
    if (_ads->TakeFreeReward()) {
      GiveReward();
    } else {
      ShowAlert(Text(FreeRewardLaterKey, FreeRewardLaterText));
    }
    return;
  }
  if (_ads != nullptr && _ads->IsRewardedReady()) {
    _ads->WatchAd([this] { GiveReward(); });
    return;
  }
  ShowAlert(Text(AdsNotReadyKey, AdsNotReadyText));
}

void TKMStore::GiveReward() {
  if (_sfx != nullptr) _sfx->Play(SfxCoins);
  if (_sys != nullptr) _sys->ChangeCoins(RewardCoins, true);
}

void TKMStore::ShowAlert(const std::string& text) {
  if (alert == nullptr) {
    platform::Log::Warn("TKMStore: no alert line to say: {}", text);
    return;
  }
  alert->SetText(text).Show();
}

bool TKMStore::IsVisible() const { return viewGroup != nullptr && viewGroup->Owner().ActiveSelf(); }

bool TKMStore::IsAnimating() const {
  return std::any_of(panelAnims.begin(), panelAnims.end(),
                     [](const TBQStorePanelAnim* anim) { return anim != nullptr && anim->IsAnimating(); });
}

std::string TKMStore::Text(const char* key, const char* fallback) const {
  return _locale != nullptr ? _locale->GetTextOr(key, fallback) : fallback;
}

}  // namespace tolu::kitchen::mirel
