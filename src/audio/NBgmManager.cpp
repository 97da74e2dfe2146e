/*
 * Plays music from per-scene playlists on a single channel. A scene load picks the playlist and
 * starts its first track; after that UpdateAudio moves through the list, taking a free channel as
 * the sign that the track has ended. The current playlist is held as an index into bgms, so that
 * vector must not be shortened or reordered while music runs.
 */
#include "audio/NBgmManager.h"

#include "audio/ClipFolder.h"
#include "audio/NSound.h"
#include "input_ui/Assert.h"
#include "input_ui/Print.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

void NBgmManager::InitAudioManager() {
  Assert::Null(templateSound, "the music manager needs a channel template");
  if (templateSound) {
    platform::SceneObject& obj = platform::Instantiate(templateSound, &Owner());
    _sound = obj.GetComponent<NSound>();
    if (_sound == nullptr) Print::Error("bgm: the channel template " + templateSound->name + " has no NSound");
  }
  for (const platform::AudioClipPtr& clip : detail::LoadClipsUnder(path)) _audioClips.try_emplace(clip->name, clip);
  if (_sound != nullptr) _sound->InitSound();
}

void NBgmManager::OnChangeScene(platform::Scene& scene) {
  const std::string& sceneName = scene.Name();
  std::optional<std::size_t> found;
  // The first match in list order wins, so a global playlist at index 0 hides a scene's own at
  // index 1.
  for (std::size_t i = 0; i < bgms.size() && !found; ++i)
    if (bgms[i].sceneName == sceneName || bgms[i].isGlobal) found = i;
  if (!found) return;  // no playlist here: keep what plays
  if (_curPlaying) {
    const BgmsData& current = bgms[*_curPlaying];
    if (current.isGlobal || current.sceneName == sceneName) return;
  }
  _curPlaying = found;
  _bgmCount = 0;
  if (!bgms[*found].bgms.empty()) Play(bgms[*found].bgms[0]);
}

void NBgmManager::UpdateAudio(float dt) {
  if (_sound == nullptr) return;
  if (_sound->IsPlaying()) {
    _sound->UpdateSound(dt);
    return;
  }
  if (!_curPlaying) return;
  const std::vector<BgmData>& tracks = bgms[*_curPlaying].bgms;
  if (tracks.empty()) return;
  // With three tracks, 2 is followed by (2 + 1) % 3 = 0; a single track gives 0 again and so
  // repeats.
  _bgmCount = (_bgmCount + 1) % tracks.size();
  _sound->Owner().SetActive(true);
  Play(tracks[_bgmCount]);
}

float NBgmManager::Volume() const { return _sound != nullptr ? _sound->Volume() : 0.0F; }

void NBgmManager::SetVolume(float volume) {
  if (_sound != nullptr) _sound->SetVolume(volume);
}

void NBgmManager::Play(const BgmData& bgm) {
  if (_sound == nullptr) return;
  const auto it = _audioClips.find(bgm.name);
  // Returns before the reset, so an unknown name does not cut off what is sounding.
  if (it == _audioClips.end() || !it->second) return;
  _sound->ResetSound();
  _sound->PlaySound(it->second, std::nullopt, nullptr);
}

}  // namespace nuvo
