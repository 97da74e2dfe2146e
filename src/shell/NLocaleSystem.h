#pragma once
// The locale as a global system. At InitSystem it loads the locale documents, falls back to
// defaultLang, and selects the player's language: the one asked for on the command line, else the
// first of the system's preferred languages that has texts. A language without texts keeps the
// default language.

#include <string>

#include "core/ISystem.h"
#include "shell/NLocale.h"

namespace nuvo {

class NLocaleSystem : public NLocale, public ISystem {
 public:
  // The fallback language (editor-set).
  std::string defaultLang = "en";

  // Loads the texts and selects the player's language (platform::Locale::Preferred()).
  void InitSystem() override;
  void StartSystem(NEngine& gameEngine) override { (void)gameEngine; }
  void UpdateSystem(float dt) override { (void)dt; }
};

}  // namespace nuvo
