#pragma once
// The game's global audio: one looping music track for the whole run, faded in when music is
// switched on and out (then stopped) when it is switched off, and one-shot effects for the callers
// that live outside a scene. Both follow the player's switches of the ISettingsProvider system (the
// game system), taken when the system starts; without a provider both count as on.
//
// Music states: off (the source stopped), fading in, on (looping at volume 1), fading out. Switching
// music on always restarts the track from its beginning with a fresh fade from 0, also in the middle
// of a fade-out, whose stop then never happens.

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
  // Clip name of the one music track; it must exist.
  std::string defaultBgm;
  // Seconds of every music fade.
  float durationFade = 0.2F;
  // Where the music plays (editor-set; the template's child "Bgm").
  platform::AudioSource* bgmAudioSource = nullptr;
  // Resource folder of the effects.
  std::string sfxPath = nuvo::kSfxFolder;
  // Where the one-shot effects play, overlapping (editor-set; the template's child "Sfx").
  platform::AudioSource* sfxAudioSource = nullptr;

  // The template "TDZAudioManager" for the engine's list: the manager with the audio sources "Bgm" and
  // "Sfx" as children, playing defaultBgm from bgmPath and the effects from sfxPath.
  static platform::TemplatePtr Template(std::string defaultBgm, std::string bgmPath = nuvo::kBgmFolder,
                                        std::string sfxPath = nuvo::kSfxFolder);

  void InitSystem() override {}
  // Takes the settings, puts the music on its source (fading it in when music is on), then follows
  // both switches. Subscribing calls nobody: the effect source keeps its volume until the sound
  // switch first changes, and Play reads the switch itself.
  void StartSystem(nuvo::NEngine& gameEngine) override;
  // Advances a running music fade; dt in seconds.
  void UpdateSystem(float dt) override;

  // Plays the clip name once on the effect source while sound effects are on. Always false.
  bool Play(const std::string& name) override;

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

 private:
  void InitBgm();
  platform::AudioClipPtr GetSfxClip(const std::string& name);
  bool IsSfxOn() const;

  ISettingsProvider* _settings = nullptr;
  std::optional<nuvo::InterpolationFloat> _fader;
  float _bgmVolume = 0.0F;
  float _sfxVolume = 0.0F;
  std::map<std::string, platform::AudioClipPtr, std::less<>> _sfxClips;  // misses kept as nullptr
  platform::ScopedConnection _bgmWatch;
  platform::ScopedConnection _sfxWatch;
};

}  // namespace tolu
