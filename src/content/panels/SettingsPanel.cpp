#include "content/panels/SettingsPanel.h"

#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/ui/Widgets.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/TBQSettingsBtnToggle.h"
#include "scenes/panels/TKMSettings.h"
#include "scenes/panels/ToluHudRateUs.h"

namespace content {
namespace {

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
  Image& track = ui::AddImage(board, {.name = name, .sprite = "panels/switch_track", .position = {0.0F, y},
                                      .takesPresses = true});
  auto& toggle = track.Owner().AddComponent<TBQSettingsBtnToggle>();
  Image& knob = ui::AddImage(track.Owner(), {.name = "Knob", .sprite = knobPath, .position = {kKnobOnX, 0.0F}});
  toggle.btnToggle = &knob.Owner();
  toggle.onX = kKnobOnX;
  toggle.offX = kKnobOffX;
  return toggle;
}

}  // namespace

TKMSettings& BuildSettingsPanel(SceneObject& canvasParent) {
  SceneObject& root = ui::AddOverlay(canvasParent, "Settings", kSettingsOrder);
  auto& settings = root.AddComponent<TKMSettings>();
  settings.bg = &ui::AddVeil(root, kSettingsBackdrop, "Backdrop");

  Image& board = ui::AddImage(root, {.name = "Panel", .sprite = "panels/board_settings", .position = {0.0F, -10.0F},
                                     .size = kSettingsBoardSize, .sliced = true, .takesPresses = true});
  settings.panel = &board.GetRectTransform();
  SceneObject& b = board.Owner();
  // The gear on the board's top edge says "settings" without words.
  ui::AddImage(b, {.name = "Badge", .sprite = "panels/badge_settings",
                   .position = {0.0F, kSettingsBoardSize.y / 2.0F - 10.0F}});
  settings.btnBgm = &AddSwitch(b, "SwitchMusic", "panels/knob_music", kMusicRowY);
  settings.btnSfx = &AddSwitch(b, "SwitchSound", "panels/knob_sound", kSoundRowY);
  ui::AddRoundButton(b, {.name = "BtnReset", .colour = "orange", .icon = "panels/icon_reset",
                         .position = {0.0F, kResetY}, .scale = 1.0F, .onTap = [&settings] { settings.ResetGame(); }});
  ui::AddRoundButton(b, {.name = "BtnClose", .colour = "red", .icon = "panels/icon_close",
                         .position = {kSettingsBoardSize.x / 2.0F - 20.0F, kSettingsBoardSize.y / 2.0F - 20.0F},
                         .scale = 0.8F, .onTap = [&settings] { settings.Hide(); }});
  return settings;
}

tolu::ToluHudRateUs& BuildRateUsButton(SceneObject& parent, Vec2 anchor, Vec2 position) {
  Image& image = ui::AddImage(parent, {.name = "BtnRateUs", .sprite = "panels/btn_rate_us", .position = position,
                                       .anchor = anchor, .takesPresses = true});
  auto& button = image.Owner().AddComponent<tolu::ToluHudRateUs>();
  button.shakeRotation = 5.0F;
  platform::Canvas* canvas = platform::Canvas::RootOf(image.Owner());
  button.InitTappable(canvas != nullptr ? canvas->EffectiveCamera() : nullptr);
  return button;
}

}  // namespace content
