#include "platform/ads/HouseAdSettings.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

// The chain stops at the first value out of range, so later ones are not checked. Both ends are
// given per field: closeDelay, for example, runs from 0 to 5.
bool HouseAdSettings::Validate(const HouseAdSettings& s, std::string* why) {
  return JsonCheckRange("loadDelay", s.loadDelay, 0.0F, 600.0F, why) &&
         JsonCheckRange("closeDelay", s.closeDelay, 0.0F, kMaxCloseDelay, why) &&
         JsonCheckRange("rewardedDuration", s.rewardedDuration, 0.0F, 600.0F, why) &&
         JsonCheckRange("bannerHeight", s.bannerHeight, 1.0F, 1000.0F, why);
}

HouseAdSettings HouseAdSettings::Load(std::string_view path) {
  const std::shared_ptr<const nlohmann::json> doc = Resources::LoadJson(path);
  if (!doc || !doc->is_object()) return {};
  const auto service = doc->find("service");
  if (service == doc->end()) return {};
  JsonResult<HouseAdSettings> read = FromJsonValue<HouseAdSettings>(*service);
  if (!read) {
    Log::Warn("{}: service.{}; using the built-in house ad settings", path, read.Error());
    return {};
  }
  return std::move(read).Value();
}

}  // namespace platform
