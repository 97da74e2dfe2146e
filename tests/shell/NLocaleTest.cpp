#include "shell/NLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/os/Locale.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"
#include "shell/NLocaleSystem.h"
#include "shell/ToluTexts.h"
#include "support/TestFiles.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;
using platform::Locale;
using platform::LogCapture;
using platform::Resources;

using test_support::WriteFile;

// A resource root with English and French texts, two documents that must be left out, and a file
// that is no text resource. The platform's language state is restored after each test.
class NLocaleTest : public testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    WriteFile(_root / "locale/en.json", R"({"lang":"en","texts":[
      {"key":"hello","value":"Hello!"},{"key":"only_en","value":"English only"},{"key":"hello","value":"Hi again"}]})");
    WriteFile(_root / "locale/fr.json", R"({"lang":"fr","texts":[{"key":"hello","value":"Bonjour !"}]})");
    WriteFile(_root / "locale/broken.json", R"({"lang":"de","texts":[{"key":"hello",)");
    WriteFile(_root / "locale/nolang.json", R"({"texts":[{"key":"hello","value":"?"}]})");
    WriteFile(_root / "locale/readme.md", "not a locale");
    Resources::SetRoot(_root.Path());
    platform::DataFolder::SetOverride(_data.Path());  // the grown-up's choice is read from prefs.json
  }

  lktest::TempFolder _root;
  lktest::TempFolder _data;
};

TEST_F(NLocaleTest, LooksUpTheSelectedLanguageThenTheDefault) {
  NLocale locale;
  LogCapture log;
  locale.InitLocaleManager("en");
  EXPECT_EQ(locale.SelectedLang.Value, "en");
  EXPECT_EQ(locale.DefaultLang, "en");
  // Bad documents are reported by name and left out; the good ones load.
  EXPECT_TRUE(log.Contains("locale/broken"));
  EXPECT_TRUE(log.Contains("locale/nolang is left out: lang: must not be empty"));
  EXPECT_FALSE(locale.HasLang("de"));

  ASSERT_TRUE(locale.SelectLang("fr"));
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"hello", "Bonjour !"},         // in the selected language
      {"only_en", "English only"},    // missing there: the default language's
      {"missing", std::nullopt},      // in neither
      {"Hello", std::nullopt},        // keys match exactly
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(locale.GetText(key), expected) << key;

  // A language without a document is not selected; the first of repeated keys counts.
  EXPECT_FALSE(locale.SelectLang("de"));
  EXPECT_EQ(locale.SelectedLang.Value, "fr");
  ASSERT_TRUE(locale.SelectLang("en"));
  EXPECT_EQ(locale.GetText("hello"), "Hello!");
}

TEST_F(NLocaleTest, AMissingDefaultLanguageOrFolderIsReportedAndLooksUpNothing) {
  {
    NLocale locale;
    LogCapture log;
    locale.InitLocaleManager("de");
    EXPECT_TRUE(log.Contains("Locale: can't find de"));
    EXPECT_EQ(locale.SelectedLang.Value, "de");
    EXPECT_EQ(locale.GetText("hello"), std::nullopt);
  }
  {
    NLocale locale;
    locale.path = "nowhere";
    LogCapture log;
    locale.InitLocaleManager("en");
    EXPECT_TRUE(log.Contains("no locale documents in 'nowhere'"));
    EXPECT_EQ(locale.GetText("hello"), std::nullopt);
  }
}

TEST_F(NLocaleTest, TheSystemSelectsTheRequestedLanguageElseTheFirstSystemLanguageWithTexts) {
  struct Case {
    const char* requested;
    std::vector<std::string> system;
    const char* selected;
    bool warned;
  };
  const Case cases[] = {
      {"fr", {"de"}, "fr", false},                          // --lang wins over the system
      {"", {"de_DE.UTF-8", "fr_FR", "en_US"}, "fr", false}, // the first system language with texts
      {"", {"ja_JP"}, "en", false},                         // none has texts: the default, quietly
      {"", {}, "en", false},                                // the system names none
      {"es", {"fr"}, "en", true},                           // --lang without texts: the default, and said
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Locale::SetRequested(c.requested));
    Locale::SetSystemSource([system = c.system] { return system; });
    NLocaleSystem locale;
    LogCapture log;
    locale.InitSystem();
    EXPECT_EQ(locale.SelectedLang.Value, c.selected) << c.requested << " / " << c.system.size();
    EXPECT_EQ(locale.DefaultLang, "en");
    EXPECT_EQ(log.Contains("no texts for 'es'; using en"), c.warned) << c.requested;
  }
}

TEST_F(NLocaleTest, AGrownUpsChoiceIsRememberedBelowTheCommandLineAndAboveTheSystem) {
  Locale::SetSystemSource([] { return std::vector<std::string>{"en_GB"}; });
  {
    NLocaleSystem locale;
    locale.InitSystem();
    EXPECT_EQ(locale.SelectedLang.Value, "en");
    EXPECT_FALSE(locale.ChooseLang("de")) << "no texts: refused";
    EXPECT_EQ(NLocaleSystem::ChosenLang(), "");
    ASSERT_TRUE(locale.ChooseLang("fr"));
    EXPECT_EQ(locale.SelectedLang.Value, "fr");
  }
  platform::Preferences::Reset();  // the next start reads prefs.json afresh
  struct Case {
    const char* requested;
    const char* selected;
  };
  for (const Case c : {Case{"", "fr"}, Case{"en", "en"}}) {
    ASSERT_TRUE(Locale::SetRequested(c.requested));
    NLocaleSystem locale;
    locale.InitSystem();
    EXPECT_EQ(locale.SelectedLang.Value, c.selected) << "--lang '" << c.requested << "'";
  }
  ASSERT_TRUE(Locale::SetRequested(""));
  NLocaleSystem locale;
  locale.InitSystem();
  ASSERT_TRUE(locale.ChooseLang(""));  // as the system again
  EXPECT_EQ(locale.SelectedLang.Value, "en");
  EXPECT_FALSE(platform::Preferences::HasKey(NLocaleSystem::LangPrefKey));
}

TEST_F(NLocaleTest, LocaleNamesReadAsLanguageCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"de-AT", "de"}, {"fr@euro", "fr"}, {"EN", "en"}, {"ast_ES", "ast"},
      {"C", ""},             {"C.UTF-8", ""}, {"POSIX", ""},     {"", ""},     {"engl_US", ""},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(Locale::LanguageOf(name), code) << name;
  EXPECT_FALSE(Locale::SetRequested("EN"));
  EXPECT_EQ(Locale::Requested(), "");
}

// The system's own answer on this machine, from the environment (SDL reads the same variables).
TEST_F(NLocaleTest, TheSystemLanguageComesFromTheEnvironment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
  ::setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(Locale::SystemLanguages(), std::vector<std::string>{"pt"});
  EXPECT_EQ(Locale::Preferred(), std::vector<std::string>{"pt"});
  ::setenv("LANG", "C", 1);
  EXPECT_TRUE(Locale::SystemLanguages().empty());
  ASSERT_TRUE(Locale::SetRequested("de"));
  EXPECT_EQ(Locale::Preferred(), std::vector<std::string>{"de"});
}

// The game's own documents: each reads, and every language has exactly the English keys, each with
// a text.
TEST(LocaleAssetsTest, EveryLanguageHasTheEnglishKeys) {
  Resources::SetRoot(LK_SOURCE_ASSETS);
  LogCapture log;
  std::map<std::string, std::set<std::string>> keys;
  for (const char* lang : {"en", "es", "fr", "de", "pt"}) {
    const auto text = Resources::LoadText(std::string("locale/") + lang);
    ASSERT_NE(text, nullptr) << lang;
    const auto file = platform::FromJson<NLocale::LocaleModel>(text->text);
    ASSERT_TRUE(file.Ok()) << lang << ": " << file.Error();
    EXPECT_EQ(file.Value().lang, lang);
    for (const NLocale::LocaleTextModel& t : file.Value().texts) {
      EXPECT_FALSE(t.value.empty()) << lang << " " << t.key;
      EXPECT_TRUE(keys[lang].insert(t.key).second) << lang << " repeats " << t.key;
    }
  }
  // The keys the game asks for by name (ingredient and cuisine names are asked for by id).
  for (const char* key : {"not_enough_coins", "ready", "go", "closed", "new", "level", "max", "wear", "receipt_served",
                          "receipt_left", "receipt_used", "receipt_wasted", "receipt_tips", "receipt_perfect",
                          "receipt_total", "make_friend", "cuisine_american", "cuisine_chinese", "cuisine_japanese",
                          "cuisine_mexican"})
    EXPECT_TRUE(keys["en"].contains(key)) << key;
  for (const auto& [lang, set] : keys) EXPECT_EQ(set, keys["en"]) << lang;
  NLocale locale;
  locale.InitLocaleManager("en");
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
  Resources::ClearCache();
}

// A number goes into every "{0}" of a text; a text without one is left as it is.
TEST(ToluTextsTest, FillPutsTheNumberInEverySlot) {
  const std::pair<const char*, const char*> cases[] = {
      {"LEVEL {0}", "LEVEL 7"}, {"{0}", "7"}, {"{0} / {0}", "7 / 7"}, {"NEW!", "NEW!"}, {"{1} {0", "{1} {0"}, {"", ""},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(tolu::ToluTexts::Fill(text, "7"), filled) << text;
}

}  // namespace
}  // namespace nuvo
