#pragma once
// The locale as a global system. At InitSystem it loads the locale documents, falls back to
// defaultLang, and selects the player's language: the one asked for on the command line, else the
// one a grown-up chose in the game (kept in the preference store under LangPrefKey), else the first
// of the system's preferred languages that has texts. A language without texts keeps the default.

#include <string>

#include "core/ISystem.h"
#include "shell/NLocale.h"

namespace nuvo {

class NLocaleSystem : public NLocale, public ISystem {
 public:
  // The preference key of the language chosen in the game; missing or "" means as the system.
  static constexpr const char* LangPrefKey = "locale.lang";

  // The fallback language (editor-set).
  std::string defaultLang = "en";

  // Loads the texts and selects the player's language (platform::Locale::Preferred()).
  void InitSystem() override;
  void StartSystem(NEngine& gameEngine) override { (void)gameEngine; }
  void UpdateSystem(float dt) override { (void)dt; }

  // A grown-up's choice: lang ("" for as the system), remembered in the preference store (saved at
  // once) and selected now. False, changing nothing, for a language without texts.
  bool ChooseLang(const std::string& lang);
  // The choice remembered; "" when the language follows the system.
  static std::string ChosenLang();

 private:
  // The command line's language, else the chosen one, else the system's; the default otherwise.
  void SelectPreferred();
};

}  // namespace nuvo
