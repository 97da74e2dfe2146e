#pragma once
// The settings pop-up of the menu and the select scene: a backdrop that dims the scene, and a panel
// with the music and sound switches, the button of the parents' corner (behind the parental gate:
// the reset of the game and the ads choices live there) and the close button. The panel drops in from
// just above the screen along a curve that bounces into its place, and leaves through the bottom;
// every move takes MoveDuration seconds and Show / Hide are ignored while one runs. The switches
// write straight into the player's settings, which the audio follows, and save them at once.
//
// The scene binds its settings button to Show, the close button to Hide and the parents' button to
// OpenParentsCorner, and calls Init when it starts.

#include <functional>
#include <optional>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace nuvo {
class ISceneStarter;
}
namespace platform {
class Camera;
class Image;
class RectTransform;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
class ISettingsProvider;
}  // namespace tolu

namespace tolu::kitchen::mirel {

class TBQSettingsBtnToggle;
class TKMParentsCorner;
class TKMSystem;

class TKMSettings : public platform::Component {
 public:
  static constexpr const char* SfxMove = "pop";
  static constexpr const char* SfxTap = "tap";
  // Seconds of a move in or out.
  static constexpr float MoveDuration = 0.5F;
  // The backdrop's alpha while the panel is open.
  static constexpr float BackdropAlpha = 0.5F;
  // World units between the panel's place and the curve's control point: below it on the way in,
  // above it on the way out, so the panel bounces into its place and dips before it leaves.
  static constexpr float Bounce = 2.0F;

  // Scene data: the full-screen backdrop (its colour's alpha fades with the panel), the panel, and
  // the two switches.
  platform::Image* bg = nullptr;
  platform::RectTransform* panel = nullptr;
  TBQSettingsBtnToggle* btnSfx = nullptr;
  TBQSettingsBtnToggle* btnBgm = nullptr;
  // The parents' corner the parents' button opens (scene data; Init initialises it).
  TKMParentsCorner* parentsCorner = nullptr;

  // Takes the settings and the game system from the engine, the scene's sound player from starter;
  // initialises the parents' corner; sets the switches to the settings and follows them;
  // remembers the panel's world position as its place, moves the panel above the screen and
  // deactivates this object. renderCamera is the camera that draws the panel.
  void Init(nuvo::ISceneStarter& starter, platform::Camera* renderCamera);

  // Opens: plays SfxMove, activates this object and drops the panel into its place while the
  // backdrop darkens. Ignored during a move.
  void Show();
  // Closes: plays SfxMove and drops the panel out through the bottom while the backdrop clears, then
  // deactivates this object. Ignored during a move.
  void Hide();
  // Asks the parental gate first; its right answer opens the parents' corner over the panel.
  void OpenParentsCorner();
  // Puts the switches where the settings are now, without a sound (after the corner changed them).
  void RefreshSwitches();
  void PlayTapSfx();
  // Writes the settings ("sts.json").
  void Save();
  // Places the panel (world) at fromPos and the backdrop at fromAlpha, then over MoveDuration moves
  // it along the quadratic curve through controlPos to toPos while the alpha goes to toAlpha; then
  // onDone (may be empty).
  void Move(platform::Vec2 fromPos, platform::Vec2 controlPos, platform::Vec2 toPos, float fromAlpha, float toAlpha,
            std::function<void()> onDone);

  nuvo::ISceneStarter* SceneStarter() const { return _starter; }
  bool IsAnimating() const { return _tw.has_value(); }
  // The panel's rectangle in world units.
  platform::Rect PanelRect() const;
  // Just above the camera's view: its top centre raised by half the panel's height (world).
  platform::Vec2 PanelTopPos() const;
  // Just below it: the view's bottom centre lowered by half the panel's height (world).
  platform::Vec2 PanelBottomPos() const;
  // The panel's resting place (world), taken at Init.
  platform::Vec2 InitPos() const { return _initPos; }

 protected:
  void Update(float dt) override;

 private:
  void PlacePanel(platform::Vec2 pos);
  void SetBackdropAlpha(float alpha);
  void Bind(TBQSettingsBtnToggle* toggle, bool isBgm);

  nuvo::ISceneStarter* _starter = nullptr;
  ISettingsProvider* _settings = nullptr;
  TKMSystem* _sys = nullptr;
  ISceneAudioController* _sfxManager = nullptr;
  platform::Camera* _cam = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec2 _initPos;
  platform::ScopedConnection _bgmLink;
  platform::ScopedConnection _sfxLink;
  platform::ScopedConnection _cornerLink;
};

}  // namespace tolu::kitchen::mirel
