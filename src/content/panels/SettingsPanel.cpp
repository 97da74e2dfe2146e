#include "content/panels/SettingsPanel.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/panels/TBQSettingsBtnToggle.h"
#include "scenes/panels/TKMParentsCorner.h"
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
// The corner's backdrop hides the settings panel under it.
constexpr platform::Color kCornerBackdrop{0.161F, 0.098F, 0.063F, 0.75F};

// The board, centred on the screen: 720 x 720 units, inside the central 1440.
constexpr Vec2 kSettingsBoardSize{720.0F, 720.0F};
// The switches' rows and the knob's x on the track (on at the right, over the track's grey half;
// off at the left, over its green half, so the track shows green with a check when on and grey with
// a cross when off).
constexpr float kMusicRowY = 150.0F;
constexpr float kSoundRowY = -30.0F;
// The parents' button, low on the board.
constexpr float kParentsY = -250.0F;
constexpr float kKnobOnX = 60.0F;
constexpr float kKnobOffX = -60.0F;

// A switch: the track with the knob (carrying the pictogram) on it; a click anywhere on the track
// toggles it.
TBQSettingsBtnToggle& AddSwitch(SceneObject& board, const char* name, const char* knobPath, float y, float x = 0.0F,
                                float scale = 1.0F) {
  Image& track = ui::AddImage(board, {.name = name, .sprite = "panels/switch_track", .position = {x, y},
                                      .scale = scale, .takesPresses = true});
  auto& toggle = track.Owner().AddComponent<TBQSettingsBtnToggle>();
  Image& knob = ui::AddImage(track.Owner(), {.name = "Knob", .sprite = knobPath, .position = {kKnobOnX, 0.0F}});
  toggle.btnToggle = &knob.Owner();
  toggle.onX = kKnobOnX;
  toggle.offX = kKnobOffX;
  return toggle;
}

// The parents' corner: a wide board, switches on the left with their names, the ads question, the
// languages and the reset on the right, the statement across the bottom.
constexpr Vec2 kCornerBoardSize{1380.0F, 1000.0F};
constexpr float kCornerTitleY = 420.0F;
constexpr float kCornerLeftX = -360.0F;
constexpr float kCornerRightX = 330.0F;
constexpr float kCornerRowGap = 150.0F;
constexpr float kCornerFirstRowY = 270.0F;
constexpr float kCornerSwitchX = 170.0F;
constexpr float kCornerTextSize = 40.0F;
constexpr float kCornerSmallText = 32.0F;
constexpr Vec2 kChoiceSize{200.0F, 84.0F};
constexpr platform::Color kChoiceTint{0.80F, 0.95F, 0.72F, 1.0F};

using tolu::kitchen::mirel::TKMParentsCorner;

platform::TextLabel& AddCornerText(TKMParentsCorner& corner, SceneObject& board, std::string name, std::string key,
                                   std::string english, float size, Vec2 position, Vec2 box) {
  platform::TextLabel& label =
      ui::AddLabel(board, {.name = std::move(name), .text = english, .fontSize = size, .position = position, .size = box});
  corner.texts.push_back({&label, std::move(key), std::move(english)});
  return label;
}

// A pill with a word on it that runs onTap; its alpha says whether it is the chosen one.
struct Choice {
  Image& pill;
  platform::TextLabel& word;
};
Choice AddChoice(SceneObject& board, std::string name, const std::string& word, Vec2 position, std::function<void()> onTap) {
  Image& pill = ui::AddImage(board, {.name = std::move(name), .sprite = "ui/hud_panel", .position = position,
                                     .size = kChoiceSize, .sliced = true, .takesPresses = true});
  pill.color = kChoiceTint;
  platform::TextLabel& label = ui::AddLabel(pill.Owner(), {.name = "Text", .text = word, .fontSize = kCornerSmallText,
                                                           .position = {0.0F, -2.0F}, .size = kChoiceSize - Vec2{24.0F, 8.0F},
                                                           .wrap = false});
  ui::MakeButton(pill.Owner(), std::move(onTap));
  return {pill, label};
}

// A switch row of the left column: its name, then the switch.
TBQSettingsBtnToggle& AddCornerSwitch(TKMParentsCorner& corner, SceneObject& board, const char* name, const char* knob,
                                      int row, std::string key, std::string english) {
  const float y = kCornerFirstRowY - kCornerRowGap * static_cast<float>(row);
  AddCornerText(corner, board, std::string(name) + "Label", std::move(key), std::move(english), kCornerTextSize,
                {kCornerLeftX - 110.0F, y}, {380.0F, 120.0F});
  return AddSwitch(board, name, knob, y, kCornerLeftX + kCornerSwitchX, 0.85F);
}

}  // namespace

TKMParentsCorner& BuildParentsCorner(SceneObject& canvasParent) {
  SceneObject& root = ui::AddOverlay(canvasParent, "ParentsCorner", kParentsCornerOrder);
  auto& corner = root.AddComponent<TKMParentsCorner>();
  ui::AddVeil(root, kCornerBackdrop, "Backdrop");
  Image& board = ui::AddImage(root, {.name = "Panel", .sprite = "panels/board_settings", .size = kCornerBoardSize,
                                     .sliced = true, .takesPresses = true});
  SceneObject& b = board.Owner();
  AddCornerText(corner, b, "Title", "corner_title", "Parents' corner", 64.0F, {0.0F, kCornerTitleY}, {1000.0F, 90.0F});

  corner.btnMusic = &AddCornerSwitch(corner, b, "SwitchMusic", "panels/knob_music", 0, "corner_music", "Music");
  corner.btnSound = &AddCornerSwitch(corner, b, "SwitchSound", "panels/knob_sound", 1, "corner_sound", "Sounds");
  corner.btnRelaxed = &AddCornerSwitch(corner, b, "SwitchRelaxed", "panels/knob_plain", 2, "corner_relaxed", "Relaxed play");
  corner.btnHouseAds =
      &AddCornerSwitch(corner, b, "SwitchHouseAds", "panels/knob_plain", 3, "corner_house_ads", "Ads for our games");

  auto* c = &corner;
  AddCornerText(corner, b, "ConsentQuestion", "corner_consent", "May the game show short ads for its own kitchens and games?",
                kCornerSmallText, {kCornerRightX, 320.0F}, {640.0F, 100.0F});
  const Choice yes = AddChoice(b, "BtnConsentYes", "Yes", {kCornerRightX - 115.0F, 225.0F}, [c] { c->AnswerConsent(true); });
  const Choice no = AddChoice(b, "BtnConsentNo", "No", {kCornerRightX + 115.0F, 225.0F}, [c] { c->AnswerConsent(false); });
  corner.btnConsentYes = &yes.pill;
  corner.btnConsentNo = &no.pill;
  corner.texts.push_back({&yes.word, "corner_yes", "Yes"});
  corner.texts.push_back({&no.word, "corner_no", "No"});

  AddCornerText(corner, b, "LanguageLabel", "corner_language", "Language", kCornerTextSize, {kCornerRightX, 120.0F},
                {640.0F, 70.0F});
  // Each language by its own name; the first follows the system.
  const std::pair<const char*, const char*> langs[] = {{"", "As the system"}, {"en", "English"}, {"fr", "Français"},
                                                       {"de", "Deutsch"},     {"es", "Español"}, {"pt", "Português"}};
  for (std::size_t i = 0; i < std::size(langs); ++i) {
    const std::string lang = langs[i].first;
    const Vec2 at{kCornerRightX + (static_cast<float>(i % 3) - 1.0F) * 215.0F, 30.0F - 100.0F * static_cast<float>(i / 3)};
    const Choice choice = AddChoice(b, "Lang_" + (lang.empty() ? std::string("system") : lang), langs[i].second, at,
                                    [c, lang] { c->ChooseLang(lang); });
    corner.langButtons.push_back({lang, &choice.pill});
    if (lang.empty()) corner.texts.push_back({&choice.word, "corner_lang_system", langs[i].second});
  }

  ui::AddRoundButton(b, {.name = "BtnReset", .colour = "orange", .icon = "panels/icon_reset",
                         .position = {kCornerRightX - 170.0F, -210.0F}, .scale = 0.8F, .onTap = [c] { c->ResetGame(); }});
  AddCornerText(corner, b, "ResetLabel", "corner_reset", "Start the game over", kCornerTextSize,
                {kCornerRightX + 80.0F, -210.0F}, {420.0F, 100.0F});

  AddCornerText(corner, b, "Statement", "corner_privacy",
                "Little Kitchen keeps the child's progress on this device only. It asks the game's server for its list "
                "of promoted games only when a server is set. It sends nothing personal and asks for nothing personal.",
                kCornerSmallText - 2.0F, {0.0F, -380.0F}, {1220.0F, 150.0F});
  ui::AddRoundButton(b, {.name = "BtnClose", .colour = "red", .icon = "panels/icon_close",
                         .position = {kCornerBoardSize.x / 2.0F - 75.0F, kCornerBoardSize.y / 2.0F - 65.0F},
                         .scale = 0.8F, .onTap = [c] { c->Hide(); }});
  return corner;
}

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
  ui::AddRoundButton(b, {.name = "BtnParents", .colour = "blue", .icon = "panels/icon_parents",
                         .position = {0.0F, kParentsY}, .scale = 1.0F,
                         .onTap = [&settings] { settings.OpenParentsCorner(); }});
  settings.parentsCorner = &BuildParentsCorner(canvasParent);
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
