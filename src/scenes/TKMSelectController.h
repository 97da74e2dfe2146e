#pragma once
// The select scene's controller: the strip of chefs, one per cuisine, slid one screen at a time by the
// previous / next buttons; the centred cuisine's name, level bar and bottom panel; the coin counter
// that opens the coin shop, and the settings and back buttons. Tapping the centred unlocked chef
// starts a round of that cuisine; tapping a locked chef tries to buy the cuisine.
//
// Chefs stand one screen width plus ChefGap units apart, so exactly one is in view.

#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "characters/TChBuilderConfig.h"
#include "core/ISceneStarter.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class Camera;
class SceneObject;
class TextLabel;
}  // namespace platform
namespace nuvo {
class NParticlePool;
}
namespace tolu {
class ISceneAudioController;
class NTaskQueue;
class ToluCookNotif;
}  // namespace tolu

namespace tolu::kitchen::mirel {

class TBQHudCoins;
class TKMSelectBtnNavChar;
class TKMSelectCharacter;
class TKMSelectHudLevelProgress;
class TKMSelectPanel;
class TKMSelectPanelTabDressUpItem;
class TKMSettings;
class TKMStore;
class TKMSystem;

class TKMSelectController : public platform::Component, public nuvo::ISceneController {
 public:
  // World units between two chefs beyond one screen width.
  static constexpr float ChefGap = 2.0F;
  // Seconds of a slide to the next chef.
  static constexpr float SlideDuration = 0.3F;
  static constexpr const char* SfxSlide = "whoosh";
  static constexpr const char* SfxNotEnoughCoins = "bomb";
  static constexpr const char* SfxWear = "star_1";
  // The particle effect played on the chef who puts something on.
  static constexpr const char* FxWear = "poof";
  static constexpr const char* NotEnoughCoinsKey = "not_enough_coins";

  // Scene data.
  platform::Camera* renderCamera = nullptr;
  std::shared_ptr<const charbuilding::TChBuilderConfig> charConfig;
  // One chef view (a TKMSelectCharacter on its root), cloned per cuisine under characterArea, which
  // slides horizontally.
  platform::TemplatePtr templateCharacter;
  platform::SceneObject* characterArea = nullptr;
  TKMSelectBtnNavChar* btnPrev = nullptr;
  TKMSelectBtnNavChar* btnNext = nullptr;
  // The centred cuisine's name, shown in two places.
  platform::TextLabel* txtCurGameMode = nullptr;
  platform::TextLabel* txtGameModeOnLocked = nullptr;
  TKMSelectPanel* bottomPanel = nullptr;
  TBQHudCoins* hudCoins = nullptr;
  TKMSettings* popSettings = nullptr;
  TKMSelectHudLevelProgress* hudLvlProgress = nullptr;

  // Takes the game system, the scene loader and the coin shop from the engine, the notification box,
  // the sound player and the particle pool from the starter; lays out one chef per cuisine; starts
  // the panel, the buttons, the coin counter and the settings; centres the last played cuisine
  // without a slide.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;

  // A tap on a chef (centred or not): unlocked, "tap" and the kitchen scene; locked, buy the cuisine
  // (the price goes, the play sign and the panel come) or the not-enough-coins notice.
  void SelectCharacter(TKMSelectCharacter& ch);
  // Centres chef newIdx (clamped into range; nothing when it is centred already): the game system's
  // current cuisine, the names, the level bar, the panel and the buttons' looks follow; the strip
  // slides over SlideDuration with "whoosh" when animate, else jumps.
  void SetCharacterIdx(int newIdx, bool animate);
  // The back button: "tap" and the menu scene.
  void ToMainMenu();
  // The "make a friend" door: "tap" and the character list scene.
  void ToCharacterList();
  // The settings button: opens the settings panel.
  void ShowSettings();
  // The coin counter: opens the coin shop.
  void ShowStore();

  // For the panels. Each shows the not-enough-coins notice when the game system refuses.
  bool TryLevelUp(const std::string& lvlUpId);
  bool TryPurchaseDressUpItem(const TKMSelectPanelTabDressUpItem& item);
  // Puts on the current cuisine's item accId: saved, "star_1", the "poof" effect on the centred chef,
  // and the chef wears the item's pieces.
  void WearAccessory(const std::string& accId);
  // "bomb" and, in the notification box, the price tag with the coins missing for a price of fee
  // and the locale text "not_enough_coins" small below it.
  void AlertNotEnoughCoins(int fee);

  // The centred chef; nullptr when none.
  TKMSelectCharacter* CurCharacter() const;
  int CurCharacterIdx() const { return _curCharacterIdx; }
  const std::vector<TKMSelectCharacter*>& Characters() const { return _characters; }
  bool IsAnimating() const { return _tw.has_value(); }
  nuvo::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  TKMSystem* Sys() const { return _sys; }

 protected:
  void Update(float dt) override;

 private:
  void LoadScene(const std::string& sceneName);
  void SetStripX(float x);

  nuvo::ISceneStarter* _sceneStarter = nullptr;
  TKMSystem* _sys = nullptr;
  std::vector<TKMSelectCharacter*> _characters;
  int _curCharacterIdx = -1;
  ToluCookNotif* _notif = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  ISceneAudioController* _sfx = nullptr;
  nuvo::NParticlePool* _fx = nullptr;
  NTaskQueue* _sceneLoader = nullptr;
  TKMStore* _store = nullptr;
  // Keeps the chefs' price tags answering the coins while the scene lives.
  platform::ScopedConnection _coinsLink;
};

}  // namespace tolu::kitchen::mirel
