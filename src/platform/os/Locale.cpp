#include "platform/os/Locale.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/base/Services.h"

namespace platform {
namespace {

struct LocaleState {
  std::string requested;
  Locale::SystemSource systemSource;
};

LocaleState& State() { return Services::Current().Get<LocaleState>(); }

void AddOnce(std::vector<std::string>& list, std::string code) {
  if (code.empty() || std::find(list.begin(), list.end(), code) != list.end()) return;
  list.push_back(std::move(code));
}

// SDL asks the system (on Linux it reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG); it needs no SDL_Init.
std::vector<std::string> SdlLanguages() {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return languages;
  for (const SDL_Locale* l = locales; l->language != nullptr; ++l) AddOnce(languages, Locale::LanguageOf(l->language));
  SDL_free(locales);
  return languages;
}

std::vector<std::string> EnvironmentLanguages() {
  std::vector<std::string> languages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    AddOnce(languages, Locale::LanguageOf(value));
    break;  // the first one set decides, even when it names no language ("C")
  }
  return languages;
}

}  // namespace

const std::string& Locale::Requested() { return State().requested; }

bool Locale::SetRequested(std::string code) {
  if (!code.empty() && !IsLanguageCode(code)) return false;
  State().requested = std::move(code);
  return true;
}

std::vector<std::string> Locale::Preferred() {
  if (!State().requested.empty()) return {State().requested};
  return SystemLanguages();
}

std::vector<std::string> Locale::SystemLanguages() {
  if (const SystemSource& source = State().systemSource) {
    std::vector<std::string> languages;
    for (const std::string& name : source()) AddOnce(languages, LanguageOf(name));
    return languages;
  }
  std::vector<std::string> languages = SdlLanguages();
  if (languages.empty()) languages = EnvironmentLanguages();
  return languages;
}

void Locale::SetSystemSource(SystemSource source) { State().systemSource = std::move(source); }

bool Locale::IsLanguageCode(std::string_view text) {
  return text.size() >= 2 && text.size() <= 3 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Locale::LanguageOf(std::string_view localeName) {
  const std::size_t end = localeName.find_first_of("_-.@");
  std::string code(localeName.substr(0, end));
  for (char& c : code)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return IsLanguageCode(code) ? code : std::string();
}

}  // namespace platform
