#pragma once
// The parents' corner: a board for grown-ups, reached from the settings panel through the parental
// gate. It holds every choice that changes what the child gets: the house ads on or off, the answer
// to the ads question (changeable), the language (each of the game's, or as the system), music and
// sound, relaxed play, the reset of the game (after a yes to the question), and a short statement of
// what the game keeps and sends.
//
// The choices are saved at once: the house ads, the ads answer, the language and relaxed play in the
// preference store ("prefs.json", written whole and atomically), music and sound in the settings
// document ("sts.json"). A reset of the game starts the progress over and keeps them all.
//
// The scene builds the board (scene data below), calls Init when it starts, and opens it with Show;
// the close button is bound to Hide.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace nuvo {
class ISceneStarter;
class NLocaleSystem;
class TBQAdSystem;
}  // namespace nuvo
namespace platform {
class Image;
class TextLabel;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
class NTaskQueue;
class ToluCookNotif;
}  // namespace tolu

namespace tolu::kitchen::mirel {

class TBQSettingsBtnToggle;
class TKMSystem;

class TKMParentsCorner : public platform::Component {
 public:
  static constexpr const char* SfxMove = "pop";
  static constexpr const char* SfxTap = "tap";
  // Seconds the reset question's box takes to go after a no.
  static constexpr float NotifHideDuration = 0.1F;
  // The reset question's locale key, and its text when the locale lacks it.
  static constexpr const char* ResetQuestionKey = "reset_game_question";
  static constexpr const char* ResetQuestionText = "ARE YOU SURE TO RESET GAME AND START OVER?";
  // A choice button's tint: chosen, and not chosen.
  static constexpr float ChosenAlpha = 1.0F;
  static constexpr float UnchosenAlpha = 0.45F;

  // One text of the board: its label and its locale key, with the English for a locale without it.
  struct Text {
    platform::TextLabel* label = nullptr;
    std::string key;
    std::string fallback;
  };
  // One language button: the language id ("" for as the system) and its picture.
  struct LangButton {
    std::string lang;
    platform::Image* image = nullptr;
  };

  // Scene data: the switches, the two answers to the ads question, the language buttons, and the
  // texts filled from the locale when the board opens.
  TBQSettingsBtnToggle* btnMusic = nullptr;
  TBQSettingsBtnToggle* btnSound = nullptr;
  TBQSettingsBtnToggle* btnHouseAds = nullptr;
  TBQSettingsBtnToggle* btnRelaxed = nullptr;
  platform::Image* btnConsentYes = nullptr;
  platform::Image* btnConsentNo = nullptr;
  std::vector<LangButton> langButtons;
  std::vector<Text> texts;

  // Raised when the board closes (the settings panel below brings its own switches up to date).
  platform::Event<> OnClosed;

  // Takes the game system, the ad system, the locale and the scene loader from the engine, the
  // scene's sound player and notification box from starter; sets the switches; hides the board.
  void Init(nuvo::ISceneStarter& starter);

  // Opens the board (without asking: the caller has passed the gate) with every choice as it is now.
  void Show();
  void Hide();
  bool IsOpen() const;

  // The ads question's answer: yes or no, remembered by the advertising service.
  void AnswerConsent(bool accept);
  // The language lang ("" as the system): chosen, saved, and the scene restarted to show it.
  void ChooseLang(const std::string& lang);
  // Asks the reset question in the scene's notification box: yes starts the progress over (every
  // player document) and restarts the scene; no closes the box.
  void ResetGame();

  // Whether relaxed play is on (the kitchen's preference TKMGameController::RelaxedPref).
  static bool IsRelaxedPlay();

 private:
  void BindSwitch(TBQSettingsBtnToggle* toggle, bool value, std::function<void(bool)> onChange);
  void Refresh();
  void Play(const char* sfx) const;
  std::string LocaleText(const std::string& key, const std::string& fallback) const;
  void RestartScene();

  TKMSystem* _sys = nullptr;
  nuvo::TBQAdSystem* _ads = nullptr;
  nuvo::NLocaleSystem* _locale = nullptr;
  NTaskQueue* _sceneLoader = nullptr;
  ISceneAudioController* _sfx = nullptr;
  ToluCookNotif* _notif = nullptr;
  std::vector<platform::ScopedConnection> _links;
};

}  // namespace tolu::kitchen::mirel
