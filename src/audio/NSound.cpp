/*
 * Runs one audio channel as a small state machine whose busy flag is the active state of its
 * object. PlaySound takes the channel, UpdateSound carries it through delay, repeats and end, and
 * ResetSound frees it. InitSound must come first, as it finds the audio source the rest work on.
 */
#include "audio/NSound.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

platform::TemplatePtr NSound::Template() {
  return platform::Template::Create("Sound", [](platform::SceneObject& root) {
    root.AddComponent<platform::AudioSource>();
    root.AddComponent<NSound>();
  });
}

void NSound::InitSound() {
  _audioSource = Owner().GetComponent<platform::AudioSource>();
  Owner().SetActive(false);
}

void NSound::PlaySound(const platform::AudioClipPtr& clip, const std::optional<PlayOptions>& options,
                       StopCallback onStop) {
  ++_take;
  Owner().SetActive(true);
  _onStopCallback = std::move(onStop);
  if (_audioSource == nullptr) return;
  _audioSource->clip = clip;
  if (options) {
    _loopCount = options->loopCount;
    // Nothing sounds yet: once the delay is over, UpdateSound finds the source idle and starts the
    // first play. A loopCount of 2 goes 2, 1, 0 with a play at each decrement, so the clip sounds
    // twice.
    _delayTimer.emplace(options->startDelay);
  } else {
    _loopCount = 0;
    _delayTimer.reset();
    PlaySound();
  }
}

void NSound::PlaySound() {
  if (_audioSource == nullptr) return;
  // ResetSound leaves the source at volume 0, so each start has to restore it.
  _audioSource->SetVolume(_maxVolume);
  _audioSource->Play();
}

void NSound::UpdateSound(float dt) {
  if (!IsPlaying()) return;
  if (_delayTimer) {
    if (_delayTimer->UpdateTimer(dt)) return;
    _delayTimer.reset();  // the delay is over: go on in this same frame
  }
  if (_audioSource != nullptr && _audioSource->IsPlaying()) return;
  if (_loopCount > 0) {
    --_loopCount;
    PlaySound();
    return;
  }
  if (_loopCount < 0) {
    PlaySound();
    return;
  }
  const std::uint64_t take = _take;
  // Moved out before the call, so it runs once and the callback can free or retake the channel
  // without destroying the function being executed.
  StopCallback onStop = std::exchange(_onStopCallback, nullptr);
  if (onStop) onStop();
  // The callback may have freed this channel and started something new on it: leave that alone.
  if (take == _take && IsPlaying()) ResetSound();
}

void NSound::ResetSound() {
  if (_audioSource != nullptr) {
    _audioSource->Stop();
    _audioSource->SetVolume(0.0F);
    _audioSource->clip = nullptr;
  }
  _onStopCallback = nullptr;
  _loopCount = 0;
  _delayTimer.reset();
  // Made inactive before the event is raised, so listeners already see a free channel.
  Owner().SetActive(false);
  OnDeactivated.Invoke();
}

bool NSound::IsPlaying() const { return Owner().ActiveSelf(); }

float NSound::Volume() const { return _audioSource != nullptr ? _audioSource->Volume() : 0.0F; }

void NSound::SetVolume(float volume) {
  _maxVolume = volume;
  if (_audioSource != nullptr) _audioSource->SetVolume(volume);
}

std::string NSound::AudioName() const {
  return _audioSource != nullptr && _audioSource->clip ? _audioSource->clip->name : std::string();
}

}  // namespace nuvo
