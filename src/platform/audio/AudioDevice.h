#pragma once
// What plays sound: SDL_mixer in the window, a silent stand-in on the headless backend (or when the
// window finds no sound card). Audio sources talk to the current device through play ids; the game
// cannot tell the devices apart, except that the silent one is heard by nobody. Everything here runs
// on the main thread, and a play's end is noticed there (in Update), never on a sound thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// One play of a clip on a device. Ids are unique for the life of the process, so an id kept across a
// change of device reads as not playing instead of naming another sound.
using PlayId = std::uint64_t;
inline constexpr PlayId kNoPlay = 0;

class AudioDevice {
 public:
  AudioDevice() = default;
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Starts clip from its beginning at volume 0..1 (clamped), once or, with loop, until stopped; the
  // play's id, or kNoPlay when nothing could start (no clip, no free channel, undecodable data).
  virtual PlayId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
  // Ends the play at once; unknown or finished ids are ignored.
  virtual void Stop(PlayId id) = 0;
  // Changes a sounding play's volume (0..1, clamped) at once.
  virtual void SetVolume(PlayId id, float volume) = 0;
  // Holds or resumes a play where it is; a held play does not advance and does not count as playing.
  virtual void SetPaused(PlayId id, bool paused) = 0;
  // True from Play until the clip has ended (never, for a loop), it was stopped, or while it is held.
  virtual bool IsPlaying(PlayId id) const = 0;
  // True when a play that is sounding (not held, not ended) has a clip for which `which` is true.
  virtual bool AnyPlaying(const std::function<bool(const AudioClip&)>& which) const = 0;
  // True while the play exists, sounding or held.
  virtual bool Exists(PlayId id) const = 0;
  // The play's volume (0..1); 0 for an unknown id.
  virtual float Volume(PlayId id) const = 0;
  // Seconds into the clip (a loop counts from its latest start); 0 for an unknown id.
  virtual double Time(PlayId id) const = 0;
  // Once per frame, before the scenes update, with the frame's dt in seconds: ends the plays that
  // have finished since the last call.
  virtual void Update(float dt) = 0;
  // Readies clip for playing (a mixer decodes it now rather than on its first play).
  virtual void Prepare(const AudioClip& /*clip*/) {}
  // True when nothing is heard (the headless or fallback device).
  virtual bool IsSilent() const = 0;
  // A short name for logs ("mixer", "silent").
  virtual std::string Name() const = 0;

  // The device sounds play on; a silent device until a backend installs another.
  static AudioDevice& Current();
  // Makes device the current one and closes the previous one (its plays end); nullptr installs a
  // fresh silent device.
  static void Install(std::unique_ptr<AudioDevice> device);
  // The window's device: SDL_mixer at 44100 Hz stereo, or, when no sound device can be opened, the
  // silent device after one warning.
  static std::unique_ptr<AudioDevice> OpenForWindow();

 protected:
  static PlayId NextPlayId();
};

}  // namespace platform
