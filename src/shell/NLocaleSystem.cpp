#include "shell/NLocaleSystem.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/os/Locale.h"

namespace nuvo {

void NLocaleSystem::InitSystem() {
  InitLocaleManager(defaultLang);
  SelectPreferred();
}

void NLocaleSystem::SelectPreferred() {
  std::vector<std::string> wanted = platform::Locale::Preferred();
  // Asked for by name on the command line comes first; then the grown-up's choice, then the system.
  const std::string chosen = ChosenLang();
  if (!chosen.empty()) wanted.insert(wanted.begin() + (platform::Locale::Requested().empty() ? 0 : 1), chosen);
  for (const std::string& lang : wanted)
    if (SelectLang(lang)) return;
  SelectLang(DefaultLang);
  // Asked for by name and missing: say so. A system language without texts is no news.
  if (!platform::Locale::Requested().empty())
    platform::Log::Warn("Locale: no texts for '{}'; using {}", platform::Locale::Requested(), DefaultLang);
}

std::string NLocaleSystem::ChosenLang() { return platform::Preferences::GetString(LangPrefKey); }

bool NLocaleSystem::ChooseLang(const std::string& lang) {
  if (!lang.empty() && !HasLang(lang)) return false;
  if (lang.empty()) {
    platform::Preferences::DeleteKey(LangPrefKey);
  } else {
    platform::Preferences::SetString(LangPrefKey, lang);
  }
  platform::Preferences::Save();
  SelectPreferred();
  return true;
}

}  // namespace nuvo
