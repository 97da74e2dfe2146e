#pragma once
// The parental gate: a calm full-screen card for grown-ups that stands before everything a young
// child must not do with one tap: every link that leaves the game, the reset of the game, the ads
// choices and the parents' corner. It asks for CodeLength digits written as words in the current
// language ("seven, two, five"), to be tapped on a keypad of the DigitCount digits laid out in a
// random order, or typed on a keyboard. A child who cannot read passes only by chance, one time in
// DigitCount^CodeLength (1,000).
//
// Every opening draws a new code and a new keypad order. The last digit decides: the right code
// closes the card and then runs what was asked; anything else closes it with nothing done; the close
// button and the back key close it too. The gate is a global system whose view lives on the engine's
// persistent object, so every scene has the same one; it is only a view and taps, and never holds up
// a frame. The game's content builds the view (Template) and wires it into the fields below.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {
class NLocaleSystem;
}
namespace platform {
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace tolu {

class IGlobalAudioManager;

class ToluParentalGate : public platform::Component, public nuvo::ISystem {
 public:
  static constexpr int CodeLength = 3;
  static constexpr int DigitCount = 10;
  static constexpr const char* SfxOpen = "pop";
  static constexpr const char* SfxKey = "tap";
  // Locale keys of the card's texts, with their English for a locale that lacks them. The digits'
  // words are under DigitKeyPrefix + the digit ("gate_digit_7").
  static constexpr const char* TitleKey = "gate_title";
  static constexpr const char* TitleText = "For grown-ups";
  static constexpr const char* PromptKey = "gate_prompt";
  static constexpr const char* PromptText = "Tap these numbers:";
  static constexpr const char* DigitKeyPrefix = "gate_digit_";
  static constexpr std::array<const char*, DigitCount> DigitTexts = {"zero", "one", "two",   "three", "four",
                                                                     "five", "six", "seven", "eight", "nine"};

  // Scene data: the card (its object's active flag is the gate's visibility), its title, prompt and
  // challenge lines, the keypad's labels in screen order (key i shows KeyDigit(i)), and one mark per
  // code digit that shows once that digit has been entered.
  platform::SceneObject* view = nullptr;
  platform::TextLabel* txtTitle = nullptr;
  platform::TextLabel* txtPrompt = nullptr;
  platform::TextLabel* txtChallenge = nullptr;
  std::vector<platform::TextLabel*> keyLabels;
  std::vector<platform::Image*> entryMarks;

  // Raised when the card opens and when it closes (true while it is up).
  platform::Event<bool> OnShown;

  // The template "ToluParentalGate" for the engine's list: a root carrying the gate, whose view
  // buildView adds under it and wires into the gate's fields.
  static platform::TemplatePtr Template(std::function<void(ToluParentalGate& gate)> buildView);
  // The gate of the running engine, or nullptr when there is none.
  static ToluParentalGate* Instance();

  // The one way out of the game: asks the gate, and only after its right answer hands url to the
  // platform's link opener. False, with nothing asked, for an empty link, a link the opener refuses,
  // no gate, or a gate already open.
  static bool OpenLink(const std::string& url);

  // Hides the card.
  void InitSystem() override;
  // Takes the locale and the global sound player; listens to the keyboard's digits and back key.
  void StartSystem(nuvo::NEngine& gameEngine) override;
  void UpdateSystem(float dt) override { (void)dt; }

  // Opens the card with a new code and keypad; onPassed runs once, after the card has closed, when
  // the right code is entered. False (nothing opened, onPassed dropped) while the card is open.
  bool Ask(std::function<void()> onPassed);
  // A tap on the keypad's key keyIndex (0 to DigitCount - 1, in screen order).
  void TapKey(int keyIndex);
  // A digit entered (a key's or the keyboard's); ignored while closed.
  void EnterDigit(int digit);
  // Closes the card with nothing done.
  void Close();

  bool IsOpen() const;
  // The code asked for now, and the digit on each key (screen order).
  const std::array<int, CodeLength>& Code() const { return _code; }
  const std::array<int, DigitCount>& Keypad() const { return _keypad; }
  int KeyDigit(int keyIndex) const;
  // The key that carries digit; -1 for a value that is no digit.
  int KeyOf(int digit) const;
  // Digits entered since the card opened.
  int EnteredCount() const { return _entered; }
  // The code as words in the current language, joined with ", ".
  std::string ChallengeText() const;

 private:
  std::string Text(const std::string& key, const char* fallback) const;
  void Render();
  void Finish(bool passed);
  void Play(const char* sfx) const;

  nuvo::NLocaleSystem* _locale = nullptr;
  IGlobalAudioManager* _sfx = nullptr;
  std::array<int, CodeLength> _code{};
  std::array<int, DigitCount> _keypad{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  int _entered = 0;
  bool _right = true;
  std::function<void()> _onPassed;
  std::vector<platform::ScopedConnection> _keys;
};

}  // namespace tolu
