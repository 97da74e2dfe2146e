#include "scenes/panels/TKMParentsCorner.h"

#include <optional>
#include <utility>

#include "ads/TBQAdSystem.h"
#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "core/NEngine.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/panels/TBQSettingsBtnToggle.h"
#include "shell/NLocaleSystem.h"
#include "shell/NTaskQueue.h"
#include "shell/ToluSceneLoader.h"

namespace tolu::kitchen::mirel {

void TKMParentsCorner::Init(nuvo::ISceneStarter& starter) {
  nuvo::NEngine* engine = starter.Engine();
  if (engine == nullptr) engine = nuvo::NEngine::Instance();
  if (engine != nullptr) {
    _sys = engine->GetSystem<TKMSystem>(true);
    _ads = engine->GetSystem<nuvo::TBQAdSystem>(false);
    _locale = engine->GetSystem<nuvo::NLocaleSystem>(false);
    _sceneLoader = engine->GetSystem<NTaskQueue>(true);
  }
  _sfx = starter.GetController<ISceneAudioController>(true);
  _notif = starter.GetController<ToluCookNotif>(true);

  _links.clear();
  if (_sys != nullptr) {
    BindSwitch(btnMusic, _sys->IsBgmOn().Value, [this](bool on) {
      _sys->IsBgmOn().Next(on);
      _sys->SaveSettings();
    });
    BindSwitch(btnSound, _sys->IsSfxOn().Value, [this](bool on) {
      _sys->IsSfxOn().Next(on);
      _sys->SaveSettings();
    });
  }
  BindSwitch(btnHouseAds, _ads == nullptr || _ads->HouseAdsOn(), [this](bool on) {
    if (_ads != nullptr) _ads->SetHouseAdsOn(on);
  });
  BindSwitch(btnRelaxed, IsRelaxedPlay(), [](bool on) {
    platform::Preferences::SetBool(TKMGameController::RelaxedPref, on);
    platform::Preferences::Save();
  });
  Owner().SetActive(false);
}

void TKMParentsCorner::BindSwitch(TBQSettingsBtnToggle* toggle, bool value, std::function<void(bool)> onChange) {
  if (toggle == nullptr) return;
  toggle->Init(value);
  _links.emplace_back(toggle->IsEnable.Subscribe([this, onChange = std::move(onChange)](const bool& on) {
    onChange(on);
    Play(SfxTap);
  }));
}

bool TKMParentsCorner::IsRelaxedPlay() { return platform::Preferences::GetBool(TKMGameController::RelaxedPref, false); }

bool TKMParentsCorner::IsOpen() const { return Owner().ActiveSelf(); }

void TKMParentsCorner::Show() {
  if (IsOpen()) return;
  Owner().SetActive(true);
  Refresh();
  Play(SfxMove);
}

void TKMParentsCorner::Hide() {
  if (!IsOpen()) return;
  Play(SfxMove);
  Owner().SetActive(false);
  OnClosed.Invoke();
}

void TKMParentsCorner::Refresh() {
  for (const Text& text : texts)
    if (text.label != nullptr) text.label->text = LocaleText(text.key, text.fallback);
  // The switches show what is stored now (music and sound may have changed in the settings panel).
  const auto place = [](TBQSettingsBtnToggle* toggle, bool value) {
    if (toggle == nullptr) return;
    toggle->IsEnable.Value = value;
    toggle->Set(value, true);
  };
  if (_sys != nullptr) {
    place(btnMusic, _sys->IsBgmOn().Value);
    place(btnSound, _sys->IsSfxOn().Value);
  }
  place(btnHouseAds, _ads == nullptr || _ads->HouseAdsOn());
  place(btnRelaxed, IsRelaxedPlay());

  const platform::ConsentAnswer consent = _ads != nullptr ? _ads->Consent() : platform::ConsentAnswer::None;
  const auto mark = [](platform::Image* image, bool chosen) {
    if (image != nullptr) image->color.a = chosen ? ChosenAlpha : UnchosenAlpha;
  };
  mark(btnConsentYes, consent == platform::ConsentAnswer::Accepted);
  mark(btnConsentNo, consent == platform::ConsentAnswer::Declined);
  const std::string chosen = nuvo::NLocaleSystem::ChosenLang();
  for (const LangButton& button : langButtons) mark(button.image, button.lang == chosen);
}

void TKMParentsCorner::AnswerConsent(bool accept) {
  Play(SfxTap);
  if (_ads == nullptr) {
    platform::Log::Warn("TKMParentsCorner: no ad system to give the ads answer to");
    return;
  }
  _ads->SetConsent(accept ? platform::ConsentAnswer::Accepted : platform::ConsentAnswer::Declined);
  Refresh();
}

void TKMParentsCorner::ChooseLang(const std::string& lang) {
  Play(SfxTap);
  if (_locale == nullptr || !_locale->ChooseLang(lang)) {
    platform::Log::Warn("TKMParentsCorner: the language '{}' cannot be chosen", lang);
    return;
  }
  Refresh();
  // Every text of the scene is in the new language once the scene starts again.
  RestartScene();
}

void TKMParentsCorner::ResetGame() {
  Play(SfxTap);
  if (_notif == nullptr) {
    platform::Log::Error("TKMParentsCorner: no notification box to ask the reset question in");
    return;
  }
  _notif->ShowYesNo(
      LocaleText(ResetQuestionKey, ResetQuestionText),
      [this] {
        if (_sys != nullptr) _sys->ResetGame();
        RestartScene();
      },
      [this] { _notif->Hide(NotifHideDuration, 0.0F); });
}

void TKMParentsCorner::RestartScene() {
  if (_sceneLoader != nullptr) {
    nuvo::NCoreExt::RestartScene(*_sceneLoader);
  } else {
    platform::Log::Error("TKMParentsCorner: no scene loader to restart the scene with");
  }
}

void TKMParentsCorner::Play(const char* sfx) const {
  if (_sfx != nullptr) _sfx->Play(sfx);
}

std::string TKMParentsCorner::LocaleText(const std::string& key, const std::string& fallback) const {
  return _locale != nullptr ? _locale->GetTextOr(key, fallback) : fallback;
}

}  // namespace tolu::kitchen::mirel
