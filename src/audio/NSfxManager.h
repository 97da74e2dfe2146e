#pragma once
// The framework's sound-effect manager: short clips by name on a fixed pool of channels (NSound),
// built once at start-up and reused, so playing allocates no channel. Clips come from the resource
// folder `path` and are cached by name, misses included.
//
// A play takes the first free channel; with every channel busy it is dropped without a word. The
// recycling plays (PlayRecycleSound, PlaySound(name, true, ...)) first free a channel when none is
// free: the one playing the same clip, or else the one started earliest. Effects keep playing across
// scene changes.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioFolders.h"
#include "audio/IAudioManager.h"
#include "audio/NSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {

class NSfxManager : public platform::Component, public IAudioManager {
 public:
  // Resource folder of the clips.
  std::string path = kSfxFolder;
  // The channel template; each channel is a copy of it under this object (editor-set).
  platform::TemplatePtr templateSound;
  // How many channels InitAudioManager builds.
  int sfxChannel = 16;
  // Whether InitAudioManager loads every clip of the folder at once (names must be unique there).
  bool isPreLoad = false;

  // Loads the folder when isPreLoad, builds sfxChannel free channels, then sets the volume to 1.
  void InitAudioManager() override;
  // Effects keep playing across scenes.
  void OnChangeScene(platform::Scene& scene) override { (void)scene; }
  // Steps every busy channel, in the order they were started; a channel that finishes frees itself.
  void UpdateAudio(float dt) override;

  // The volume every channel plays at (0 until InitAudioManager).
  float Volume() const override { return _volume; }
  // Stores volume and applies it to every channel, busy or free.
  void SetVolume(float volume) override;

  // Plays name on the first free channel with options (see NSound::PlayOptions); onStop runs once
  // when it finishes by itself. Nothing for an empty name; the diagnostic "sfx: <name> not found"
  // for a name without a clip; silently nothing when no channel is free.
  void PlaySound(const std::string& name, const NSound::PlayOptions& options, NSound::StopCallback onStop = {});
  // Plays name once at once; with shouldRecycle a channel is freed first when none is free.
  void PlaySound(const std::string& name, bool shouldRecycle = false, NSound::StopCallback onStop = {});
  // Plays name once, freeing a channel first when none is free: the one playing name, or the earliest.
  void PlayRecycleSound(const std::string& name);
  // Stops one channel first (StopCurrentPlaying), then plays name once.
  void PlayAfterStop(const std::string& name);
  // Plays name once unless it is sounding already.
  void PlaySoundIfNotPlaying(const std::string& name);
  // StopCurrentPlaying(name), but only when no channel is free.
  void ReleaseCurrentPlaying(const std::string& name);
  // Frees the earliest started channel that plays name; with none, the earliest started channel of
  // all; with nothing playing, nothing.
  void StopCurrentPlaying(const std::string& name);
  // Frees every channel that plays name.
  void StopAudioByName(const std::string& name);
  // Frees every channel.
  void StopAllAudio();

  // Some busy channel plays name.
  bool IsSoundPlaying(const std::string& name) const;
  // The earliest started busy channel that plays name; nullptr when none.
  NSound* GetPlayingSound(const std::string& name) const;
  // The first free channel in creation order; nullptr when all are busy.
  NSound* GetAvailableSound() const;
  // The clip called name: cached, or loaded from path + "/" + name and cached, also when missing.
  platform::AudioClipPtr GetAudioClip(const std::string& name);

  // Every channel, in creation order.
  const std::vector<NSound*>& Sources() const { return _sources; }
  // The busy channels, in the order they were started.
  const std::vector<NSound*>& CurrentPlaying() const { return _currentPlaying; }

 private:
  void Play(const std::string& name, const std::optional<NSound::PlayOptions>& options, NSound::StopCallback onStop);

  std::vector<NSound*> _sources;         // children of this object
  std::vector<NSound*> _currentPlaying;  // in start order
  std::vector<NSound*> _stepping;        // this frame's copy of _currentPlaying (kept to avoid allocating)
  std::vector<platform::ScopedConnection> _deactivated;
  std::map<std::string, platform::AudioClipPtr, std::less<>> _audioClips;
  float _volume = 0.0F;
};

}  // namespace nuvo
