#pragma once
// The scene's sound-effect player (one per scene, a scene controller): plays effects by clip name on
// one audio source, overlapping, while the player's sound switch is on. The switch is read anew on
// every Play; the level it implies at scene start (_initVolume) is what ResetVolume and FadeOut start
// from. Clips are cached once found; a missing one is looked up (and reported) again on every attempt.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "audio/AudioFolders.h"
#include "audio/ISceneAudioController.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class AudioSource;
}

namespace tolu {

class ISettingsProvider;

class ToluSceneSfxManager : public platform::Component, public ISceneAudioController {
 public:
  // The scene's effect source (editor-set); it must be set.
  platform::AudioSource* audioSource = nullptr;
  // Resource folder of the effects.
  std::string resourcePath = nuvo::kSfxFolder;

  // Takes the settings from the starter's engine and notes the sound switch as the starting level.
  // Without an engine or a provider, sound effects count as on.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;
  // Plays name once, overlapping; false when effects are off, name is empty or there is no clip
  // (then the warning "cant find audio with name: <name>").
  bool Play(const std::string& name) override;
  // Stops every effect of the source.
  void Stop() override;

  // The source's volume back to the level noted at scene start (1 with effects on, else 0).
  void ResetVolume();
  // Fades the source from the starting level to 0 over duration seconds, then stops it and runs
  // onDone; a new fade-out replaces a running one (whose onDone then never runs).
  void FadeOut(float duration, std::function<void()> onDone = {});

  // The effect source's volume, 0..1.
  float Volume() const;
  void SetVolume(float volume);
  float InitVolume() const { return _initVolume; }
  bool IsFading() const { return _fader.has_value(); }

 protected:
  // Advances a running fade-out by the frame's dt.
  void Update(float dt) override;

 private:
  platform::AudioClipPtr GetClip(const std::string& name);
  bool IsSfxOn() const;

  ISettingsProvider* _settingsProvider = nullptr;
  std::map<std::string, platform::AudioClipPtr, std::less<>> _audioClips;  // found clips only
  std::optional<nuvo::InterpolationFloat> _fader;
  float _initVolume = 1.0F;
};

}  // namespace tolu
