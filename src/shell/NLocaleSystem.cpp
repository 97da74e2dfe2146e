#include "shell/NLocaleSystem.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/os/Locale.h"

namespace nuvo {

void NLocaleSystem::InitSystem() {
  InitLocaleManager(defaultLang);
  const std::vector<std::string> wanted = platform::Locale::Preferred();
  for (const std::string& lang : wanted)
    if (SelectLang(lang)) return;
  // Asked for by name and missing: say so. A system language without texts is no news.
  if (!platform::Locale::Requested().empty())
    platform::Log::Warn("Locale: no texts for '" + platform::Locale::Requested() + "'; using " + DefaultLang);
}

}  // namespace nuvo
