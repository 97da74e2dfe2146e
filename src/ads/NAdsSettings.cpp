#include "ads/NAdsSettings.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace nuvo {

bool NAdsSettings::Validate(const NAdsSettings& s, std::string* why) {
  return platform::JsonCheckRange("interstitial.delayLoad", s.interstitial.delayLoad, 0.0F, 600.0F, why) &&
         platform::JsonCheckRange("rewarded.delayLoad", s.rewarded.delayLoad, 0.0F, 600.0F, why) &&
         platform::JsonCheckRange("banner.delayLoad", s.banner.delayLoad, 0.0F, 600.0F, why) &&
         platform::JsonCheckRange("banner.maxAspectRatio", s.banner.maxAspectRatio, 1.0F, 100.0F, why) &&
         platform::JsonCheckRange("pacing.firstAfterRounds", s.pacing.firstAfterRounds, 1, 1000, why) &&
         platform::JsonCheckRange("pacing.secondsBetween", s.pacing.secondsBetween, 0.0F, 86400.0F, why) &&
         platform::JsonCheckRange("pacing.freeRewardSeconds", s.pacing.freeRewardSeconds, 0.0F, 86400.0F, why);
}

NAdsSettings NAdsSettings::Load(std::string_view path) {
  const std::shared_ptr<const nlohmann::json> doc = platform::Resources::LoadJson(path);
  if (!doc) return {};
  platform::JsonResult<NAdsSettings> read = platform::FromJsonValue<NAdsSettings>(*doc);
  if (!read) {
    platform::Log::Warn("{}: {}; using the built-in ad settings", path, read.Error());
    return {};
  }
  return std::move(read).Value();
}

}  // namespace nuvo
