#pragma once
// Display texts by key in the selected language, with a fallback language. The texts come from a
// resource folder holding one JSON document per language:
//   {"lang": "en", "texts": [{"key": "not_enough_coins", "value": "..."}]}
// A document that cannot be read or does not fit is reported and left out; the other languages
// still load.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/NObservable.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/Component.h"

namespace nuvo {

class NLocale : public platform::Component {
 public:
  struct LocaleTextModel {
    std::string key;
    std::string value;  // the display text
  };

  // One language's document.
  struct LocaleModel {
    std::string lang;  // the language id ("en")
    std::vector<LocaleTextModel> texts;

    // A document without its language id could not be told apart from the others.
    static bool Validate(const LocaleModel& model, std::string* why);
  };

  // An offered language, for a language menu.
  struct LangModel {
    std::string id;
    std::string title;
  };

  // The resource folder of the locale documents (editor-set).
  std::string path = "locale";
  // The offered languages (editor-set); the lookups do not read it.
  std::vector<LangModel> languages;

  // The language in use.
  NObservable<std::string> SelectedLang;
  // The language a key falls back to when the selected one lacks it.
  std::string DefaultLang;

  // Loads every document in `path` (a later file, by name, with the same language replaces an
  // earlier one), makes defaultLang the fallback and selects it. A missing default language is
  // reported. Subscribers of SelectedLang are dropped: it is a new observable.
  void InitLocaleManager(const std::string& defaultLang);
  // The text of key (compared exactly) in the selected language, else in the default language;
  // none when neither has it.
  std::optional<std::string> GetText(const std::string& key) const;
  // GetText, or fallback when neither language has key.
  std::string GetTextOr(const std::string& key, const std::string& fallback) const {
    return GetText(key).value_or(fallback);
  }

  // Selects lang when its texts were loaded (notifying SelectedLang); false and no change otherwise.
  bool SelectLang(const std::string& lang);
  // Whether a document for lang was loaded.
  bool HasLang(const std::string& lang) const { return _data.contains(lang); }

 private:
  const std::string* Find(const std::string& lang, const std::string& key) const;

  std::map<std::string, LocaleModel> _data;  // by language id
};

LK_JSON_RECORD(NLocale::LocaleTextModel, key, value)
LK_JSON_RECORD(NLocale::LocaleModel, lang, texts)

}  // namespace nuvo
