#include "content/panels/SettingsPanel.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "content/kitchen/KitchenSprites.h"
#include "content/panels/PanelWidgets.h"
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

using namespace content::panels;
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
TBQSettingsBtnToggle& AddSwitch(SceneObject& board, const char* name, const char* knobPath, float y, float x = 0.0F) {
  Image& track = AddImage(board, name, "panels/switch_track", {x, y}, true);
  auto& toggle = track.Owner().AddComponent<TBQSettingsBtnToggle>();
  Image& knob = AddImage(track.Owner(), "Knob", knobPath, {kKnobOnX, 0.0F});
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
constexpr Vec2 kChoiceSize{190.0F, 84.0F};
constexpr platform::Color kChoiceTint{0.80F, 0.95F, 0.72F, 1.0F};

using tolu::kitchen::mirel::TKMParentsCorner;

void AddCornerText(TKMParentsCorner& corner, SceneObject& board, std::string name, std::string key, std::string english,
                   float size, Vec2 position, Vec2 box) {
  platform::TextLabel& label = AddLabel(board, std::move(name), english, size, position, box);
  corner.texts.push_back({&label, std::move(key), std::move(english)});
}

// A pill with a word on it that runs onTap; its alpha says whether it is the chosen one.
Image& AddChoice(SceneObject& board, std::string name, const std::string& word, Vec2 position, std::function<void()> onTap) {
  Image& pill = AddSliced(board, name, "ui/hud_panel", position, kChoiceSize, true);
  pill.color = kChoiceTint;
  platform::TextLabel& label = AddLabel(pill.Owner(), "Text", word, kCornerSmallText, {0.0F, -2.0F}, kChoiceSize - Vec2{24.0F, 8.0F});
  label.wrap = false;
  MakeButton(pill, std::move(onTap));
  return pill;
}

// A switch row of the left column: its name, then the switch.
TBQSettingsBtnToggle& AddCornerSwitch(TKMParentsCorner& corner, SceneObject& board, const char* name, const char* knob,
                                      int row, std::string key, std::string english) {
  const float y = kCornerFirstRowY - kCornerRowGap * static_cast<float>(row);
  AddCornerText(corner, board, std::string(name) + "Label", std::move(key), std::move(english), kCornerTextSize,
                {kCornerLeftX - 110.0F, y}, {380.0F, 120.0F});
  TBQSettingsBtnToggle& toggle = AddSwitch(board, name, knob, y, kCornerLeftX + kCornerSwitchX);
  toggle.Owner().GetTransform().SetLocalScale({0.85F, 0.85F, 1.0F});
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
  AddRoundButton(b, "BtnParents", "blue", "panels/icon_parents", {0.0F, kParentsY}, 1.0F,
                 [&settings] { settings.OpenParentsCorner(); });
  settings.parentsCorner = &BuildParentsCorner(canvasParent);
  AddRoundButton(b, "BtnClose", "red", "panels/icon_close", {kSettingsBoardSize.x / 2.0F - 20.0F, kSettingsBoardSize.y / 2.0F - 20.0F},
                 0.8F, [&settings] { settings.Hide(); });
  return settings;
}

TKMParentsCorner& BuildParentsCorner(SceneObject& canvasParent) {
  SceneObject& root = AddOverlay(canvasParent, "ParentsCorner", kParentsCornerOrder);
  auto& corner = root.AddComponent<TKMParentsCorner>();
  AddVeil(root, kCornerBackdrop, "Backdrop");
  Image& board = AddSliced(root, "Panel", "panels/board_settings", {0.0F, 0.0F}, kCornerBoardSize, true);
  SceneObject& b = board.Owner();
  AddCornerText(corner, b, "Title", "corner_title", "Parents' corner", 64.0F, {0.0F, kCornerTitleY}, {1000.0F, 90.0F});

  corner.btnMusic = &AddCornerSwitch(corner, b, "SwitchMusic", "panels/knob_music", 0, "corner_music", "Music");
  corner.btnSound = &AddCornerSwitch(corner, b, "SwitchSound", "panels/knob_sound", 1, "corner_sound", "Sounds");
  corner.btnRelaxed = &AddCornerSwitch(corner, b, "SwitchRelaxed", "panels/knob_plain", 2, "corner_relaxed", "Relaxed play");
  corner.btnHouseAds = &AddCornerSwitch(corner, b, "SwitchHouseAds", "panels/knob_plain", 3, "corner_house_ads", "Ads for our games");

  auto* c = &corner;
  AddCornerText(corner, b, "ConsentQuestion", "corner_consent", "May the game show short ads for its own kitchens and games?",
                kCornerSmallText, {kCornerRightX, 320.0F}, {640.0F, 100.0F});
  corner.btnConsentYes = &AddChoice(b, "BtnConsentYes", "", {kCornerRightX - 110.0F, 225.0F}, [c] { c->AnswerConsent(true); });
  corner.btnConsentNo = &AddChoice(b, "BtnConsentNo", "", {kCornerRightX + 110.0F, 225.0F}, [c] { c->AnswerConsent(false); });
  corner.texts.push_back({corner.btnConsentYes->Owner().Find("Text")->GetComponent<platform::TextLabel>(), "corner_yes", "Yes"});
  corner.texts.push_back({corner.btnConsentNo->Owner().Find("Text")->GetComponent<platform::TextLabel>(), "corner_no", "No"});

  AddCornerText(corner, b, "LanguageLabel", "corner_language", "Language", kCornerTextSize, {kCornerRightX, 120.0F},
                {640.0F, 70.0F});
  // Each language by its own name; the first follows the system.
  const std::pair<const char*, const char*> langs[] = {{"", ""},           {"en", "English"}, {"fr", "Français"},
                                                       {"de", "Deutsch"}, {"es", "Español"}, {"pt", "Português"}};
  for (std::size_t i = 0; i < std::size(langs); ++i) {
    const std::string lang = langs[i].first;
    const Vec2 at{kCornerRightX + (static_cast<float>(i % 3) - 1.0F) * 210.0F, 30.0F - 100.0F * static_cast<float>(i / 3)};
    Image& pill = AddChoice(b, "Lang_" + (lang.empty() ? std::string("system") : lang), langs[i].second, at,
                            [c, lang] { c->ChooseLang(lang); });
    corner.langButtons.push_back({lang, &pill});
    if (lang.empty())
      corner.texts.push_back({pill.Owner().Find("Text")->GetComponent<platform::TextLabel>(), "corner_lang_system", "As the system"});
  }

  AddRoundButton(b, "BtnReset", "orange", "panels/icon_reset", {kCornerRightX - 170.0F, -210.0F}, 0.8F, [c] { c->ResetGame(); });
  AddCornerText(corner, b, "ResetLabel", "corner_reset", "Start the game over", kCornerTextSize,
                {kCornerRightX + 80.0F, -210.0F}, {420.0F, 100.0F});

  AddCornerText(corner, b, "Statement", "corner_privacy",
                "Little Kitchen keeps the child's progress on this device only. It asks the game's server for its list "
                "of promoted games only when a server is set. It sends nothing personal and asks for nothing personal.",
                kCornerSmallText - 2.0F, {0.0F, -380.0F}, {1220.0F, 150.0F});
  AddRoundButton(b, "BtnClose", "red", "panels/icon_close", {kCornerBoardSize.x / 2.0F - 75.0F, kCornerBoardSize.y / 2.0F - 65.0F},
                 0.8F, [c] { c->Hide(); });
  return corner;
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
