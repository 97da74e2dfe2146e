#pragma once
// The framework's music manager: per-scene playlists on one channel. The playlist is chosen only
// when a scene loads: the first playlist of the new scene (or a global one); a playlist that already
// plays for a scene of that name, or a global one, carries on without restarting; a scene with no
// playlist keeps whatever plays. The clips of the folder `path` are all loaded at start-up.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioFolders.h"
#include "audio/BgmData.h"
#include "audio/IAudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {

class NSound;

class NBgmManager : public platform::Component, public IAudioManager {
 public:
  // The channel template; the one music channel is a copy of it under this object (editor-set).
  platform::TemplatePtr templateSound;
  // The playlists, looked up in list order.
  std::vector<BgmsData> bgms;
  // Resource folder of the music.
  std::string path = kBgmFolder;

  // Builds the music channel and loads every clip of the folder (names must be unique there).
  void InitAudioManager() override;
  // Chooses the playlist for the new scene (see the class comment); a new one starts its first track.
  void OnChangeScene(platform::Scene& scene) override;
  // Steps the playing track; once it has ended, the next frame starts the playlist's next track.
  void UpdateAudio(float dt) override;

  // The music channel's volume; setting it changes the sounding track at once.
  float Volume() const override;
  void SetVolume(float volume) override;

  // Frees the channel and starts the track's clip on it, once. A name with no loaded clip starts
  // nothing.
  void Play(const BgmData& bgm);

  // The current playlist; nullptr before any scene had one.
  const BgmsData* CurPlaying() const { return _curPlaying ? &bgms[*_curPlaying] : nullptr; }
  // Position of the current track in the current playlist.
  std::size_t BgmCount() const { return _bgmCount; }
  NSound* Sound() const { return _sound; }

 private:
  NSound* _sound = nullptr;
  std::map<std::string, platform::AudioClipPtr, std::less<>> _audioClips;
  std::size_t _bgmCount = 0;
  std::optional<std::size_t> _curPlaying;  // index into bgms
};

}  // namespace nuvo
