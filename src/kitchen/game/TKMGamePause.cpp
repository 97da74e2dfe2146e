#include "kitchen/game/TKMGamePause.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "core/NEngine.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluConstants.h"
#include "shell/ToluParentalGate.h"
#include "shell/ToluPromoFeed.h"
#include "shell/ToluServerSystem.h"

namespace tolu::kitchen::mirel {

TKMGamePause::TKMGamePause() : _promos(std::make_unique<tolu::ToluPromoFeed>()) {}
TKMGamePause::~TKMGamePause() = default;

void TKMGamePause::Init(IKitchenRound& gc) {
  _gc = &gc;
  nuvo::ISceneStarter* starter = gc.SceneStarter();
  _sfx = starter != nullptr ? starter->GetController<ISceneAudioController>(true) : nullptr;
  nuvo::NEngine* engine = starter != nullptr ? starter->Engine() : nullptr;
  if (engine == nullptr) engine = nuvo::NEngine::Instance();
  _sys = engine != nullptr ? engine->GetSystem<TKMSystem>(true) : nullptr;
  if (panel != nullptr) _initPos = panel->GetTransform().Position();
  RefreshSwitches();
  if (btnMoreGames != nullptr) btnMoreGames->SetActive(!tolu::ToluConstants::MoreGamesUrl().Get().empty());
  tolu::ToluServerSystem* server = engine != nullptr ? engine->GetSystem<tolu::ToluServerSystem>(false) : nullptr;
  _promos->Bind(server, promoGames, tolu::ToluPromoFeed::Picture::Thumb, [this] { RefreshPromos(); },
                [this](std::size_t index) {
                  if (index < promoPictures.size() && promoPictures[index] != nullptr)
                    promoPictures[index]->sprite = _promos->Games()[index].sprite;
                });
  RefreshPromos();
  Owner().SetActive(false);
}

void TKMGamePause::Show() {
  if (IsAnimating() || panel == nullptr) return;
  Owner().SetActive(true);
  RefreshSwitches();
  Play(SfxSlide);
  // A place at height 5 gives a slide from 4 to 5, SlideDistance being 1.
  Move(_initPos - platform::Vec3{0.0F, SlideDistance, 0.0F}, _initPos, {});
}

void TKMGamePause::Hide(std::function<void()> onDone) {
  if (IsAnimating() || panel == nullptr) return;
  Play(SfxSlide);
  // onDone runs while the pause object is still active; hiding it comes last.
  Move(_initPos, _initPos - platform::Vec3{0.0F, SlideDistance, 0.0F}, [this, onDone = std::move(onDone)] {
    if (onDone) onDone();
    Owner().SetActive(false);
  });
}

void TKMGamePause::Move(platform::Vec3 from, platform::Vec3 to, std::function<void()> onDone) {
  platform::Transform& target = panel->GetTransform();
  target.SetPosition(from);
  _tw.emplace(0.0F, 1.0F, SlideDuration);
  _tw->OnLerp.AddForever([&target, from, to](float t) {
    target.SetPosition(platform::Vec3::Lerp(from, to, std::clamp(t, 0.0F, 1.0F)));
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    std::function<void()> run = onDone;
    _tw.reset();
    if (run) run();
  });
}

void TKMGamePause::BackToMenu() {
  Play(SfxButton);
  Load(TKMConstants::SceneSelect);
}

void TKMGamePause::Restart() {
  Play(SfxButton);
  Load(TKMConstants::SceneGame);
}

void TKMGamePause::MoreGames() {
  Play(SfxButton);
  const std::string& url = tolu::ToluConstants::MoreGamesUrl().Get();
  if (!url.empty()) tolu::ToluParentalGate::OpenLink(url);
}

void TKMGamePause::OpenPromo(std::size_t slot) {
  const auto& games = PromotedGames();
  if (slot >= games.size() || slot >= promoSlots.size()) return;
  Play(SfxButton);
  tolu::ToluParentalGate::OpenLink(games[slot].Url());
}

const std::vector<tolu::ToluIconMoreGames::AppModel>& TKMGamePause::PromotedGames() const { return _promos->Games(); }

void TKMGamePause::RefreshPromos() {
  const auto& games = _promos->Games();
  const std::size_t shown = std::min(games.size(), promoSlots.size());
  if (promoRow != nullptr) promoRow->SetActive(shown > 0);
  for (std::size_t i = 0; i < promoSlots.size(); ++i) {
    platform::SceneObject* slot = promoSlots[i];
    if (slot == nullptr) continue;
    slot->SetActive(i < shown);
    if (i >= shown) continue;
    const float x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0F) * promoSpacing;
    auto& rt = platform::RectTransform::Of(*slot);
    rt.SetAnchoredPosition({x, rt.AnchoredPosition().y});
    if (i < promoPictures.size() && promoPictures[i] != nullptr)
      promoPictures[i]->sprite = games[i].sprite ? games[i].sprite : sprPromoPlaceholder;
  }
}

void TKMGamePause::Load(const std::string& scene) {
  // A set loadScene takes the scene manager's place; with neither, nothing happens.
  if (loadScene) {
    loadScene(scene);
  } else if (platform::SceneManager* scenes = platform::SceneManager::Active()) {
    scenes->LoadScene(scene);
  }
}

void TKMGamePause::ToggleMusic() {
  if (_sys == nullptr) return;
  // Next must come before SaveSettings: the system's subscription copies the new value into the
  // settings that get saved.
  _sys->IsBgmOn().Next(!_sys->IsBgmOn().Value);
  _sys->SaveSettings();
  RefreshSwitches();
  Play(SfxButton);
}

void TKMGamePause::ToggleSound() {
  if (_sys == nullptr) return;
  _sys->IsSfxOn().Next(!_sys->IsSfxOn().Value);
  _sys->SaveSettings();
  RefreshSwitches();
  Play(SfxButton);  // heard only when the sound has just been switched on
}

void TKMGamePause::RefreshSwitches() {
  if (_sys == nullptr) return;
  if (imgMusic != nullptr) imgMusic->sprite = _sys->IsBgmOn().Value ? sprMusicOn : sprMusicOff;
  if (imgSound != nullptr) imgSound->sprite = _sys->IsSfxOn().Value ? sprSoundOn : sprSoundOff;
}

void TKMGamePause::Play(const char* sfx) {
  if (_sfx != nullptr) _sfx->Play(sfx);
}

void TKMGamePause::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
