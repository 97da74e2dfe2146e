#pragma once
// The device of the headless backend (and of a window without a sound card): nothing is heard, but
// every play lasts exactly as long as its clip, counted in the frames' dt, so a headless run ends its
// sounds on the same frame every time.

#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

class SilentAudioDevice : public AudioDevice {
 public:
  // A play as the device holds it (for tests and diagnostics).
  struct PlayState {
    PlayId id = kNoPlay;
    AudioClipPtr clip;
    float volume = 1.0F;
    bool loop = false;
    bool paused = false;
    // Seconds played since the start, all passes of a loop included.
    double elapsed = 0.0;
  };

  // A play ends on the first Update after which it has run its clip's length, less this much, so
  // that the rounding of float frame times cannot carry it one frame too far (a microsecond is less
  // than one sample).
  static constexpr double kEndTolerance = 1e-6;

  PlayId Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(PlayId id) override;
  void SetVolume(PlayId id, float volume) override;
  void SetPaused(PlayId id, bool paused) override;
  bool IsPlaying(PlayId id) const override;
  bool AnyPlaying(const std::function<bool(const AudioClip&)>& which) const override;
  bool Exists(PlayId id) const override { return Find(id) != nullptr; }
  float Volume(PlayId id) const override;
  double Time(PlayId id) const override;
  // Advances every play that is not held by dt seconds (negative counts as 0) and ends those done.
  void Update(float dt) override;
  bool IsSilent() const override { return true; }
  std::string Name() const override { return "silent"; }

  // The plays that exist, oldest first.
  const std::vector<PlayState>& Plays() const { return _plays; }

 private:
  const PlayState* Find(PlayId id) const;
  PlayState* Find(PlayId id);

  std::vector<PlayState> _plays;
};

}  // namespace platform
