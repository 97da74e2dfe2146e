#pragma once
// One audio channel of the framework's audio managers: a scene object of its own with one audio
// source. The object is active while the channel is busy and inactive while it is free, so "is
// playing" means "taken", not "audible" (a channel waiting out a start delay is busy and silent).
//
// The manager that owns a channel steps it with UpdateSound(dt) every frame while it is busy. A clip
// that finishes by itself runs the stop callback once and then frees the channel; any other reset
// (a stop, recycling, a new track) frees it without running the callback. OnDeactivated fires on
// every reset, which is how the manager keeps its list of busy channels.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Timer.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {
class AudioSource;
}

namespace nuvo {

class NSound : public platform::Component {
 public:
  using StopCallback = std::function<void()>;

  struct PlayOptions {
    // Plays after the delay: 0 never sounds (the stop callback runs once the delay is over), n > 0
    // sounds n times, a negative count repeats until the channel is stopped.
    int loopCount = 0;
    // Seconds of silence before the first play.
    float startDelay = 0.0F;
  };

  // Raised each time the channel is reset (freed).
  platform::Event<> OnDeactivated;

  // A channel template: a root "Sound" with an AudioSource and an NSound.
  static platform::TemplatePtr Template();

  // Takes the audio source of this object and frees the channel (deactivates the object).
  void InitSound();
  // Takes the channel for clip. With options the clip waits for options->startDelay and sounds
  // options->loopCount times; without, it starts at once and sounds once. onStop replaces any earlier
  // stop callback and runs once, when the last play has finished by itself.
  void PlaySound(const platform::AudioClipPtr& clip, const std::optional<PlayOptions>& options, StopCallback onStop);
  // Starts the current clip from its beginning at the channel's volume.
  void PlaySound();
  // Called by the owning manager every frame while the channel is busy; dt in seconds.
  void UpdateSound(float dt);
  // The same as ResetSound.
  void StopSound() { ResetSound(); }
  // Frees the channel at once: silent, no clip, no stop callback (it does not run), no delay, object
  // inactive; then raises OnDeactivated.
  void ResetSound();

  // Whether the channel is taken (its object is active), not whether it is audible.
  bool IsPlaying() const;
  // The source's current volume, 0..1.
  float Volume() const;
  // The volume every start of the clip applies; also sets the source's volume now.
  void SetVolume(float volume);
  // The current clip's name; "" when the channel has none.
  std::string AudioName() const;

  // Remaining extra plays (see PlayOptions); 0 for a plain play.
  int LoopCount() const { return _loopCount; }
  bool IsDelaying() const { return _delayTimer.has_value(); }
  platform::AudioSource* Source() const { return _audioSource; }

 private:
  platform::AudioSource* _audioSource = nullptr;
  std::optional<Timer> _delayTimer;
  float _maxVolume = 1.0F;
  int _loopCount = 0;
  StopCallback _onStopCallback;
  // Counts the takes of the channel, so that a stop callback that frees and retakes it is noticed.
  std::uint64_t _take = 0;
};

}  // namespace nuvo
