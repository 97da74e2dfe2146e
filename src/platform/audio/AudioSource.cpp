#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// The device knows nothing of its sources, so a loop left running here would play on with nobody
// holding its id.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0F, 1.0F);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioSource::Play() {
  AudioDevice& device = AudioDevice::Current();
  // The earlier play ends before the checks, so calling this without a clip or while disabled
  // still silences it.
  device.Stop(_main);
  _main = kNoPlay;
  if (!clip || !CanPlay()) return;
  _main = device.Play(clip, VoiceVolume(1.0F), loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  // Finished one-shots are dropped on each new one, which keeps the list from growing with every
  // sound.
  Prune();
  const float scale = std::clamp(volumeScale, 0.0F, 1.0F);
  const PlayId id = AudioDevice::Current().Play(oneShot, VoiceVolume(scale), false);
  // The scale is kept so that later volume changes can be worked out again: volume 0.5 at scale
  // 0.4 sounds at 0.2.
  if (id != kNoPlay) _oneShots.push_back({id, scale});
}

void AudioSource::Stop() {
  AudioDevice& device = AudioDevice::Current();
  device.Stop(_main);
  _main = kNoPlay;
  for (const Voice& v : _oneShots) device.Stop(v.id);
  _oneShots.clear();
}

void AudioSource::Pause() {
  AudioDevice& device = AudioDevice::Current();
  device.SetPaused(_main, true);
  for (const Voice& v : _oneShots) device.SetPaused(v.id, true);
}

void AudioSource::UnPause() {
  AudioDevice& device = AudioDevice::Current();
  device.SetPaused(_main, false);
  for (const Voice& v : _oneShots) device.SetPaused(v.id, false);
}

bool AudioSource::IsPlaying() const {
  const AudioDevice& device = AudioDevice::Current();
  if (device.IsPlaying(_main)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(), [&](const Voice& v) { return device.IsPlaying(v.id); });
}

float AudioSource::Time() const { return static_cast<float>(AudioDevice::Current().Time(_main)); }

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay() const {
  if (Enabled() && Owner().ActiveInHierarchy()) return true;
  Log::Warn("audio source on \"{}\" cannot play while it is disabled or inactive", Owner().Name());
  return false;
}

float AudioSource::VoiceVolume(float scale) const { return _mute ? 0.0F : _volume * scale; }

void AudioSource::ApplyVolume() {
  AudioDevice& device = AudioDevice::Current();
  device.SetVolume(_main, VoiceVolume(1.0F));
  for (const Voice& v : _oneShots) device.SetVolume(v.id, VoiceVolume(v.scale));
}

void AudioSource::Prune() {
  const AudioDevice& device = AudioDevice::Current();
  // Asks Exists rather than IsPlaying, because a held voice must stay listed for UnPause to reach
  // it.
  std::erase_if(_oneShots, [&](const Voice& v) { return !device.Exists(v.id); });
}

}  // namespace platform
