#include "platform/audio/AudioDevice.h"

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Log.h"
#include "platform/base/Services.h"

namespace platform {
namespace {

// The run's sound device: silent until the app installs one.
struct AudioDeviceSlot {
  std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
};
std::unique_ptr<AudioDevice>& Slot() { return Services::Current().Get<AudioDeviceSlot>().device; }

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

// One counter serves all devices, and its first id is 1, so kNoPlay is not handed out.
PlayId AudioDevice::NextPlayId() {
  static PlayId next = kNoPlay;
  return ++next;
}

}  // namespace platform
