#include "shell/ToluTexts.h"

#include <memory>
#include <optional>
#include <set>

#include "core/NEngine.h"
#include "platform/base/Services.h"
#include "platform/base/Log.h"
#include "shell/NLocaleSystem.h"

namespace tolu {

const nuvo::NLocale& ToluTexts::Locale() {
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  if (const nuvo::NLocale* locale = engine != nullptr ? engine->GetSystem<nuvo::NLocaleSystem>(false) : nullptr)
    return *locale;
  static const std::unique_ptr<nuvo::NLocaleSystem> own = [] {
    auto locale = std::make_unique<nuvo::NLocaleSystem>();
    locale->InitSystem();
    return locale;
  }();
  return *own;
}

std::string ToluTexts::Get(std::string_view key, std::string_view english) {
  const std::string name(key);
  if (std::optional<std::string> text = Locale().GetText(name)) return *text;
  struct Reported {
    std::set<std::string> keys;  // each missing key is warned about once per run
  };
  if (platform::Services::Current().Get<Reported>().keys.insert(name).second)
    platform::Log::Warn("Locale: no text for '{}' in any language", name);
  return std::string(english);
}

std::string ToluTexts::Get(std::string_view key, std::string_view english, int number) {
  return Fill(Get(key, english), std::to_string(number));
}

std::string ToluTexts::Fill(std::string_view text, std::string_view value) {
  constexpr std::string_view kSlot = "{0}";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(kSlot); at != std::string_view::npos; at = text.find(kSlot, from)) {
    out.append(text.substr(from, at - from)).append(value);
    from = at + kSlot.size();
  }
  out.append(text.substr(from));
  return out;
}

std::string ToluTexts::Level(int lvlIdx) { return Get("level", "LEVEL {0}", lvlIdx + 1); }

}  // namespace tolu
