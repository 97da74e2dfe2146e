#pragma once
// Plays clips from a scene object on the current sound device. Play() sounds `clip` (restarting it);
// PlayOneShot sounds any clip once on top of whatever this source already plays. Volume and mute act
// at once on every sound of the source; a one-shot sounds at volume × its scale. Disabling the
// component, deactivating its object or destroying it stops all its sounds.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // What Play() sounds; nothing plays without one.
  AudioClipPtr clip;
  // Whether Play() repeats the clip until stopped (read when it starts).
  bool loop = false;

  // The source's volume, 0..1.
  float Volume() const { return _volume; }
  // Sets the volume, clamped to 0..1, and applies it to the sounds that play now.
  void SetVolume(float volume);
  bool Mute() const { return _mute; }
  // Silences (or restores) every sound of the source without stopping it.
  void SetMute(bool mute);

  // Starts `clip` from its beginning, stopping an earlier Play() (one-shots keep sounding). Does
  // nothing without a clip, and with a warning while the source is disabled or its object inactive.
  void Play();
  // Sounds clip once at volume × volumeScale (0..1), overlapping every other sound of the source;
  // `loop` does not apply. Nothing without a clip; a warning while disabled or inactive.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0F);
  // Ends every sound of the source at once.
  void Stop();
  // Holds every sound of the source where it is; held sounds do not count as playing.
  void Pause();
  // Resumes the held sounds.
  void UnPause();
  // True while any sound of the source plays: a one-shot or Play() until its clip has ended, a loop
  // until it is stopped.
  bool IsPlaying() const;
  // Seconds into the clip that Play() started (within the current pass of a loop); 0 when none plays.
  float Time() const;

 protected:
  void OnDisable() override;

 private:
  struct Voice {
    PlayId id = kNoPlay;
    float scale = 1.0F;
  };

  bool CanPlay() const;
  float VoiceVolume(float scale) const;
  void ApplyVolume();
  // Forgets the voices that the device has ended.
  void Prune();

  float _volume = 1.0F;
  bool _mute = false;
  PlayId _main = kNoPlay;
  std::vector<Voice> _oneShots;
};

}  // namespace platform
