#pragma once
// The window's device on SDL_mixer: 44100 Hz stereo in float samples, the sum of every channel
// through a SoftLimiter (so the output never reaches full scale, however many sounds overlap), one mixer channel per play, channels added as
// plays overlap (32 at first, up to kMaxChannels). A channel that finishes on the sound thread only
// raises a flag there; the main thread frees it in Update, so no game code ever runs on that thread.
// Short clips (the effects and voices) are decoded to the mixer's format on their first load or
// play and kept in the clip. Ogg Vorbis clips of kStreamSeconds or longer (the music) are streamed:
// decoded a little at a time on the sound thread while they play, so a track costs its file's bytes
// instead of about 11 MB a minute of float samples, however many tracks are loaded or crossfade.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoftLimiter.h"

struct Mix_Chunk;

namespace platform {

class VorbisStream;

class MixerAudioDevice : public AudioDevice {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kInitialChannels = 32;
  static constexpr int kMaxChannels = 256;
  // Ogg Vorbis clips at least this long, in seconds, are streamed rather than decoded whole.
  static constexpr double kStreamSeconds = 5.0;

  // Starts SDL's audio and the mixer; nullptr and the reason in *error when there is no sound device.
  // Only one may be open at a time.
  static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
  // Stops every channel and closes the mixer and SDL's audio.
  ~MixerAudioDevice() override;

  PlayId Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(PlayId id) override;
  void SetVolume(PlayId id, float volume) override;
  void SetPaused(PlayId id, bool paused) override;
  bool IsPlaying(PlayId id) const override;
  bool AnyPlaying(const std::function<bool(const AudioClip&)>& which) const override;
  bool Exists(PlayId id) const override;
  float Volume(PlayId id) const override;
  double Time(PlayId id) const override;
  // Frees the channels whose sound has ended; dt is not needed, the mixer keeps real time.
  void Update(float dt) override;
  void Prepare(const AudioClip& clip) override;
  bool IsSilent() const override { return false; }
  std::string Name() const override { return "mixer"; }

  // Mixer channels allocated so far.
  int ChannelCount() const { return static_cast<int>(_channels.size()); }
  // Channels that hold a play (sounding, held, or ended on the sound thread since the last Update).
  int BusyChannelCount() const;
  // True when the device streams clip instead of decoding it whole.
  static bool Streams(const AudioClip& clip);

 private:
  struct Channel {
    PlayId id = kNoPlay;  // kNoPlay: free
    AudioClipPtr clip;    // held while the channel may read its samples
    std::unique_ptr<VorbisStream> stream;  // a streamed clip's decoder, filled in on the sound thread
    float volume = 0.0F;
    bool loop = false;
    bool paused = false;
    std::uint64_t startedAt = 0;  // performance counter at the start
    std::uint64_t pausedAt = 0;   // performance counter when held
    std::uint64_t heldFor = 0;    // counter ticks spent held before the current hold
  };

  MixerAudioDevice() = default;
  int FindChannel(PlayId id) const;
  int FreeChannel();
  void Release(int channel);
  // The clip's samples in the mixer's format (decoded once per opening); nullptr when undecodable.
  void* Chunk(const AudioClip& clip);
  // Starts clip's stream on channel: a looping silent chunk whose samples an effect replaces with
  // the decoder's. False, with the error logged, when the clip cannot be streamed.
  bool PlayStream(int channel, const AudioClipPtr& clip, bool loop);

  std::vector<Channel> _channels;
  std::unique_ptr<SoftLimiter> _limiter;  // used on the sound thread only, from the mixer's post-mix hook
  std::vector<std::uint8_t> _silence;    // the streams' carrier: zero samples in the mixer's format
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> _carrier{nullptr, nullptr};
  int _frequency = kFrequency;  // the mixer's own spec, which streams convert to
  std::uint16_t _format = 0;
  int _outputChannels = 2;
  std::uint64_t _generation = 0;
  bool _warnedFull = false;
};

}  // namespace platform
