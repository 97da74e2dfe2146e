#pragma once
// The language the player reads. The app sets the requested language from the command line
// (--lang); without one the system's preferred languages count, most wanted first. Languages are
// codes of 2 or 3 lower-case letters ("en", "pt", "ast"); regions are dropped ("pt_BR" reads as
// "pt"). Which of them has texts is the locale system's business.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Locale {
 public:
  using SystemSource = std::function<std::vector<std::string>()>;

  // The language asked for on the command line; empty when none was.
  static const std::string& Requested();
  // Sets the requested language; an empty text clears it. A text that is no language code is
  // refused: false, and nothing changes.
  static bool SetRequested(std::string code);

  // The languages to try, most wanted first: the requested one alone when set, else the system's.
  static std::vector<std::string> Preferred();
  // The system's preferred languages, most wanted first, without repeats: SDL's list, else the
  // first of LC_ALL, LC_MESSAGES and LANG that is set; empty when the system names none ("C").
  static std::vector<std::string> SystemLanguages();
  // Replaces where SystemLanguages reads from (tests); an empty function restores the system.
  static void SetSystemSource(SystemSource source);

  // Whether text is a language code: 2 or 3 lower-case ASCII letters.
  static bool IsLanguageCode(std::string_view text);
  // The language of a locale name ("pt_BR.UTF-8", "de-AT", "fr@euro", "EN"): its first part,
  // lower-cased; empty when that is no language code ("C", "POSIX", "").
  static std::string LanguageOf(std::string_view localeName);
};

}  // namespace platform
