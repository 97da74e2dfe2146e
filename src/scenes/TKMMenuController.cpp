#include "scenes/TKMMenuController.h"

#include "audio/ISceneAudioController.h"
#include "core/NEngine.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/scene/SceneManager.h"
#include "scenes/TKMMenuBtnPlay.h"
#include "scenes/TKMMenuCharacter.h"
#include "scenes/TKMMenuTitle.h"
#include "shell/NTaskQueue.h"
#include "shell/ToluIconMoreGames.h"
#include "shell/ToluSceneLoader.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/TKMStore.h"

namespace tolu::kitchen::mirel {

void TKMMenuController::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  // Stored before the chef's Init, which asks for it through SceneStarter() when it dresses the
  // character.
  _starter = &sceneStarter;
  nuvo::NEngine* engine = sceneStarter.Engine();
  if (engine != nullptr) {
    _sceneLoader = engine->GetSystem<NTaskQueue>(true);
    _store = engine->GetSystem<TKMStore>(true);
    _sys = engine->GetSystem<TKMSystem>(true);
  }
  SfxManager = sceneStarter.GetController<ISceneAudioController>(true);

  if (popSettings != nullptr) popSettings->Init(sceneStarter, renderCamera);
  if (moreGames != nullptr) moreGames->Init(&sceneStarter).Show(true, {});
  if (hudCoins != nullptr && engine != nullptr) {
    // Without a game system the counter starts at 0.
    hudCoins->Init(*engine, _sys != nullptr ? _sys->Coins() : 0);
    hudCoins->OnTap = [this] { ShowStore(); };
  }
  if (title != nullptr) title->Init(*this);
  if (character != nullptr) character->Init(*this);
  if (btnPlay != nullptr) btnPlay->Init(*this);

  // The entrance, each piece after the one before; a missing piece is skipped.
  auto arriveButton = [this] {
    // This pop marks the title's landing; without a title it sounds at once, as the function is
    // then called directly.
    PlaySfx(SfxPop);
    auto popped = [this] { PlaySfx(SfxPop); };
    // Captures popped by value, since the chef runs this function after the enclosing one has
    // returned.
    auto button = [this, popped] {
      if (btnPlay != nullptr) btnPlay->Animate(popped);
    };
    if (character != nullptr) {
      character->Animate(button);
    } else {
      button();
    }
  };
  if (title != nullptr) {
    title->Animate(arriveButton);
  } else {
    arriveButton();
  }
}

void TKMMenuController::TapPlay() {
  PlaySfx(SfxTap);
  // The loader is preferred; without it the active scene manager loads the scene directly, and
  // with neither the tap only makes its sound.
  if (_sceneLoader != nullptr) {
    nuvo::NCoreExt::LoadScene(*_sceneLoader, TKMConstants::SceneSelect);
  } else if (platform::SceneManager* scenes = platform::SceneManager::Active()) {
    scenes->LoadScene(TKMConstants::SceneSelect);
  }
}

void TKMMenuController::ShowStore() {
  if (_store != nullptr) _store->Show(true);
}

void TKMMenuController::ShowSettings() {
  if (popSettings != nullptr) popSettings->Show();
}

void TKMMenuController::PlaySfx(const std::string& name) {
  if (SfxManager != nullptr) SfxManager->Play(name);
}

}  // namespace tolu::kitchen::mirel
