#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/audio/AudioError.h"
#include "platform/audio/SoftLimiter.h"
#include "platform/audio/VorbisStream.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// Set on the sound thread when a channel's sound ends (or inside Mix_HaltChannel); read and cleared
// on the main thread. Nothing else is shared with that thread.
std::array<std::atomic<bool>, MixerAudioDevice::kMaxChannels> gFinished{};
bool gOpen = false;
// Numbers each opening from 1, so a clip whose generation is still 0 does not match any opening.
std::uint64_t gOpenings = 0;

// Runs on the sound thread, so it does no more than set an atomic flag; the range check keeps the
// index inside the array.
void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < MixerAudioDevice::kMaxChannels)
    gFinished[static_cast<std::size_t>(channel)].store(true, std::memory_order_release);
}

bool Finished(int channel) { return gFinished[static_cast<std::size_t>(channel)].load(std::memory_order_acquire); }

// Scales to the mixer's 0..128 range with rounding: 0.5 becomes 64.
int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * static_cast<float>(MIX_MAX_VOLUME)));
}

using audio_detail::Fail;

// The mixer's last step on the sound thread: the summed channels, in float (where SDL_mixer leaves
// sums past full scale as they are), through the soft limiter before the device gets them.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
  static_assert(sizeof(float) == 4);
  auto* frames = reinterpret_cast<float*>(stream);
  auto* soft = static_cast<SoftLimiter*>(limiter);
  soft->Process(frames, static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(soft->Channels()));
}

// A streamed play's effect on the sound thread: replaces the carrier's silence with the stream's
// next samples, and when the clip has ended raises the channel's end like a chunk that ran out.
void FillStream(int channel, void* samples, int bytes, void* stream) {
  if (!static_cast<VorbisStream*>(stream)->Fill(samples, static_cast<std::size_t>(bytes))) OnChannelFinished(channel);
}

// Frames in the carrier chunk: one pass is about a tenth of a second.
constexpr std::size_t kCarrierFrames = 4096;

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
  if (gOpen) {
    Fail(error, "the mixer is already open");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Fail(error, std::string("cannot start SDL audio: ") + SDL_GetError());
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warn(std::string("no OGG decoder: ") + Mix_GetError());
  // Float samples: the channels add up without being cut off at full scale, and the limiter then
  // brings the sum under it smoothly (SDL converts to whatever the sound card takes).
  if (Mix_OpenAudio(kFrequency, AUDIO_F32SYS, 2, 1024) != 0) {
    Fail(error, std::string("cannot open the sound device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  for (auto& flag : gFinished) flag.store(false);
  Mix_AllocateChannels(kInitialChannels);
  Mix_ChannelFinished(OnChannelFinished);
  gOpen = true;

  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  device->_channels.resize(kInitialChannels);
  device->_generation = ++gOpenings;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  device->_limiter = std::make_unique<SoftLimiter>(frequency, channels);
  device->_frequency = frequency;
  device->_format = format;
  device->_outputChannels = channels;
  device->_silence.assign(kCarrierFrames * static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels), 0);
  device->_carrier = {Mix_QuickLoad_RAW(device->_silence.data(), static_cast<Uint32>(device->_silence.size())),
                      Mix_FreeChunk};
  Mix_SetPostMix(LimitMix, device->_limiter.get());
  const char* driver = SDL_GetCurrentAudioDriver();
  Log::Info("sound: {}, {} Hz, {} channels", (driver != nullptr ? driver : "?"), frequency, channels);
  return device;
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_ChannelFinished(nullptr);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
  // The clips (and their decoded chunks) are let go only now: Mix_FreeChunk is safe after the close.
  _channels.clear();
  _carrier.reset();
}

PlayId MixerAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return kNoPlay;
  const bool streamed = Streams(*clip);
  auto* chunk = streamed ? nullptr : static_cast<Mix_Chunk*>(Chunk(*clip));
  if (!streamed && chunk == nullptr) return kNoPlay;
  const int channel = FreeChannel();
  if (channel < 0) {
    if (!_warnedFull) Log::Warn("all {} sound channels are busy: a sound is dropped", kMaxChannels);
    _warnedFull = true;
    return kNoPlay;
  }
  Mix_Volume(channel, ToMixVolume(volume));
  if (streamed) {
    if (!PlayStream(channel, clip, loop)) return kNoPlay;
  } else if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("cannot play sound \"{}\": {}", clip->name, Mix_GetError());
    return kNoPlay;
  }
  Channel& c = _channels[static_cast<std::size_t>(channel)];
  c.id = NextPlayId();
  c.clip = clip;
  c.volume = std::clamp(volume, 0.0F, 1.0F);
  c.loop = loop;
  c.paused = false;
  c.startedAt = SDL_GetPerformanceCounter();
  c.pausedAt = 0;
  c.heldFor = 0;
  return c.id;
}

void MixerAudioDevice::Stop(PlayId id) {
  const int channel = FindChannel(id);
  if (channel < 0) return;
  Mix_HaltChannel(channel);  // takes the sound thread's lock: no end of this play can be raised after it
  // Halting raises the finish flag through the callback, so the release has to follow it; with the
  // flag left set, the next play here would look finished.
  Release(channel);
}

void MixerAudioDevice::SetVolume(PlayId id, float volume) {
  const int channel = FindChannel(id);
  if (channel < 0) return;
  _channels[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0F, 1.0F);
  Mix_Volume(channel, ToMixVolume(volume));
}

void MixerAudioDevice::SetPaused(PlayId id, bool paused) {
  const int channel = FindChannel(id);
  if (channel < 0) return;
  Channel& c = _channels[static_cast<std::size_t>(channel)];
  // A second hold would overwrite pausedAt, and a second resume would add the same span to heldFor
  // again.
  if (c.paused == paused) return;
  c.paused = paused;
  if (paused) {
    c.pausedAt = SDL_GetPerformanceCounter();
    Mix_Pause(channel);
  } else {
    c.heldFor += SDL_GetPerformanceCounter() - c.pausedAt;
    Mix_Resume(channel);
  }
}

bool MixerAudioDevice::IsPlaying(PlayId id) const {
  const int channel = FindChannel(id);
  // The flag is read directly, so a finished sound stops counting as playing even before Update
  // frees its channel.
  return channel >= 0 && !_channels[static_cast<std::size_t>(channel)].paused && !Finished(channel);
}

bool MixerAudioDevice::AnyPlaying(const std::function<bool(const AudioClip&)>& which) const {
  for (int channel = 0; channel < ChannelCount(); ++channel) {
    const Channel& c = _channels[static_cast<std::size_t>(channel)];
    if (c.id != kNoPlay && !c.paused && !Finished(channel) && c.clip && which(*c.clip)) return true;
  }
  return false;
}

bool MixerAudioDevice::Exists(PlayId id) const {
  const int channel = FindChannel(id);
  return channel >= 0 && !Finished(channel);
}

float MixerAudioDevice::Volume(PlayId id) const {
  const int channel = FindChannel(id);
  return channel >= 0 ? _channels[static_cast<std::size_t>(channel)].volume : 0.0F;
}

double MixerAudioDevice::Time(PlayId id) const {
  const int channel = FindChannel(id);
  if (channel < 0) return 0.0;
  const Channel& c = _channels[static_cast<std::size_t>(channel)];
  // While held, the clock stands at pausedAt. A play started at 0 s and held from 2 s to 5 s reads
  // 6 - 0 - 3 = 3 s at the 6 s mark.
  const std::uint64_t now = c.paused ? c.pausedAt : SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - c.startedAt - c.heldFor) / static_cast<double>(SDL_GetPerformanceFrequency());
  const double length = c.clip->Length();
  // Five seconds into a looping 2-second clip gives 1; a single pass stops at the clip's length
  // instead.
  return c.loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

void MixerAudioDevice::Update(float /*dt*/) {
  for (int channel = 0; channel < ChannelCount(); ++channel)
    if (_channels[static_cast<std::size_t>(channel)].id != kNoPlay && Finished(channel)) Release(channel);
}

int MixerAudioDevice::BusyChannelCount() const {
  const auto busy = [](const Channel& c) { return c.id != kNoPlay; };
  return static_cast<int>(std::count_if(_channels.begin(), _channels.end(), busy));
}

void MixerAudioDevice::Prepare(const AudioClip& clip) {
  if (!Streams(clip)) Chunk(clip);
}

bool MixerAudioDevice::Streams(const AudioClip& clip) {
  return clip.FileFormat() == AudioClip::Format::OggVorbis && clip.Length() >= kStreamSeconds;
}

bool MixerAudioDevice::PlayStream(int channel, const AudioClipPtr& clip, bool loop) {
  std::string error;
  std::unique_ptr<VorbisStream> stream = VorbisStream::Open(clip, _format, _outputChannels, _frequency, loop, &error);
  if (!stream) {
    Log::Error("cannot play sound \"{}\": {}", clip->name, error);
    return false;
  }
  // The effect is in place before the channel starts, so the sound thread never mixes the silence
  // alone; a channel that halts drops its effects itself.
  if (_carrier == nullptr || Mix_RegisterEffect(channel, FillStream, nullptr, stream.get()) == 0 ||
      Mix_PlayChannel(channel, _carrier.get(), -1) < 0) {
    Log::Error("cannot play sound \"{}\": {}", clip->name, Mix_GetError());
    Mix_UnregisterAllEffects(channel);
    return false;
  }
  _channels[static_cast<std::size_t>(channel)].stream = std::move(stream);
  return true;
}

// kNoPlay is refused first because free channels carry it as their id and would match.
int MixerAudioDevice::FindChannel(PlayId id) const {
  if (id == kNoPlay) return -1;
  for (int channel = 0; channel < ChannelCount(); ++channel)
    if (_channels[static_cast<std::size_t>(channel)].id == id) return channel;
  return -1;
}

int MixerAudioDevice::FreeChannel() {
  Update(0.0F);  // channels that ended since the frame began are free again
  for (int channel = 0; channel < ChannelCount(); ++channel)
    if (_channels[static_cast<std::size_t>(channel)].id == kNoPlay) return channel;
  if (ChannelCount() >= kMaxChannels) return -1;
  const int first = ChannelCount();
  // Doubles from 32 to 64, 128 and then 256, after which a full device returns -1. The old count
  // is the index of the first new channel, which is free.
  const int count = std::min(first * 2, kMaxChannels);
  Mix_AllocateChannels(count);
  _channels.resize(static_cast<std::size_t>(count));
  return first;
}

void MixerAudioDevice::Release(int channel) {
  // A stream's carrier loops until halted; halting takes the sound thread's lock, so the stream is
  // no longer read when it is freed below.
  if (_channels[static_cast<std::size_t>(channel)].stream) Mix_HaltChannel(channel);
  gFinished[static_cast<std::size_t>(channel)].store(false, std::memory_order_release);
  _channels[static_cast<std::size_t>(channel)] = Channel{};
}

void* MixerAudioDevice::Chunk(const AudioClip& clip) {
  if (clip.deviceDataGeneration == _generation) return clip.deviceData.get();
  clip.deviceDataGeneration = _generation;  // a clip that cannot be decoded is reported once
  clip.deviceData.reset();
  const std::span<const std::uint8_t> bytes = clip.FileBytes();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (chunk == nullptr) {
    Log::Error("cannot decode sound \"{}\": {}", clip.name, Mix_GetError());
    return nullptr;
  }
  clip.deviceData = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
  return chunk;
}

}  // namespace platform
