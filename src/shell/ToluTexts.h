#pragma once
// The game's display texts in the player's language, for code that builds or fills a label. The
// texts live in the locale documents (assets/locale/), one per language; every language has every key
// (the build checks it). The English text given here is what shows when the key is missing from
// every language, which is reported once per key.

#include <string>
#include <string_view>

namespace nuvo {
class NLocale;
}

namespace tolu {

struct ToluTexts {
  // The locale in use: the engine's locale system; while the scene that creates the engine is being
  // built (a scene opened on its own) there is none yet, and a locale loaded the same way is used
  // (loaded once, kept for the process: the one static the texts need).
  static const nuvo::NLocale& Locale();

  // The text of key in the player's language; english when no language has it.
  static std::string Get(std::string_view key, std::string_view english);
  // Get(key, english) with "{0}" replaced by number ("LEVEL {0}" -> "LEVEL 3").
  static std::string Get(std::string_view key, std::string_view english, int number);

  // text with every "{0}" replaced by value.
  static std::string Fill(std::string_view text, std::string_view value);

  // The level as the game writes it everywhere it is shown: the key "level" ("LEVEL {0}"), with the
  // one-based level number of the zero-based level index lvlIdx.
  static std::string Level(int lvlIdx);
};

}  // namespace tolu
