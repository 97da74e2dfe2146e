/*
 * Runs the global music and one-shot effects on two audio sources. StartSystem looks up the
 * settings, prepares the looping track and then subscribes to both switches, whose changes arrive
 * in OnToggleBgm and OnToggleSfx. Music changes go through FadeBgm, which puts a fade into _fader;
 * UpdateSystem must keep being called for that fade to move and finish. Effects bypass the fader:
 * Play finds its clip through a cache, and the switch sets the source's volume directly.
 */
#include "audio/TDZAudioManager.h"

#include <utility>

#include "audio/ISettingsProvider.h"
#include "core/NEngine.h"
#include "input_ui/Assert.h"
#include "input_ui/Print.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tolu {

platform::TemplatePtr TDZAudioManager::Template(std::string defaultBgm, std::string bgmPath, std::string sfxPath) {
  return platform::Template::Create(
      "TDZAudioManager", [defaultBgm = std::move(defaultBgm), bgmPath = std::move(bgmPath),
                          sfxPath = std::move(sfxPath)](platform::SceneObject& root) {
        // The strings are copied, not moved, out of the captures, so the template can build the
        // same manager again.
        auto& manager = root.AddComponent<TDZAudioManager>();
        manager.defaultBgm = defaultBgm;
        manager.bgmPath = bgmPath;
        manager.sfxPath = sfxPath;
        platform::Scene& scene = root.GetScene();
        manager.bgmAudioSource = &scene.CreateObject("Bgm", &root).AddComponent<platform::AudioSource>();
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
  // Without this call a fade-in would stay silent at 0 and a fade-out would never reach its Stop.
  if (_fader) _fader->Run(dt);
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
  // Both ends are fixed and do not depend on the current volume or on _bgmVolume.
  const float from = flag ? 0.0F : 1.0F;
  const float to = flag ? 1.0F : 0.0F;
  if (bgmAudioSource != nullptr) {
    // The fade's first value at once, so a track restarted in the middle of a fade-out does not
    // sound at the old level for a frame.
    bgmAudioSource->SetVolume(from);
    if (flag) bgmAudioSource->Play();
  }
  _fader.emplace(from, to, durationFade, 0.0F);  // a running fade is dropped unfinished
  _fader->OnLerp.Add([this](float volume) {
    if (bgmAudioSource != nullptr) bgmAudioSource->SetVolume(volume);
  });
  _fader->OnDone.Add([this, flag, onDone = std::move(onDone)] {
    // The callback is copied to a local and run last, after the fader is gone, so IsFading is
    // already false inside it and a fade it starts is not wiped by the reset.
    const std::function<void()> done = onDone;
    _fader.reset();  // this handler's own fade: nothing of it is touched below
    if (!flag && bgmAudioSource != nullptr) bgmAudioSource->Stop();
    if (done) done();
  });
}

void TDZAudioManager::InitBgm() {
  // The condition groups as (no settings or switch on) ? 1 : 0, so a missing provider gives 1.
  _bgmVolume = _settings == nullptr || _settings->IsBgmOn().Value ? 1.0F : 0.0F;
  const platform::AudioClipPtr clip = platform::Resources::Load<platform::AudioClip>(bgmPath + "/" + defaultBgm);
  nuvo::Assert::Null(clip, "the music track must exist");
  if (!clip) nuvo::Print::Error("bgm: " + bgmPath + "/" + defaultBgm + " not found");
  if (bgmAudioSource == nullptr) return;
  bgmAudioSource->clip = clip;
  bgmAudioSource->SetVolume(_bgmVolume);
  bgmAudioSource->loop = true;
  // FadeBgm sets the volume back to 0 and starts the source. With music off the source is left
  // unstarted but with clip and loop set, so a later switch-on only needs the fade.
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
