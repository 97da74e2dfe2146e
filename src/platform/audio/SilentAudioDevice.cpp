#include "platform/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

PlayId SilentAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return kNoPlay;
  PlayState play;
  play.id = NextPlayId();
  play.clip = clip;
  play.volume = std::clamp(volume, 0.0F, 1.0F);
  play.loop = loop;
  _plays.push_back(std::move(play));
  return _plays.back().id;
}

void SilentAudioDevice::Stop(PlayId id) {
  std::erase_if(_plays, [id](const PlayState& p) { return p.id == id; });
}

void SilentAudioDevice::SetVolume(PlayId id, float volume) {
  if (PlayState* p = Find(id)) p->volume = std::clamp(volume, 0.0F, 1.0F);
}

void SilentAudioDevice::SetPaused(PlayId id, bool paused) {
  if (PlayState* p = Find(id)) p->paused = paused;
}

bool SilentAudioDevice::IsPlaying(PlayId id) const {
  const PlayState* p = Find(id);
  return p != nullptr && !p->paused;
}

bool SilentAudioDevice::AnyPlaying(const std::function<bool(const AudioClip&)>& which) const {
  return std::any_of(_plays.begin(), _plays.end(), [&](const PlayState& p) { return !p.paused && which(*p.clip); });
}

float SilentAudioDevice::Volume(PlayId id) const {
  const PlayState* p = Find(id);
  return p != nullptr ? p->volume : 0.0F;
}

double SilentAudioDevice::Time(PlayId id) const {
  const PlayState* p = Find(id);
  if (p == nullptr) return 0.0;
  const double length = p->clip->Length();
  // A loop's elapsed time keeps growing, so it is folded into the clip: 2.5 s into a 1 s clip
  // reads 0.5.
  return p->loop ? std::fmod(p->elapsed, length) : std::min(p->elapsed, length);
}

void SilentAudioDevice::Update(float dt) {
  // NaN fails this comparison too and adds nothing.
  const double step = dt > 0.0F ? static_cast<double>(dt) : 0.0;
  for (PlayState& p : _plays)
    if (!p.paused) p.elapsed += step;
  // A 1 s clip goes once elapsed reaches 0.999999; loops stay until Stop.
  std::erase_if(_plays, [](const PlayState& p) {
    return !p.loop && p.elapsed >= p.clip->Length() - kEndTolerance;
  });
}

const SilentAudioDevice::PlayState* SilentAudioDevice::Find(PlayId id) const {
  const auto it = std::find_if(_plays.begin(), _plays.end(), [id](const PlayState& p) { return p.id == id; });
  return it != _plays.end() ? &*it : nullptr;
}

SilentAudioDevice::PlayState* SilentAudioDevice::Find(PlayId id) {
  return const_cast<PlayState*>(std::as_const(*this).Find(id));
}

}  // namespace platform
