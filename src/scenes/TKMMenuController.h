#pragma once
// The menu scene's controller. At scene start it sets up the settings panel, the more-games icon and
// the coin counter, then plays the entrance: the title drops in, "pop", the chef rises and says
// "hi", the play button arrives, "pop". Play loads the select scene behind the scene loader's
// overlay; the coin counter opens the coin shop; the settings button opens the settings panel.

#include <string>

#include "core/ISceneStarter.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}
namespace tolu {
class ISceneAudioController;
class NTaskQueue;
class ToluIconMoreGames;
}  // namespace tolu

namespace tolu::kitchen::mirel {

class TBQHudCoins;
class TKMMenuBtnPlay;
class TKMMenuCharacter;
class TKMMenuTitle;
class TKMSettings;
class TKMStore;
class TKMSystem;

class TKMMenuController : public platform::Component, public nuvo::ISceneController {
 public:
  static constexpr const char* SfxPop = "pop";
  static constexpr const char* SfxTap = "tap";

  // Scene data. Each may be missing; what is missing is left out of the scene's start.
  platform::Camera* renderCamera = nullptr;
  TKMMenuCharacter* character = nullptr;
  TKMMenuTitle* title = nullptr;
  TKMMenuBtnPlay* btnPlay = nullptr;
  TKMSettings* popSettings = nullptr;
  ToluIconMoreGames* moreGames = nullptr;
  TBQHudCoins* hudCoins = nullptr;
  // The scene's sound player, taken from the starter.
  ISceneAudioController* SfxManager = nullptr;

  // Takes the scene loader, the coin shop and the game system from the engine and the sound player
  // from the starter; initialises the settings panel, the more-games icon (and shows it), the coin
  // counter (its tap opens the shop), the title, the chef and the play button; starts the entrance.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;
  // Plays "tap" and loads the select scene through the scene loader (directly when the engine has
  // no loader).
  void TapPlay();
  // Opens the coin shop.
  void ShowStore();
  // Opens the settings panel.
  void ShowSettings();
  // Plays the named effect on the scene's sound player, when there is one.
  void PlaySfx(const std::string& name);

  nuvo::ISceneStarter* SceneStarter() const { return _starter; }
  TKMSystem* System() const { return _sys; }

 private:
  nuvo::ISceneStarter* _starter = nullptr;
  NTaskQueue* _sceneLoader = nullptr;
  TKMSystem* _sys = nullptr;
  TKMStore* _store = nullptr;
};

}  // namespace tolu::kitchen::mirel
