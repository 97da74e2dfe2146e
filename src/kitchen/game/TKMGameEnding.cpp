#include "kitchen/game/TKMGameEnding.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "core/NEngine.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudUnlockedIngred.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMEndingReceipt.h"
#include "kitchen/game/TKMEndingResult.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/ToluIconMoreGames.h"
#include "shell/ToluSceneLoader.h"

namespace tolu::kitchen::mirel {

void TKMGameEnding::Play(const char* name) {
  if (_sfx != nullptr) _sfx->Play(name);
}

void TKMGameEnding::Init(TKMGameController& gc) {
  if (gc.SceneStarter() == nullptr) {
    platform::Log::Error("TKMGameEnding: the round has no scene starter");
    return;
  }
  Round round;
  round.model = gc.EndingModel;
  for (const TKMCustomer* c : gc.AllCustomers) round.guests.push_back({c->CharModel, c->Likes, c->PerfectOrders});
  round.config = gc.CharacterConfig();
  round.modeId = gc.CurModeId();
  Init(std::move(round), *gc.SceneStarter());
}

void TKMGameEnding::Init(Round round, nuvo::ISceneStarter& starter) {
  _round = std::move(round);
  nuvo::NEngine* engine = starter.Engine();
  _loader = engine != nullptr ? engine->GetSystem<NTaskQueue>(false) : nullptr;
  _sys = engine != nullptr ? engine->GetSystem<TKMSystem>(false) : nullptr;
  _sfx = starter.GetController<ISceneAudioController>(false);
  if (btnHome != nullptr) btnHome->SetActive(false);

  const TKGameEndingModel& model = _round.model;
  if (receipt != nullptr) {
    receipt->Init(model, _sfx);
    receipt->OnOk = [this] {
      if (result == nullptr) return;
      result->Show([this] {
        if (_round.model.UnlockedIngredId.empty() && btnHome != nullptr) btnHome->SetActive(true);
      });
    };
  }
  if (result != nullptr) {
    result->Init(model, _round.guests, _round.config, _sfx);
    result->OnOk = [this] {
      if (_round.model.UnlockedIngredId.empty()) {
        SetNext();
      } else {
        result->Hide();
        ShowUnlockedIngred();
      }
    };
  }
  // The takings are already banked (at game over): the counter starts at the balance before this
  // round and counts them in.
  const int total = model.TotalCoins();
  if (hudCoins != nullptr) hudCoins->Init(starter, _sys != nullptr ? std::max(_sys->Coins() - total, 0) : 0);
  if (moreGames != nullptr) moreGames->Init(&starter).Show(true, {});

  if (receipt == nullptr) return;
  receipt->Show([this, total] {
    auto showOk = [this] { receipt->ShowBtnOk([this] { _counted = true; }); };
    if (hudCoins != nullptr) {
      hudCoins->Add(total, showOk);
    } else {
      showOk();
    }
  });
}

void TKMGameEnding::ShowUnlockedIngred() {
  if (btnHome != nullptr) btnHome->SetActive(true);
  Play(SfxUnlocked);
  const platform::TemplatePtr templ = platform::Resources::LoadTemplate(UnlockedIngredPath);
  if (!templ) {
    platform::Log::Error("TKMGameEnding: no template {}; replaying", UnlockedIngredPath);
    SetNext();
    return;
  }
  platform::SceneObject& obj = platform::Instantiate(templ, &Owner());
  _unlockedIngred = obj.GetComponent<TKHudUnlockedIngred>();
  if (_unlockedIngred == nullptr) {
    platform::Log::Error("TKMGameEnding: the unlocked-ingredient template has no TKHudUnlockedIngred");
    SetNext();
    return;
  }
  // The home button stays tappable over the notice's veil.
  if (btnHome != nullptr && btnHome->Parent() == &Owner()) btnHome->SetSiblingIndex(Owner().ChildCount() - 1);
  _unlockedIngred->Init(_round.modeId, _round.model.UnlockedIngredId);
  _unlockedIngred->OnOk = [this] { SetNext(); };
}

void TKMGameEnding::ToSelect() {
  Play(SfxTap);
  Leave(TKMConstants::SceneSelect);
}

void TKMGameEnding::SetNext() {
  Play(SfxTap);
  Leave("");
}

// sceneName "" reloads the current scene.
void TKMGameEnding::Leave(const std::string& sceneName) {
  if (_leaving) return;  // one way out: a second tap while the scene changes does nothing
  _leaving = true;
  // Called before any scene change is requested, and behind the guard above, so it runs once per
  // ending.
  if (_sys != nullptr) _sys->OnGameDone();
  // The task queue is preferred; the scene manager is used directly only when the engine offered
  // no queue.
  if (_loader != nullptr) {
    if (sceneName.empty()) {
      nuvo::NCoreExt::RestartScene(*_loader);
    } else {
      nuvo::NCoreExt::LoadScene(*_loader, sceneName);
    }
    return;
  }
  platform::SceneManager* scenes = platform::SceneManager::Active();
  if (scenes == nullptr) return;
  if (!sceneName.empty()) {
    scenes->LoadScene(sceneName);
  } else if (const platform::Scene* scene = scenes->ActiveScene()) {
    // Loading the active scene again by its own name is the direct counterpart of RestartScene.
    scenes->LoadScene(scene->Name());
  }
}

}  // namespace tolu::kitchen::mirel
