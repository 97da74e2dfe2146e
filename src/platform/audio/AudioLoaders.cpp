#include "platform/audio/AudioLoaders.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

void RegisterAudioLoaders() {
  Resources::RegisterLoader<AudioClip>(
      {".ogg", ".wav"}, [](const std::filesystem::path& file, const std::string&) -> AudioClipPtr {
        std::string error;
        AudioClipPtr clip = AudioClip::LoadFile(file, &error);
        if (!clip) {
          Log::Error("Cannot load sound {}", error);
          return nullptr;
        }
        AudioDevice::Current().Prepare(*clip);
        return clip;
      });
}

}  // namespace platform
