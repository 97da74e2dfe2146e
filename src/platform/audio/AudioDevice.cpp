#include "platform/audio/AudioDevice.h"

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
  return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() { return *Slot(); }

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
  if (!device) device = std::make_unique<SilentAudioDevice>();
  Slot() = std::move(device);  // the old device closes with the new one already current
}

std::unique_ptr<AudioDevice> AudioDevice::OpenForWindow() {
  std::string error;
  if (std::unique_ptr<MixerAudioDevice> mixer = MixerAudioDevice::Open(&error)) return mixer;
  Log::Warn("no sound ({}): sounds play silently", error);
  return std::make_unique<SilentAudioDevice>();
}

PlayId AudioDevice::NextPlayId() {
  static PlayId next = kNoPlay;
  return ++next;
}

}  // namespace platform
