#include "scenes/TKMSelectController.h"

#include <algorithm>
#include <cctype>

#include "audio/ISceneAudioController.h"
#include "core/NEngine.h"
#include "input_ui/NParticlePool.h"
#include "core/StringExt.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMSelectBtnNavChar.h"
#include "scenes/TKMSelectCharacter.h"
#include "scenes/TKMSelectHudLevelProgress.h"
#include "scenes/TKMSelectPanel.h"
#include "scenes/TKMSelectPanelTabDressUpItem.h"
#include "shell/ToluSceneLoader.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/TKMStore.h"
#include "shell/ToluTexts.h"

namespace tolu::kitchen::mirel {
namespace {

// The name as the scene shows it: the text "cuisine_<id>" of the trimmed, lower-cased id, in
// English the id upper-cased ("japanese" is "JAPANESE").
std::string DisplayName(const std::string& id) {
  const std::string standard = nuvo::StringExt::Standardize(id);
  std::string english = standard;
  std::transform(english.begin(), english.end(), english.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ToluTexts::Get("cuisine_" + standard, english);
}

// The configured dress-up item accId of bundle (standard comparison); nullptr when none.
const TKGameModeAccessoriesModel* FindAccessory(const TKGameModeBundleModel& bundle, const std::string& accId) {
  // The result points into the bundle's own list, so it is good only while that list stays
  // unchanged.
  for (const TKGameModeAccessoriesModel& entry : bundle.Origin().accessories)
    if (nuvo::StringExt::CompareStandard(entry.id, accId)) return &entry;
  return nullptr;
}

}  // namespace

void TKMSelectController::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  _sceneStarter = &sceneStarter;
  nuvo::NEngine* engine = sceneStarter.Engine();
  if (engine != nullptr) {
    _sys = engine->GetSystem<TKMSystem>(true);
    _sceneLoader = engine->GetSystem<NTaskQueue>(true);
    _store = engine->GetSystem<TKMStore>(true);
  }
  _notif = sceneStarter.GetController<ToluCookNotif>(true);
  _sfx = sceneStarter.GetController<ISceneAudioController>(true);
  _fx = sceneStarter.GetController<nuvo::NParticlePool>(true);
  if (_sys == nullptr) return;

  // One chef per cuisine, a screen width plus the gap apart.
  const float w = renderCamera != nullptr ? renderCamera->ViewSize().x : 0.0F;
  float x = 0.0F;
  const auto& bundles = _sys->BundleModes();
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    const TKGameModeBundleModel& bundle = bundles[i];
    const std::string& id = bundle.Origin().id;
    if (templateCharacter == nullptr || characterArea == nullptr) break;
    platform::SceneObject& obj = platform::Instantiate(templateCharacter, characterArea);
    auto* view = obj.GetComponent<TKMSelectCharacter>();
    if (view == nullptr) {
      obj.Destroy();
      continue;
    }
    view->Init(*this, id, static_cast<int>(i), TKMConstants::GetGameCharacter(id), bundle.Origin().unlockFee, x);
    view->SetUnlocked(bundle.Progress().isUnlocked);
    view->ShowCoins(_sys->Coins());
    const std::string& accId = bundle.Progress().character.accId;
    if (!accId.empty()) {
      if (const TKGameModeAccessoriesModel* entry = FindAccessory(bundle, accId)) view->SetAccessories(entry->accIds);
    }
    platform::Vec3 at = obj.GetTransform().Position();
    at.x = x;
    obj.GetTransform().SetPosition(at);
    _characters.push_back(view);
    x += w + ChefGap;
  }

  _coinsLink = _sys->OnCoinsChanged.Add([this](int coins) {
    for (TKMSelectCharacter* view : _characters) view->ShowCoins(coins);
  });

  if (bottomPanel != nullptr) bottomPanel->Init(*this);
  // The arrows are objects of this scene: their lists die with this controller.
  if (btnPrev != nullptr) {
    btnPrev->Init(*this);
    btnPrev->OnTap.AddForever([this] { SetCharacterIdx(_curCharacterIdx - 1, true); });
  }
  if (btnNext != nullptr) {
    btnNext->Init(*this);
    btnNext->OnTap.AddForever([this] { SetCharacterIdx(_curCharacterIdx + 1, true); });
  }
  if (hudCoins != nullptr && engine != nullptr) {
    hudCoins->Init(*engine, _sys->Coins());
    hudCoins->OnTap = [this] { ShowStore(); };
  }
  if (popSettings != nullptr) popSettings->Init(sceneStarter, renderCamera);
  SetCharacterIdx(_sys->CurModeIdx, false);
}

void TKMSelectController::SelectCharacter(TKMSelectCharacter& ch) {
  if (_sys == nullptr) return;
  if (ch.IsUnlocked) {
    if (_sfx != nullptr) _sfx->Play(TKMConstants::SfxTap);
    LoadScene(TKMConstants::SceneGame);
    return;
  }
  if (_sys->TryUnlockGameMode(ch.Id)) {
    ch.SetUnlocked(true);
    if (bottomPanel != nullptr) bottomPanel->Set(_sys->CurMode());
  } else {
    const auto& modes = _sys->BundleModes();
    const auto idx = static_cast<std::size_t>(ch.Idx);
    AlertNotEnoughCoins(idx < modes.size() ? modes[idx].Origin().unlockFee : 0);
  }
}

void TKMSelectController::SetCharacterIdx(int newIdx, bool animate) {
  if (_sys == nullptr || _characters.empty()) return;
  newIdx = std::clamp(newIdx, 0, static_cast<int>(_characters.size()) - 1);
  if (newIdx == _curCharacterIdx) return;
  _curCharacterIdx = newIdx;
  TKMSelectCharacter& ch = *_characters[static_cast<std::size_t>(newIdx)];
  _sys->CurModeIdx = ch.Idx;

  const std::string name = DisplayName(ch.Id);
  if (txtCurGameMode != nullptr) txtCurGameMode->text = name;
  if (txtGameModeOnLocked != nullptr) txtGameModeOnLocked->text = name;
  if (hudLvlProgress != nullptr) hudLvlProgress->Set(_sys->CurMode().Progress());

  const float from = characterArea != nullptr ? characterArea->GetTransform().Position().x : 0.0F;
  const float to = -ch.InitX;
  if (animate) {
    if (_sfx != nullptr) _sfx->Play(SfxSlide);
    _tw.emplace(from, to, SlideDuration);
    _tw->OnLerp.AddForever([this](float value) { SetStripX(value); });
    _tw->OnDone.AddForever([this] { _tw.reset(); });
  } else {
    _tw.reset();
    SetStripX(to);
  }

  if (bottomPanel != nullptr) bottomPanel->Set(_sys->CurMode());
  const int last = static_cast<int>(_characters.size()) - 1;
  if (btnPrev != nullptr) btnPrev->SetDisabled(newIdx == 0);
  if (btnNext != nullptr) btnNext->SetDisabled(newIdx == last);
}

void TKMSelectController::ToMainMenu() {
  if (_sfx != nullptr) _sfx->Play(TKMConstants::SfxTap);
  LoadScene(TKMConstants::SceneMenu);
}

void TKMSelectController::ToCharacterList() {
  if (_sfx != nullptr) _sfx->Play(TKMConstants::SfxTap);
  LoadScene(TKMConstants::SceneCharList);
}

void TKMSelectController::ShowSettings() {
  if (popSettings != nullptr) popSettings->Show();
}

void TKMSelectController::ShowStore() {
  if (_store != nullptr) _store->Show(true);
}

bool TKMSelectController::TryLevelUp(const std::string& lvlUpId) {
  const bool done = _sys != nullptr && _sys->TryLevelUp(lvlUpId);
  if (!done) AlertNotEnoughCoins(_sys != nullptr ? _sys->NextLevelUpFee(lvlUpId) : 0);
  return done;
}

bool TKMSelectController::TryPurchaseDressUpItem(const TKMSelectPanelTabDressUpItem& item) {
  const bool done = _sys != nullptr && _sys->TryPurchaseDressUpItem(item.Id());
  if (done) {
    WearAccessory(item.Id());
  } else {
    const TKGameModeAccessoriesModel* entry = _sys != nullptr ? FindAccessory(_sys->CurMode(), item.Id()) : nullptr;
    AlertNotEnoughCoins(entry != nullptr ? entry->fee : 0);
  }
  return done;
}

// The choice is stored for the current cuisine first, then shown on the centred chef.
void TKMSelectController::WearAccessory(const std::string& accId) {
  if (_sys == nullptr) return;
  _sys->WearAccessory(accId);
  if (_sfx != nullptr) _sfx->Play(SfxWear);
  TKMSelectCharacter* ch = CurCharacter();
  if (_fx != nullptr && ch != nullptr) _fx->Activate(FxWear, ch->GetTransform().Position());
  if (ch != nullptr) {
    // When the item is not configured for this cuisine the chef keeps its present pieces, though
    // the sound and effect have already played.
    if (const TKGameModeAccessoriesModel* entry = FindAccessory(_sys->CurMode(), accId)) ch->SetAccessories(entry->accIds);
  }
}

void TKMSelectController::AlertNotEnoughCoins(int fee) {
  if (_sfx != nullptr) _sfx->Play(SfxNotEnoughCoins);
  const int missing = _sys != nullptr ? fee - _sys->Coins() : fee;
  if (_notif != nullptr) _notif->AlertNoCoins(NotEnoughCoinsKey, missing, 0.5F, 1.0F);
}

TKMSelectCharacter* TKMSelectController::CurCharacter() const {
  // Covers the time before the first centring, when the index is -1, and an empty strip.
  if (_curCharacterIdx < 0 || _curCharacterIdx >= static_cast<int>(_characters.size())) return nullptr;
  return _characters[static_cast<std::size_t>(_curCharacterIdx)];
}

void TKMSelectController::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void TKMSelectController::LoadScene(const std::string& sceneName) {
  // Falls back to the active scene manager when the engine gave no loader; with neither, the scene
  // stays.
  if (_sceneLoader != nullptr) {
    nuvo::NCoreExt::LoadScene(*_sceneLoader, sceneName);
  } else if (platform::SceneManager* scenes = platform::SceneManager::Active()) {
    scenes->LoadScene(sceneName);
  }
}

void TKMSelectController::SetStripX(float x) {
  if (characterArea == nullptr) return;
  // Reads the whole position first so that the strip's height and depth survive the slide.
  platform::Vec3 at = characterArea->GetTransform().Position();
  at.x = x;
  characterArea->GetTransform().SetPosition(at);
}

}  // namespace tolu::kitchen::mirel
