#include "audio/TDZAudioManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/ISettingsProvider.h"
#include "core/NEngine.h"
#include "input_ui/Assert.h"
#include "input_ui/Print.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tolu {

platform::TemplatePtr TDZAudioManager::Template(std::string defaultBgm, std::string bgmPath, std::string sfxPath) {
  return platform::Template::Create(
      "TDZAudioManager", [defaultBgm = std::move(defaultBgm), bgmPath = std::move(bgmPath),
                          sfxPath = std::move(sfxPath)](platform::SceneObject& root) {
        auto& manager = root.AddComponent<TDZAudioManager>();
        manager.defaultBgm = defaultBgm;
        manager.bgmPath = bgmPath;
        manager.sfxPath = sfxPath;
        platform::Scene& scene = root.GetScene();
        manager.bgmAudioSource = &scene.CreateObject("Bgm", &root).AddComponent<platform::AudioSource>();
        manager.bgmFadeSource = &scene.CreateObject("BgmOut", &root).AddComponent<platform::AudioSource>();
        manager.sfxAudioSource = &scene.CreateObject("Sfx", &root).AddComponent<platform::AudioSource>();
      });
}

void TDZAudioManager::StartSystem(nuvo::NEngine& gameEngine) {
  _settings = gameEngine.GetSystem<ISettingsProvider>(true);
  // Must follow the settings lookup, because InitBgm reads _settings to choose the starting
  // volume.
  InitBgm();
  if (_settings != nullptr) {
    _bgmWatch = _settings->IsBgmOn().Subscribe([this](const bool& isOn) { OnToggleBgm(isOn); });
    _sfxWatch = _settings->IsSfxOn().Subscribe([this](const bool& isOn) { OnToggleSfx(isOn); });
  }
}

void TDZAudioManager::UpdateSystem(float dt) {
  if (_fader) _fader->Run(dt);
  if (_crossfader) _crossfader->Run(dt);
  UpdateDuck(dt);
}

void TDZAudioManager::PlayBgm(const std::string& name) {
  if (_crossfader) {
    // Two tracks sound already: the next one waits for this crossfade to end, so none is cut off.
    _pendingBgm = name == _bgmName ? "" : name;
    return;
  }
  if (name == _bgmName || bgmAudioSource == nullptr || bgmFadeSource == nullptr) return;
  const platform::AudioClipPtr clip = platform::Resources::Load<platform::AudioClip>(bgmPath + "/" + name);
  if (!clip) {
    nuvo::Print::Error("bgm: " + bgmPath + "/" + name + " not found");
    return;
  }
  _bgmName = name;
  std::swap(bgmAudioSource, bgmFadeSource);
  bgmAudioSource->clip = clip;
  bgmAudioSource->loop = true;
  if (_bgmVolume <= 0.0F) {
    StopBgm();
    return;
  }
  bgmAudioSource->Play();
  _inShare = 0.0F;
  ApplyBgmVolume();
  _crossfader.emplace(0.0F, 1.0F, durationCrossfade, 0.0F);
  _crossfader->OnLerp.AddForever([this](float share) {
    _inShare = share;
    ApplyBgmVolume();
  });
  _crossfader->OnDone.AddForever([this] {
    _crossfader.reset();
    bgmFadeSource->Stop();
    bgmFadeSource->clip = nullptr;  // the old track's decoded samples can go when the cache lets go
    if (!_pendingBgm.empty()) PlayBgm(std::exchange(_pendingBgm, std::string()));
  });
}

bool TDZAudioManager::Play(const std::string& name) {
  if (!IsSfxOn() || name.empty() || sfxAudioSource == nullptr) return false;
  // A name without a clip is skipped silently.
  if (const platform::AudioClipPtr clip = GetSfxClip(name)) sfxAudioSource->PlayOneShot(clip);
  return false;
}

void TDZAudioManager::OnToggleBgm(bool isOn) {
  _bgmVolume = isOn ? 1.0F : 0.0F;
  FadeBgm(isOn);
}

void TDZAudioManager::OnToggleSfx(bool isOn) { SetSfxVolume(isOn ? 1.0F : 0.0F); }

void TDZAudioManager::SetBgmVolume(float volume) {
  _bgmVolume = volume;
  FadeBgm(volume > 0.0F);
}

void TDZAudioManager::SetSfxVolume(float volume) {
  _sfxVolume = volume;
  if (sfxAudioSource != nullptr) sfxAudioSource->SetVolume(volume);
}

void TDZAudioManager::FadeBgm(bool flag, std::function<void()> onDone) {
  const float from = flag ? 0.0F : 1.0F;
  const float to = flag ? 1.0F : 0.0F;
  // The fade's first value at once, so a track restarted in the middle of a fade-out does not
  // sound at the old level for a frame.
  _onShare = from;
  if (flag && bgmAudioSource != nullptr) {
    // Music back on: the place's track alone, from its beginning.
    _crossfader.reset();
    _inShare = 1.0F;
    if (bgmFadeSource != nullptr) bgmFadeSource->Stop();
    if (!_pendingBgm.empty()) {
      // A track asked for during a crossfade that this cuts off: it is the place's track now.
      const std::string pending = std::exchange(_pendingBgm, std::string());
      const float onShare = std::exchange(_bgmVolume, 0.0F);
      PlayBgm(pending);  // with music counted off: it only takes the place's clip
      _bgmVolume = onShare;
    }
    bgmAudioSource->Play();
  }
  ApplyBgmVolume();
  _fader.emplace(from, to, durationFade, 0.0F);  // a running fade is dropped unfinished
  _fader->OnLerp.AddForever([this](float share) {
    _onShare = share;
    ApplyBgmVolume();
  });
  _fader->OnDone.AddForever([this, flag, onDone = std::move(onDone)] {
    const std::function<void()> done = onDone;
    _fader.reset();  // this handler's own fade: nothing of it is touched below
    if (!flag) StopBgm();
    if (done) done();
  });
}

void TDZAudioManager::ApplyBgmVolume() {
  if (bgmAudioSource != nullptr) bgmAudioSource->SetVolume(_onShare * _inShare * _duck);
  if (bgmFadeSource != nullptr) bgmFadeSource->SetVolume(_onShare * (1.0F - _inShare) * _duck);
}

void TDZAudioManager::StopBgm() {
  _crossfader.reset();
  _inShare = 1.0F;
  if (bgmAudioSource != nullptr) bgmAudioSource->Stop();
  if (bgmFadeSource != nullptr) bgmFadeSource->Stop();
  // A track asked for during a cut-off crossfade is still the place's: it plays once music is on.
  if (!_pendingBgm.empty()) PlayBgm(std::exchange(_pendingBgm, std::string()));
}

void TDZAudioManager::UpdateDuck(float dt) {
  const bool voice = platform::AudioDevice::Current().AnyPlaying(
      [this](const platform::AudioClip& clip) { return clip.Genre() == voiceGenre; });
  const float target = voice ? duckVolume : 1.0F;
  const float seconds = std::max(voice ? durationDuck : durationUnduck, 1e-3F);
  const float step = std::max(dt, 0.0F) * std::fabs(1.0F - duckVolume) / seconds;
  const float duck = target < _duck ? std::max(target, _duck - step) : std::min(target, _duck + step);
  if (duck == _duck) return;
  _duck = duck;
  ApplyBgmVolume();
}

void TDZAudioManager::InitBgm() {
  _bgmVolume = _settings == nullptr || _settings->IsBgmOn().Value ? 1.0F : 0.0F;
  _onShare = _bgmVolume;
  if (defaultBgm.empty()) return;  // silent until a place names its music
  const platform::AudioClipPtr clip = platform::Resources::Load<platform::AudioClip>(bgmPath + "/" + defaultBgm);
  nuvo::Assert::Null(clip, "the music track must exist");
  if (!clip) nuvo::Print::Error("bgm: " + bgmPath + "/" + defaultBgm + " not found");
  _bgmName = defaultBgm;
  if (bgmAudioSource == nullptr) return;
  bgmAudioSource->clip = clip;
  bgmAudioSource->SetVolume(_bgmVolume);
  bgmAudioSource->loop = true;
  if (_bgmVolume > 0.0F) FadeBgm(true);
}

platform::AudioClipPtr TDZAudioManager::GetSfxClip(const std::string& name) {
  if (const auto it = _sfxClips.find(name); it != _sfxClips.end()) return it->second;
  platform::AudioClipPtr clip = platform::Resources::Load<platform::AudioClip>(sfxPath + "/" + name);
  // A failed load is stored too, so a missing name costs one lookup: the second request finds the
  // nullptr entry and returns it without loading.
  _sfxClips.emplace(name, clip);
  return clip;
}

bool TDZAudioManager::IsSfxOn() const { return _settings == nullptr || _settings->IsSfxOn().Value; }

}  // namespace tolu
