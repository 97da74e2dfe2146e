/*
 * Plays sound effects by name on a pool of reusable channels. A play resolves the name to a clip,
 * takes a free channel and appends it to _currentPlaying; each reset of a channel raises
 * OnDeactivated, whose handler removes it again. That list therefore stays in start order, which
 * decides what is stepped first and what recycling stops first. InitAudioManager has to run before
 * any play, since it builds the channels.
 */
#include "audio/NSfxManager.h"

#include <algorithm>
#include <utility>

#include "audio/ClipFolder.h"
#include "input_ui/Print.h"
#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

void NSfxManager::InitAudioManager() {
  if (isPreLoad)
    for (const platform::AudioClipPtr& clip : detail::LoadClipsUnder(path)) _audioClips.try_emplace(clip->name, clip);
  if (templateSound) {
    const int count = std::max(sfxChannel, 0);
    _sources.reserve(static_cast<std::size_t>(count));
    _currentPlaying.reserve(static_cast<std::size_t>(count));
    _stepping.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      platform::SceneObject& obj = platform::Instantiate(templateSound, &Owner());
      NSound* sound = obj.GetComponent<NSound>();
      if (sound == nullptr) {
        Print::Error("sfx: the channel template " + templateSound->name + " has no NSound");
        // The copies all come from one template, so the next one would lack an NSound too.
        obj.Destroy();
        break;
      }
      sound->InitSound();
      _deactivated.emplace_back(sound->OnDeactivated.Add([this, sound] { std::erase(_currentPlaying, sound); }));
      _sources.push_back(sound);
    }
  }
  // Comes last so that it reaches the channels just built; a volume set earlier is overwritten.
  SetVolume(1.0F);
}

void NSfxManager::UpdateAudio(float dt) {
  // A channel's callback may start or stop others; step a copy so the list can change meanwhile.
  _stepping.assign(_currentPlaying.begin(), _currentPlaying.end());
  // Membership is checked again for each channel: one that an earlier callback stopped is skipped,
  // and one newly taken that is not in the copy gets its first step next frame.
  for (NSound* sound : _stepping)
    if (std::find(_currentPlaying.begin(), _currentPlaying.end(), sound) != _currentPlaying.end())
      sound->UpdateSound(dt);
}

void NSfxManager::SetVolume(float volume) {
  _volume = volume;
  for (NSound* sound : _sources) sound->SetVolume(volume);
}

void NSfxManager::PlaySound(const std::string& name, const NSound::PlayOptions& options, NSound::StopCallback onStop) {
  Play(name, options, std::move(onStop));
}

void NSfxManager::PlaySound(const std::string& name, bool shouldRecycle, NSound::StopCallback onStop) {
  if (shouldRecycle) ReleaseCurrentPlaying(name);
  Play(name, std::nullopt, std::move(onStop));
}

void NSfxManager::PlayRecycleSound(const std::string& name) {
  ReleaseCurrentPlaying(name);
  Play(name, std::nullopt, nullptr);
}

void NSfxManager::PlayAfterStop(const std::string& name) {
  StopCurrentPlaying(name);
  Play(name, std::nullopt, nullptr);
}

void NSfxManager::PlaySoundIfNotPlaying(const std::string& name) {
  if (!IsSoundPlaying(name)) Play(name, std::nullopt, nullptr);
}

void NSfxManager::ReleaseCurrentPlaying(const std::string& name) {
  if (GetAvailableSound() == nullptr) StopCurrentPlaying(name);
}

// With tap, coin, tap playing in that start order, asking for coin frees the second channel, while
// asking for win, which is not playing, frees the first.
void NSfxManager::StopCurrentPlaying(const std::string& name) {
  if (NSound* same = GetPlayingSound(name)) {
    same->ResetSound();
  } else if (!_currentPlaying.empty()) {
    _currentPlaying.front()->ResetSound();
  }
}

void NSfxManager::StopAudioByName(const std::string& name) {
  // Walks _sources because ResetSound erases from _currentPlaying, which would invalidate a loop
  // over that list.
  for (NSound* sound : _sources)
    if (sound->IsPlaying() && sound->AudioName() == name) sound->ResetSound();
}

void NSfxManager::StopAllAudio() {
  for (NSound* sound : _sources)
    if (sound->IsPlaying()) sound->ResetSound();
}

bool NSfxManager::IsSoundPlaying(const std::string& name) const { return GetPlayingSound(name) != nullptr; }

NSound* NSfxManager::GetPlayingSound(const std::string& name) const {
  const auto it = std::find_if(_currentPlaying.begin(), _currentPlaying.end(),
                               [&](const NSound* s) { return s->AudioName() == name; });
  return it != _currentPlaying.end() ? *it : nullptr;
}

NSound* NSfxManager::GetAvailableSound() const {
  const auto it = std::find_if(_sources.begin(), _sources.end(), [](const NSound* s) { return !s->IsPlaying(); });
  return it != _sources.end() ? *it : nullptr;
}

platform::AudioClipPtr NSfxManager::GetAudioClip(const std::string& name) {
  if (const auto it = _audioClips.find(name); it != _audioClips.end()) return it->second;
  platform::AudioClipPtr clip = platform::Resources::Load<platform::AudioClip>(path + "/" + name);
  // A failed load is stored as a null clip, so later plays of that name do not go back to the
  // loader.
  _audioClips.emplace(name, clip);
  return clip;
}

void NSfxManager::Play(const std::string& name, const std::optional<NSound::PlayOptions>& options,
                       NSound::StopCallback onStop) {
  if (name.empty()) return;
  const platform::AudioClipPtr clip = GetAudioClip(name);
  if (!clip) {
    Print::Warn("sfx: " + name + " not found");
    return;
  }
  NSound* sound = GetAvailableSound();
  // Here, as in the returns above, onStop is discarded without being called.
  if (sound == nullptr) return;  // every channel busy: dropped
  sound->PlaySound(clip, options, std::move(onStop));
  // A channel must be listed just once, or UpdateAudio would step it twice a frame.
  if (std::find(_currentPlaying.begin(), _currentPlaying.end(), sound) == _currentPlaying.end())
    _currentPlaying.push_back(sound);
}

}  // namespace nuvo
