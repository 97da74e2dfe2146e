#include "core/CrossPlatformSerializer.h"

#include <string>

#include "core/PersistentSerializer.h"
#include "core/PrefsSerializer.h"
#include "platform/base/Log.h"
#include "platform/device/PlatformInfo.h"

namespace nuvo {

std::unique_ptr<IDataSerializer> CrossPlatformSerializer::Create() {
  platform::Log::Info("Platform: {}", platform::PlatformInfo::Name());
  if (platform::PlatformInfo::IsWeb()) return std::make_unique<PrefsSerializer>();
  return std::make_unique<PersistentSerializer>();
}

}  // namespace nuvo
