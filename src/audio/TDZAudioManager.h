#pragma once
// The game's global audio: the music of the place the player is in, looping, crossfaded from one
// place's track to the next, faded in when music is switched on and out (then stopped) when it is
// switched off, and turned down under voices; and one-shot effects for the callers that live outside
// a scene. Both follow the player's switches of the ISettingsProvider system (the game system), taken
// when the system starts; without a provider both count as on.
//
// Music states: off (the source stopped), fading in, on (looping at volume 1), fading out. Switching
// music on always restarts the place's track from its beginning with a fresh fade from 0, also in the
// middle of a fade-out, whose stop then never happens. The music's volume is the product of three
// shares: the on/off fade, the crossfade between two tracks, and the ducking under voices (a clip
// whose genre is voiceGenre, sounding anywhere on the device).

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "audio/AudioFolders.h"
#include "audio/IGlobalAudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class AudioSource;
}

namespace tolu {

class ISettingsProvider;

class TDZAudioManager : public platform::Component, public IGlobalAudioManager {
 public:
  // Resource folder of the music.
  std::string bgmPath = nuvo::kBgmFolder;
  // Clip name of the track that plays from the start until a place names its own; empty: no music
  // until then.
  std::string defaultBgm;
  // Seconds of every music fade (switching music on or off).
  float durationFade = 0.2F;
  // Seconds of the crossfade from one place's track to the next.
  float durationCrossfade = 1.5F;
  // The music's share while a voice sounds (0.5: about 6 dB down), reached over durationDuck seconds
  // and left over durationUnduck seconds once no voice sounds.
  float duckVolume = 0.5F;
  float durationDuck = 0.15F;
  float durationUnduck = 0.6F;
  // The clip genre the music ducks under.
  std::string voiceGenre = "voice";
  // Where the current track plays, and where the previous one fades out during a crossfade
  // (editor-set; the template's children "Bgm" and "BgmOut"); the two trade places at each change.
  platform::AudioSource* bgmAudioSource = nullptr;
  platform::AudioSource* bgmFadeSource = nullptr;
  // Resource folder of the effects.
  std::string sfxPath = nuvo::kSfxFolder;
  // Where the one-shot effects play, overlapping (editor-set; the template's child "Sfx").
  platform::AudioSource* sfxAudioSource = nullptr;

  // The template "TDZAudioManager" for the engine's list: the manager with the audio sources "Bgm",
  // "BgmOut" and "Sfx" as children, starting with defaultBgm from bgmPath and playing the effects from
  // sfxPath.
  static platform::TemplatePtr Template(std::string defaultBgm, std::string bgmPath = nuvo::kBgmFolder,
                                        std::string sfxPath = nuvo::kSfxFolder);

  void InitSystem() override {}
  // Takes the settings, puts the music on its source (fading it in when music is on), then follows
  // both switches. Subscribing calls nobody: the effect source keeps its volume until the sound
  // switch first changes, and Play reads the switch itself.
  void StartSystem(nuvo::NEngine& gameEngine) override;
  // Advances a running music fade and crossfade, and the ducking; dt in seconds.
  void UpdateSystem(float dt) override;

  // Plays the clip name once on the effect source while sound effects are on. Always false.
  bool Play(const std::string& name) override;
  // Crossfades to the track name over durationCrossfade (from silence when nothing plays); with
  // music off it only becomes the track to play. Asked during a crossfade, it follows once that one
  // ends (the last one asked wins), so no track is ever cut off. The current track's name again
  // changes nothing; a name with no clip keeps what plays, with the error "bgm: <path> not found".
  void PlayBgm(const std::string& name) override;
  // The track of the current place ("" before any).
  const std::string& CurrentBgm() const { return _bgmName; }

  // Music on or off: the volume it aims at, and a fade there.
  void OnToggleBgm(bool isOn);
  // Effects on or off: effects already sounding are silenced or restored at once.
  void OnToggleSfx(bool isOn);
  // Fades the music in (flag: from 0 to 1, the track restarted first) or out (from 1 to 0, then
  // stopped) over durationFade, replacing a running fade; onDone runs at the end of this fade only.
  void FadeBgm(bool flag, std::function<void()> onDone = {});

  // 1 when music is on, else 0. Setting it fades the music in when above 0, out otherwise.
  float BgmVolume() const { return _bgmVolume; }
  void SetBgmVolume(float volume);
  // 1 when effects are on, else 0. Setting it sets the effect source's volume.
  float SfxVolume() const { return _sfxVolume; }
  void SetSfxVolume(float volume);

  bool IsFading() const { return _fader.has_value(); }
  bool IsCrossfading() const { return _crossfader.has_value(); }
  // The ducking share now applied to the music (1: not ducked).
  float Duck() const { return _duck; }

 private:
  void InitBgm();
  // The music sources' volumes from the three shares.
  void ApplyBgmVolume();
  void StopBgm();
  void UpdateDuck(float dt);
  platform::AudioClipPtr GetSfxClip(const std::string& name);
  bool IsSfxOn() const;

  ISettingsProvider* _settings = nullptr;
  std::optional<nuvo::InterpolationFloat> _fader;
  std::optional<nuvo::InterpolationFloat> _crossfader;
  std::string _bgmName;
  float _onShare = 0.0F;     // the on/off fade, 0..1
  float _inShare = 1.0F;     // the crossfade: the current track's share; the previous one has 1 - it
  std::string _pendingBgm;   // asked for during a crossfade: it follows when that one ends
  float _duck = 1.0F;
  float _bgmVolume = 0.0F;
  float _sfxVolume = 0.0F;
  std::map<std::string, platform::AudioClipPtr, std::less<>> _sfxClips;  // misses kept as nullptr
  platform::ScopedConnection _bgmWatch;
  platform::ScopedConnection _sfxWatch;
};

}  // namespace tolu
