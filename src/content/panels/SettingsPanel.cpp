#include "content/panels/SettingsPanel.h"

#include "content/kitchen/KitchenSprites.h"
#include "content/panels/PanelWidgets.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/TBQSettingsBtnToggle.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/ToluHudRateUs.h"

namespace content {
namespace {

using namespace content::panels;
using platform::Image;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::mirel::TBQSettingsBtnToggle;
using tolu::kitchen::mirel::TKMSettings;

// The warm dark backdrop; its alpha is the settings' to fade (0 to TKMSettings::BackdropAlpha).
constexpr platform::Color kSettingsBackdrop{0.231F, 0.137F, 0.078F, 0.0F};

// The board, centred on the screen: 720 x 720 units, inside the central 1440.
constexpr Vec2 kSettingsBoardSize{720.0F, 720.0F};
// The switches' rows and the knob's x on the track (on at the right, over the track's grey half;
// off at the left, over its green half, so the track shows green with a check when on and grey with
// a cross when off).
constexpr float kMusicRowY = 150.0F;
constexpr float kSoundRowY = -30.0F;
// The reset button sits low enough that the reset question's yes and no buttons, which the
// notification box puts over the board, do not touch it.
constexpr float kResetY = -250.0F;
constexpr float kKnobOnX = 60.0F;
constexpr float kKnobOffX = -60.0F;

// A switch: the track with the knob (carrying the pictogram) on it; a click anywhere on the track
// toggles it.
TBQSettingsBtnToggle& AddSwitch(SceneObject& board, const char* name, const char* knobPath, float y) {
  Image& track = AddImage(board, name, "panels/switch_track", {0.0F, y}, true);
  auto& toggle = track.Owner().AddComponent<TBQSettingsBtnToggle>();
  Image& knob = AddImage(track.Owner(), "Knob", knobPath, {kKnobOnX, 0.0F});
  toggle.btnToggle = &knob.Owner();
  toggle.onX = kKnobOnX;
  toggle.offX = kKnobOffX;
  return toggle;
}

}  // namespace

TKMSettings& BuildSettingsPanel(SceneObject& canvasParent) {
  SceneObject& root = AddOverlay(canvasParent, "Settings", kSettingsOrder);
  auto& settings = root.AddComponent<TKMSettings>();
  settings.bg = &AddVeil(root, kSettingsBackdrop, "Backdrop");

  Image& board = AddSliced(root, "Panel", "panels/board_settings", {0.0F, -10.0F}, kSettingsBoardSize, true);
  settings.panel = &board.GetRectTransform();
  SceneObject& b = board.Owner();
  // The gear on the board's top edge says "settings" without words.
  AddImage(b, "Badge", "panels/badge_settings", {0.0F, kSettingsBoardSize.y / 2.0F - 10.0F});
  settings.btnBgm = &AddSwitch(b, "SwitchMusic", "panels/knob_music", kMusicRowY);
  settings.btnSfx = &AddSwitch(b, "SwitchSound", "panels/knob_sound", kSoundRowY);
  AddRoundButton(b, "BtnReset", "orange", "panels/icon_reset", {0.0F, kResetY}, 1.0F,
                 [&settings] { settings.ResetGame(); });
  AddRoundButton(b, "BtnClose", "red", "panels/icon_close", {kSettingsBoardSize.x / 2.0F - 20.0F, kSettingsBoardSize.y / 2.0F - 20.0F},
                 0.8F, [&settings] { settings.Hide(); });
  return settings;
}

tolu::ToluHudRateUs& BuildRateUsButton(SceneObject& parent, Vec2 anchor, Vec2 position) {
  Image& image = AddImage(parent, "BtnRateUs", "panels/btn_rate_us", position, true, anchor);
  auto& button = image.Owner().AddComponent<tolu::ToluHudRateUs>();
  button.shakeRotation = 5.0F;
  platform::Canvas* canvas = platform::Canvas::RootOf(image.Owner());
  button.InitTappable(canvas != nullptr ? canvas->EffectiveCamera() : nullptr);
  return button;
}

}  // namespace content
