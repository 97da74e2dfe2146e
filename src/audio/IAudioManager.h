#pragma once
// One manager inside the framework's audio system (NAudioSystem): the system finds every component
// of this kind on its object and below, and forwards the engine's calls to each.

namespace platform {
class Scene;
}

namespace nuvo {

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;
  // The manager's volume, 0..1.
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  // Builds the channels and loads or prepares the clips; once, when the audio system initialises.
  virtual void InitAudioManager() = 0;
  // A new scene has finished loading.
  virtual void OnChangeScene(platform::Scene& scene) = 0;
  // The per-frame step; dt in seconds.
  virtual void UpdateAudio(float dt) = 0;
};

}  // namespace nuvo
