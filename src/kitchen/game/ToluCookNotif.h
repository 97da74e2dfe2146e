#pragma once
// The notification box of the menu and select scenes: a question with yes / no buttons, a message
// with an ok button, or a timed alert without buttons that slides in, stays and fades out. A scene
// controller: it takes the scene's sound player and the locale when the scene starts, and starts
// hidden. The scene binds the buttons' taps to Yes, No and Ok.

#include <functional>
#include <optional>
#include <string>

#include "core/ISceneStarter.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace nuvo {
class NLocaleSystem;
}
namespace platform {
class CanvasGroup;
class RectTransform;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace tolu {

class ISceneAudioController;

class ToluCookNotif : public platform::Component, public nuvo::ISceneController {
 public:
  // Seconds of the slide-in of ShowOk and ShowYesNo.
  static constexpr float DefaultShowDuration = 0.3F;
  // The group alpha a slide-in starts from.
  static constexpr float ShowStartAlpha = 0.1F;

  // Scene data: the group alpha of the notification, the box that slides, its text and buttons.
  platform::CanvasGroup* cg = nullptr;
  platform::RectTransform* box = nullptr;
  platform::TextLabel* txt = nullptr;
  platform::SceneObject* btnYes = nullptr;
  platform::SceneObject* btnNo = nullptr;
  platform::SceneObject* btnOk = nullptr;
  // Sounds (empty: none): of a slide-in, and of each button.
  std::string sfxShow;
  std::string sfxYes = "tap";
  std::string sfxNo = "tap";
  std::string sfxOk = "tap";
  // The picture of a price the player cannot pay: a tag with a padlock, the coin and the coins
  // missing (each may be null); shown only by AlertNoCoins, whose text is then the smaller one.
  platform::SceneObject* priceTag = nullptr;
  platform::TextLabel* txtMissing = nullptr;
  float smallFontSize = 30.0F;
  // How far the small text moves down below the tag, in the box's units.
  float smallTextDrop = 100.0F;
  static constexpr float TagShakeDuration = 0.6F;
  static constexpr float TagShakeDegrees = 12.0F;

  // Takes the scene's sound player and the locale, remembers the box's local y, hides the box.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;

  // A message with only the ok button; onOk runs on the first Ok().
  ToluCookNotif& ShowOk(const std::string& text, std::function<void()> onOk);
  // A question with only yes and no; each callback runs on the first matching tap.
  ToluCookNotif& ShowYesNo(const std::string& text, std::function<void()> onYes, std::function<void()> onNo);
  // ShowYesNo with the locale text of txtId.
  void ShowYesNoLocale(const std::string& txtId, std::function<void()> onYes, std::function<void()> onNo);
  ToluCookNotif& SetContent(const std::string& text);
  // Yes and no visible = flag; ok visible = !flag.
  void SetYesNo(bool flag);
  void SetOk(bool flag) { SetYesNo(!flag); }
  void HideAllButtons();

  // The buttons: play their sound, run the kept callback once and forget it. The box stays up.
  void Yes();
  void No();
  void Ok();

  // Shows the box and slides it from its width above its place down into it over duration seconds
  // while the group alpha goes from ShowStartAlpha to 1; then onDone. delay is not used.
  void Show(float duration, float delay = 0.0F, std::function<void()> onDone = {});
  // After delay seconds fades the group out over duration, then puts the box back at its start
  // height, hides it and runs onDone.
  void Hide(float duration, float delay = 0.0F, std::function<void()> onDone = {});
  // Hides the box at once (no fade) if it is visible.
  void ForceHide();
  // A message without buttons: slides in over duration, stays hideDelay seconds, fades out over
  // duration. Ignored while the box is up with the same text (trimmed, case-insensitive), so
  // repeated taps do not restart it.
  void Alert(const std::string& text, float duration, float hideDelay);
  void AlertLocale(const std::string& localeId, float duration, float hideDelay);
  // "Not enough coins" without words for a child: the shaking price tag with the padlock and "-missing"
  // beside the coin, and the locale text of localeId small below it for the grown-ups.
  void AlertNoCoins(const std::string& localeId, int missing, float duration, float hideDelay);
  bool IsTagShaking() const { return _tagT < TagShakeDuration; }

  bool IsVisible() const;
  bool IsAnimating() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  std::string LocaleText(const std::string& id) const;
  void SetBoxY(float y);
  float BoxWidth() const;
  void SetAlpha(float alpha);
  void Press(const std::string& sfx, std::function<void()>& callback);

  nuvo::NLocaleSystem* _locale = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  std::function<void()> _onYes;
  std::function<void()> _onNo;
  std::function<void()> _onOk;
  float _initY = 0.0F;
  ISceneAudioController* _sfx = nullptr;
  float _fontSize = 0.0F;  // the text's own size and place, for every box but the price tag's
  platform::Vec3 _textPos;
  float _tagT = TagShakeDuration;
};

}  // namespace tolu
