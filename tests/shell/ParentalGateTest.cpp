// The parental gate: only the right code, entered in full, runs what was asked; every other answer,
// the close button and the back key close it with nothing done; each opening asks something new; a
// child tapping at random passes one time in a thousand; the words are the current language's; and
// a link leaves the game only through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Services.h"
#include "core/NEngine.h"
#include "platform/app/AppEvents.h"
#include "platform/os/LinkOpener.h"
#include "platform/os/Locale.h"
#include "platform/device/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/NLocaleSystem.h"
#include "shell/ToluParentalGate.h"
#include "support/ParentalGateSupport.h"

namespace tolu {
namespace {

using Code = std::array<int, ToluParentalGate::CodeLength>;

class ParentalGateTest : public testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    platform::Resources::SetRoot(LK_SOURCE_ASSETS);
    platform::Locale::SetRequested("en");
    platform::LinkOpener::SetRecording(true);
    platform::Random::Seed(11);
    manager = std::make_unique<platform::SceneManager>();
    manager->Register("Boot", 0, [](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          platform::Template::Create("Locale", [](platform::SceneObject& o) { o.AddComponent<nuvo::NLocaleSystem>(); }),
          lktest::BareParentalGate(),
      };
    });
    ASSERT_TRUE(manager->LoadSceneNow("Boot"));
    gate = ToluParentalGate::Instance();
    ASSERT_NE(gate, nullptr);
    locale = nuvo::NEngine::Instance()->GetSystem<nuvo::NLocaleSystem>();
  }
  void TearDown() override { manager.reset(); }

  // Opens the gate; the returned counter counts the runs of what was asked.
  std::shared_ptr<int> Open() {
    auto runs = std::make_shared<int>(0);
    EXPECT_TRUE(gate->Ask([this, runs] {
      EXPECT_FALSE(gate->IsOpen()) << "what was asked runs once the card has gone";
      ++*runs;
    }));
    return runs;
  }
  std::unique_ptr<platform::SceneManager> manager;
  ToluParentalGate* gate = nullptr;
  nuvo::NLocaleSystem* locale = nullptr;

 private:
};

TEST_F(ParentalGateTest, OnlyTheWholeRightCodeRunsWhatWasAskedAndOnce) {
  auto runs = Open();
  const Code code = gate->Code();
  gate->TapKey(gate->KeyOf(code[0]));
  gate->TapKey(gate->KeyOf(code[1]));
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_EQ(*runs, 0) << "nothing before the last digit";
  gate->TapKey(gate->KeyOf(code[2]));
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_EQ(*runs, 1);
  gate->TapKey(gate->KeyOf(code[2]));
  EXPECT_EQ(*runs, 1) << "a tap after the answer does nothing";
}

TEST_F(ParentalGateTest, EveryWrongAnswerClosesWithNothingDoneAndOnlyAfterTheLastDigit) {
  const auto next = [](int d) { return (d + 1) % ToluParentalGate::DigitCount; };
  struct Case {
    const char* what;
    Code (*wrong)(const Code&, int (*)(int));
  };
  const Case cases[] = {
      {"first digit wrong", [](const Code& c, int (*n)(int)) { return Code{n(c[0]), c[1], c[2]}; }},
      {"middle digit wrong", [](const Code& c, int (*n)(int)) { return Code{c[0], n(c[1]), c[2]}; }},
      {"last digit wrong", [](const Code& c, int (*n)(int)) { return Code{c[0], c[1], n(c[2])}; }},
      {"the digits one place on", [](const Code& c, int (*n)(int)) { return Code{n(c[0]), n(c[1]), n(c[2])}; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    auto runs = Open();
    const Code code = gate->Code();
    const Code answer = test.wrong(code, next);
    gate->TapKey(gate->KeyOf(answer[0]));
    gate->TapKey(gate->KeyOf(answer[1]));
    EXPECT_TRUE(gate->IsOpen()) << "the card never tells which digit was wrong";
    gate->TapKey(gate->KeyOf(answer[2]));
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(*runs, 0);
  }
}

TEST_F(ParentalGateTest, TheCloseButtonAndTheBackKeyCloseWithNothingDoneAndAnOpenGateTakesNoSecondAsk) {
  auto runs = Open();
  EXPECT_FALSE(gate->Ask([] { FAIL() << "a second ask while open is refused"; }));
  gate->TapKey(gate->KeyOf(gate->Code()[0]));
  gate->Close();
  EXPECT_FALSE(gate->IsOpen());

  runs = Open();
  platform::AppEvents::OnBackKey.Invoke();
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_EQ(*runs, 0);
}

TEST_F(ParentalGateTest, KeyboardDigitsAnswerItToo) {
  auto runs = Open();
  for (int digit : gate->Code()) platform::AppEvents::OnDigitKey.Invoke(digit);
  EXPECT_EQ(*runs, 1);
  platform::AppEvents::OnDigitKey.Invoke(3);  // closed: ignored
  EXPECT_EQ(*runs, 1);
}

TEST_F(ParentalGateTest, EachOpeningAsksANewCodeOnANewlyShuffledKeypad) {
  std::set<Code> codes;
  std::set<std::array<int, ToluParentalGate::DigitCount>> keypads;
  for (int i = 0; i < 20; ++i) {
    Open();
    EXPECT_EQ(gate->EnteredCount(), 0);
    auto keys = gate->Keypad();
    codes.insert(gate->Code());
    keypads.insert(keys);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "every digit once";
    gate->Close();
  }
  EXPECT_GE(codes.size(), 18U);
  EXPECT_GE(keypads.size(), 19U);
}

TEST_F(ParentalGateTest, RandomTapsOnTheKeypadPassOneTimeInAThousand) {
  // Every sequence of CodeLength taps on the keypad's keys, each against the same challenge (the
  // random source seeded alike before each opening).
  const int keys = static_cast<int>(gate->Keypad().size());
  ASSERT_EQ(keys, ToluParentalGate::DigitCount);
  int sequences = 0;
  int passes = 0;
  for (int a = 0; a < keys; ++a)
    for (int b = 0; b < keys; ++b)
      for (int c = 0; c < keys; ++c) {
        platform::Random::Seed(5);
        auto runs = Open();
        for (int key : {a, b, c}) gate->TapKey(key);
        EXPECT_FALSE(gate->IsOpen());
        ++sequences;
        passes += *runs;
      }
  EXPECT_EQ(sequences, 1000);
  EXPECT_EQ(passes, 1);
  EXPECT_LE(static_cast<double>(passes) / sequences, 1.0 / 1000.0);
}

TEST_F(ParentalGateTest, TheCodeIsWrittenInTheCurrentLanguageAndEveryLanguageHasTheWords) {
  Open();
  const Code code = gate->Code();
  std::string english;
  for (std::size_t i = 0; i < code.size(); ++i)
    english += (i > 0 ? ", " : "") + std::string(ToluParentalGate::DigitTexts[static_cast<std::size_t>(code[i])]);
  EXPECT_EQ(gate->ChallengeText(), english);
  ASSERT_TRUE(locale->SelectLang("de"));
  EXPECT_NE(gate->ChallengeText(), english);
  gate->Close();

  for (const char* lang : {"en", "fr", "de", "es", "pt"}) {
    ASSERT_TRUE(locale->SelectLang(lang)) << lang;
    std::set<std::string> words;
    for (int d = 0; d < ToluParentalGate::DigitCount; ++d) {
      const auto word = locale->GetText(ToluParentalGate::DigitKeyPrefix + std::to_string(d));
      ASSERT_TRUE(word.has_value()) << lang << " " << d;
      words.insert(*word);
    }
    EXPECT_EQ(words.size(), 10U) << lang << ": ten different words";
    EXPECT_TRUE(locale->GetText(ToluParentalGate::TitleKey).has_value()) << lang;
    EXPECT_TRUE(locale->GetText(ToluParentalGate::PromptKey).has_value()) << lang;
  }
}

TEST_F(ParentalGateTest, ALinkLeavesTheGameOnlyAfterTheRightAnswer) {
  const std::string page = "https://example.org/grown-ups";
  struct Case {
    const char* what;
    std::string url;
    bool asks;
    bool right;
    bool opened;
  };
  const Case cases[] = {
      {"no link set", "", false, true, false},
      {"a link the opener refuses", "javascript:alert(1)", false, true, false},
      {"a wrong answer", page, true, false, false},
      {"the right answer", page, true, true, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    platform::LinkOpener::Reset();
    platform::LinkOpener::SetRecording(true);
    EXPECT_EQ(ToluParentalGate::OpenLink(test.url), test.asks);
    EXPECT_EQ(gate->IsOpen(), test.asks);
    EXPECT_TRUE(platform::LinkOpener::Recorded().empty());
    if (test.asks) {
      EXPECT_TRUE(lktest::AnswerGate(test.right));
    }
    EXPECT_EQ(platform::LinkOpener::Recorded().size(), test.opened ? 1U : 0U);
  }
}

}  // namespace
}  // namespace tolu
