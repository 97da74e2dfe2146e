#include "audio/ToluSceneSfxManager.h"

#include <utility>

#include "audio/ISettingsProvider.h"
#include "core/NEngine.h"
#include "input_ui/Assert.h"
#include "input_ui/Print.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"

namespace tolu {

void ToluSceneSfxManager::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  nuvo::Assert::Null(audioSource, "audioSource cant be null");
  nuvo::NEngine* engine = sceneStarter.Engine();
  _settingsProvider = engine != nullptr ? engine->GetSystem<ISettingsProvider>(true) : nullptr;
  _initVolume = IsSfxOn() ? 1.0F : 0.0F;
}

bool ToluSceneSfxManager::Play(const std::string& name) {
  // Checks the switch, not the source's volume, so an effect requested after a fade-out is still
  // played and reported as true, at whatever volume the source then has.
  if (!IsSfxOn() || name.empty() || audioSource == nullptr) return false;
  const platform::AudioClipPtr clip = GetClip(name);
  if (!clip) return false;
  audioSource->PlayOneShot(clip);
  return true;
}

void ToluSceneSfxManager::Stop() {
  if (audioSource != nullptr) audioSource->Stop();
}

// Does not end a running fade, which would write its own level again on the next Update; call it
// once the fade is over.
void ToluSceneSfxManager::ResetVolume() { SetVolume(_initVolume); }

void ToluSceneSfxManager::FadeOut(float duration, std::function<void()> onDone) {
  _fader.emplace(_initVolume, 0.0F, duration, 0.0F);
  _fader->OnLerp.AddForever([this](float volume) { SetVolume(volume); });
  _fader->OnDone.AddForever([this, onDone = std::move(onDone)] {
    const std::function<void()> done = onDone;
    _fader.reset();  // this handler's own fade: nothing of it is touched below
    Stop();
    if (done) done();
  });
}

float ToluSceneSfxManager::Volume() const { return audioSource != nullptr ? audioSource->Volume() : 0.0F; }

void ToluSceneSfxManager::SetVolume(float volume) {
  if (audioSource != nullptr) audioSource->SetVolume(volume);
}

void ToluSceneSfxManager::Update(float dt) {
  if (_fader) _fader->Run(dt);
}

platform::AudioClipPtr ToluSceneSfxManager::GetClip(const std::string& name) {
  if (const auto it = _audioClips.find(name); it != _audioClips.end()) return it->second;
  platform::AudioClipPtr clip = platform::Resources::Load<platform::AudioClip>(resourcePath + "/" + name);
  if (!clip) {
    nuvo::Print::Warn("cant find audio with name: " + name);
    // Returns before the emplace, so the cache holds no null entries and a later request tries the
    // load again.
    return nullptr;
  }
  _audioClips.emplace(name, clip);
  return clip;
}

bool ToluSceneSfxManager::IsSfxOn() const { return _settingsProvider == nullptr || _settingsProvider->IsSfxOn().Value; }

}  // namespace tolu
