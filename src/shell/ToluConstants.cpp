#include "shell/ToluConstants.h"

#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/os/LinkOpener.h"
#include "platform/json/JsonRecord.h"
#include "platform/resources/Resources.h"

namespace tolu {

LK_JSON_RECORD(ToluPlatformDependentString, ios, google, web)

namespace {

struct ToluLinksModel {
  ToluPlatformDependentString rateUs;
  ToluPlatformDependentString moreGames;
};
LK_JSON_RECORD(ToluLinksModel, rateUs, moreGames)

// Empties a value the link opener would refuse, so a broken setting is reported at start and not
// at the child's tap.
void DropRefusedLink(std::string& link, std::string_view name) {
  if (link.empty()) return;
  if (const std::string why = platform::LinkOpener::RefusalReason(link); !why.empty()) {
    platform::Log::Warn("{}: {} is left out: {}", ToluConstants::LinksResource, name, why);
    link.clear();
  }
}

// Checks each platform's link on its own, so one refused value leaves the others usable; the log
// names it in full, as in "rateUs.ios".
void DropRefusedLink(ToluPlatformDependentString& links, std::string_view name) {
  DropRefusedLink(links.ios, std::string(name) + ".ios");
  DropRefusedLink(links.google, std::string(name) + ".google");
  DropRefusedLink(links.web, std::string(name) + ".web");
}

ToluLinksModel ReadLinks() {
  const auto json = platform::Resources::LoadJson(ToluConstants::LinksResource);
  if (!json) {
    platform::Log::Warn("No links document {}: the rate-us and more-games links stay empty",
                        ToluConstants::LinksResource);
    return {};
  }
  platform::JsonResult<ToluLinksModel> read = platform::FromJsonValue<ToluLinksModel>(*json);
  if (!read) {
    platform::Log::Warn("{}: {}", ToluConstants::LinksResource, read.Error());
    return {};
  }
  ToluLinksModel links = std::move(read).Value();
  DropRefusedLink(links.rateUs, "rateUs");
  DropRefusedLink(links.moreGames, "moreGames");
  return links;
}

struct LinksCache {
  std::optional<ToluLinksModel> links;  // read on first use
};
std::optional<ToluLinksModel>& CachedLinks() { return platform::Services::Current().Get<LinksCache>().links; }

const ToluLinksModel& TheLinks() {
  if (!CachedLinks()) CachedLinks() = ReadLinks();
  return *CachedLinks();
}

}  // namespace

const ToluPlatformDependentString& ToluConstants::RateUsUrl() { return TheLinks().rateUs; }
const ToluPlatformDependentString& ToluConstants::MoreGamesUrl() { return TheLinks().moreGames; }
void ToluConstants::Reload() { CachedLinks().reset(); }

}  // namespace tolu
