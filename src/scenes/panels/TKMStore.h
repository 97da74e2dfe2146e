#pragma once
// The coin shop: a global system whose full-screen view lives on the engine's persistent object, so
// any scene can open it (the menu and the select scene do from their coin counters). The view holds
// the player's coin counter, panels that slide and fade in and out together, an alert line, and the
// offer of RewardCoins coins for watching a rewarded ad. While a panel moves, Show is ignored, so a
// quick double tap cannot start a close during the opening.

#include <functional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {
class NLocaleSystem;
class TBQAdSystem;
}  // namespace nuvo
namespace platform {
class CanvasGroup;
}
namespace tolu {
class IGlobalAudioManager;
}

namespace tolu::kitchen::mirel {

class TBQHudCoins;
class TBQStoreAlert;
class TBQStorePanelAnim;
class TKMSystem;

class TKMStore : public platform::Component, public nuvo::ISystem {
 public:
  static constexpr const char* SfxTap = "tap";
  static constexpr const char* SfxCoins = "coins";
  // Coins a watched rewarded ad gives.
  static constexpr int RewardCoins = 25;
  // The alert's locale key when no rewarded ad is loaded, and its text when the locale lacks it.
  static constexpr const char* AdsNotReadyKey = "ads_not_ready";
  static constexpr const char* AdsNotReadyText = "ADS NOT READY YET";
  // The alert when the ads are off and the reward without an ad was given a short while ago.
  static constexpr const char* FreeRewardLaterKey = "free_coins_later";
  static constexpr const char* FreeRewardLaterText = "MORE COINS SOON";

  // Scene data: the view's group (its object's active flag is the view's visibility), its animated
  // panels, its coin counter and its alert line.
  platform::CanvasGroup* viewGroup = nullptr;
  std::vector<TBQStorePanelAnim*> panelAnims;
  TBQHudCoins* hudCoins = nullptr;
  TBQStoreAlert* alert = nullptr;

  // The template "TKMStore" for the engine's list: a root carrying the shop, whose view buildView
  // adds under it and wires into the shop's fields (the game's content knows the layout).
  static platform::TemplatePtr Template(std::function<void(TKMStore& store)> buildView);

  // Hides the view.
  void InitSystem() override;
  // Takes the game system, the ad system, the global sound player and the locale; initialises the
  // panels, the coin counter (with the current coins) and the alert.
  void StartSystem(nuvo::NEngine& gameEngine) override;
  void UpdateSystem(float dt) override { (void)dt; }

  // Opens (true) or closes (false) the view, with SfxTap either way. Opening shows the view, sets the
  // counter to the coins without sound and shows every panel; closing hides every panel and then the
  // view, once the last panel of the list has left. Ignored while a panel moves or when the view is
  // already so.
  void Show(bool flag);
  // The watch-an-ad button: with a rewarded ad loaded, shows it, and the reward notice (only a
  // watched ad gives one) plays SfxCoins and adds RewardCoins with notification; without one, the
  // alert says so. With the ads turned off by a grown-up (house ads off, or consent refused) the
  // reward comes without an ad, at most once every few minutes of play (the alert says when not).
  void WatchAdForCoins();

  bool IsVisible() const;
  bool IsAnimating() const;

 private:
  void GiveReward();
  void ShowAlert(const std::string& text);
  std::string Text(const char* key, const char* fallback) const;

  TKMSystem* _sys = nullptr;
  nuvo::TBQAdSystem* _ads = nullptr;
  IGlobalAudioManager* _sfx = nullptr;
  nuvo::NLocaleSystem* _locale = nullptr;
};

}  // namespace tolu::kitchen::mirel
