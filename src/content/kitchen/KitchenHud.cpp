#include "content/kitchen/KitchenHud.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "content/MoreGamesIcon.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/ui/Widgets.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TBQGameTutorFinger.h"
#include "kitchen/game/TKGameTxtIntro.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudCoinsAnim.h"
#include "kitchen/game/TKHudCustomer.h"
#include "kitchen/game/TKHudUnlockedIngred.h"
#include "kitchen/game/TKMGamePause.h"
#include "kitchen/game/ToluCookHudTimer.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluConstants.h"
#include "shell/ToluPlatformChecker.h"
#include "shell/ToluTexts.h"

namespace content {
namespace {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::TextLabel;
using platform::Vec2;
using tolu::kitchen::mirel::TKMGamePause;

// "READY" and "GO": the buttons' orange, which stands out on every restaurant's pale walls.
// The READY / GO badge: its centre's distance from the top and its size, on the reference screen, and
// the word's size.
constexpr float kIntroY = 570.0F;
constexpr Vec2 kIntroSize{600.0F, 190.0F};
constexpr float kIntroFont = 130.0F;

// Draw order of the overlays among the canvases (the HUD's own canvas is 0, so the flying coins,
// which go under it, stay below the panels).
constexpr int kFingerOrder = 5;
constexpr int kPauseOrder = 10;

// The HUD row: y 24..112 of the reference screen (y down), centred at 68.
constexpr float kHudRowY = 68.0F;

using ui::kCentre;
using ui::kFont;
using ui::kInk;
using ui::kTopCentre;

// The anchored position, from the top-centre anchor, of a point of the reference screen given as
// pixels from its top-left corner (y down), as the art's screen plan gives them.
Vec2 FromTop(float x, float y) { return {x - ui::kReference.x / 2.0F, -y}; }

// One HUD counter: a pill (ui/hud_panel) with an icon over its left end and the number in the rest,
// in a group of 250 x 104 units centred at x of the HUD row. The number's label is returned.
constexpr Vec2 kCounterSize{250.0F, 104.0F};
TextLabel& AddCounter(SceneObject& group, std::string_view icon, float pillWidth, Image** iconOut = nullptr) {
  const float left = -kCounterSize.x / 2.0F;
  const float pillLeft = left + 50.0F;
  ui::AddImage(group, {.name = "Panel", .sprite = "ui/hud_panel", .position = {pillLeft + pillWidth / 2.0F, 0.0F},
                       .size = {pillWidth, 88.0F}, .sliced = true});
  Image& iconImage = ui::AddImage(group, {.name = "Icon", .sprite = std::string(icon), .position = {pillLeft, 0.0F}});
  if (iconOut != nullptr) *iconOut = &iconImage;
  const float iconRight = pillLeft + iconImage.GetRectTransform().Size().x / 2.0F;
  const float textRight = pillLeft + pillWidth - 24.0F;
  return ui::AddLabel(group, {.name = "Text", .text = "0", .fontSize = 52.0F,
                              .position = {(iconRight + textRight) / 2.0F, -2.0F},
                              .size = {textRight - iconRight, 80.0F}});
}

SceneObject& AddHudGroup(SceneObject& hud, std::string name, float centreX, Vec2 size) {
  SceneObject& group = ui::AddChild(hud, std::move(name));
  ui::PlaceRect(group, kTopCentre, FromTop(centreX, kHudRowY), size);
  return group;
}

platform::TemplatePtr FlyingCoinTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("FlyingCoin", [](SceneObject& root) {
    auto& image = root.AddComponent<Image>();
    image.sprite = ui::LoadSprite("ui/coin", "Kitchen HUD");
    image.raycastTarget = false;
    image.SetNativeSize();
    root.GetTransform().SetLocalScale({0.75F, 0.75F, 1.0F});
    root.AddComponent<tolu::kitchen::mirel::TKHudCoinsAnim>();
  });
  return templ;
}

}  // namespace

KitchenHud BuildKitchenHud(SceneObject& canvas, std::function<void()> onPause) {
  KitchenHud hud;
  SceneObject& root = ui::AddChild(canvas, "Hud");
  ui::StretchRect(root);

  // Left: customers served, then the coins (x 275..790 of the reference screen).
  SceneObject& customers = AddHudGroup(root, "HudCustomer", 400.0F, kCounterSize);
  hud.customers = &customers.AddComponent<tolu::kitchen::mirel::TKHudCustomer>();
  hud.customers->txtCounter = &AddCounter(customers, "ui/icon_customer", 200.0F);

  SceneObject& coins = AddHudGroup(root, "HudCoins", 665.0F, kCounterSize);
  hud.coins = &coins.AddComponent<tolu::kitchen::mirel::TKHudCoins>();
  Image* coinIcon = nullptr;
  hud.coins->txt = &AddCounter(coins, "ui/coin", 200.0F, &coinIcon);
  hud.coins->landing = &coinIcon->GetTransform();
  hud.coins->maxAnimCount = 10;
  hud.coins->templateAnim = FlyingCoinTemplate();

  // Centre: the clock (x 810..1110), its pill wide enough for "CLOSED".
  constexpr Vec2 kTimerSize{300.0F, 112.0F};
  SceneObject& timer = AddHudGroup(root, "HudTimer", 960.0F, kTimerSize);
  hud.timer = &timer.AddComponent<tolu::ToluCookHudTimer>();
  {
    const float pillLeft = -kTimerSize.x / 2.0F + 52.0F;
    const float pillWidth = 248.0F;
    ui::AddImage(timer, {.name = "Panel", .sprite = "ui/hud_panel", .position = {pillLeft + pillWidth / 2.0F, 0.0F},
                         .size = {pillWidth, 88.0F}, .sliced = true});
    ui::AddImage(timer, {.name = "Icon", .sprite = "ui/clock", .position = {pillLeft, 0.0F}});
    const float textLeft = pillLeft + 52.0F;
    const float textRight = pillLeft + pillWidth - 20.0F;
    hud.timer->txtTimer =
        &ui::AddLabel(timer, {.name = "Text", .text = "0", .fontSize = 48.0F,
                              .position = {(textLeft + textRight) / 2.0F, -2.0F}, .size = {textRight - textLeft, 80.0F}});
    hud.timer->txtTimer->wrap = false;
  }
  hud.timer->rt = &RectTransform::Of(timer);

  // Right: the level bar (x 1156..1504) with the heart over its left end, then the pause button
  // (x 1540..1652).
  SceneObject& level = AddHudGroup(root, "HudLevel", 1330.0F, {348.0F, 96.0F});
  {
    const float frameX = 24.0F;
    ui::AddImage(level, {.name = "Frame", .sprite = "ui/level_frame", .position = {frameX, 0.0F},
                         .size = {300.0F, 60.0F}, .sliced = true});
    Image& fill = ui::AddImage(level, {.name = "Fill", .sprite = "ui/level_fill", .position = {frameX, 0.0F},
                                       .size = {284.0F, 44.0F}, .sliced = true});
    fill.fillMethod = platform::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.SetFillAmount(0.0F);
    hud.levelFill = &fill;
    ui::AddImage(level, {.name = "Icon", .sprite = "ui/heart", .position = {frameX - 150.0F, 0.0F}});
    hud.txtLevel = &ui::AddLabel(level, {.name = "Text", .text = tolu::ToluTexts::Level(0), .fontSize = 36.0F,
                                         .position = {frameX + 24.0F, -1.0F}, .size = {220.0F, 56.0F}});
  }

  Image& pause = ui::AddImage(root, {.name = "BtnPause", .sprite = "ui/button_pause",
                                     .position = FromTop(1596.0F, kHudRowY), .anchor = kTopCentre, .takesPresses = true});
  hud.btnPause = &ui::MakeButton(pause.Owner(), std::move(onPause));

  // "READY" and "GO": a bold white word with a dark outline on a sunny badge, over the counter below
  // the order bubble, so neither hides the other at any screen shape; hidden until shown.
  SceneObject& intro = ui::AddChild(canvas, "TxtIntro");
  ui::PlaceRect(intro, kTopCentre, FromTop(960.0F, kIntroY), kIntroSize);
  hud.txtIntro = &intro.AddComponent<tolu::kitchen::mirel::TKGameTxtIntro>();
  hud.txtIntro->group = &intro.AddComponent<platform::CanvasGroup>();
  ui::AddImage(intro, {.name = "Badge", .sprite = "ui/badge_intro", .position = {0.0F, 0.0F}, .size = kIntroSize,
                       .sliced = true});
  const Vec2 textSize = kIntroSize - Vec2{40.0F, 20.0F};
  constexpr float kOut = 7.0F;  // the outline's width in reference pixels
  constexpr float kDiag = kOut * 0.7071F;
  for (const Vec2 offset : {Vec2{kOut, 0.0F}, Vec2{-kOut, 0.0F}, Vec2{0.0F, kOut}, Vec2{0.0F, -kOut},
                            Vec2{kDiag, kDiag}, Vec2{-kDiag, kDiag}, Vec2{kDiag, -kDiag}, Vec2{-kDiag, -kDiag}}) {
    TextLabel& outline = ui::AddLabel(intro, {.name = "Outline", .text = "", .fontSize = kIntroFont,
                                              .position = offset + Vec2{0.0F, -6.0F}, .size = textSize,
                                              .color = ui::kInk});
    outline.wrap = false;
    hud.txtIntro->outlines.push_back(&outline);
  }
  hud.txtIntro->txt = &ui::AddLabel(intro, {.name = "Text", .text = "", .fontSize = kIntroFont,
                                            .position = {0.0F, -6.0F}, .size = textSize, .color = Color::White()});
  hud.txtIntro->txt->wrap = false;
  intro.SetActive(false);
  return hud;
}

namespace {

// The promoted games' row: a card hanging under the pause panel (so it slides with it) with three
// framed wide pictures, each a button, and the "AD" badge on Google builds. TKMGamePause shows it and
// as many slots as there are games.
void BuildPausePromoRow(TKMGamePause& pause, SceneObject& panel) {
  constexpr Vec2 kRowSize{660.0F, 190.0F};
  constexpr Vec2 kFrameSize{184.0F, 114.0F};
  constexpr Vec2 kPictureSize{160.0F, 90.0F};  // the wide pictures' 16:9
  constexpr float kBadgeFont = 26.0F;
  SceneObject& row = ui::AddImage(panel, {.name = "PromoRow", .sprite = "ui/panel", .position = {0.0F, -378.0F},
                                          .size = kRowSize, .sliced = true, .takesPresses = true}).Owner();
  pause.promoRow = &row;
  pause.promoSpacing = 204.0F;
  for (std::size_t i = 0; i < 3; ++i) {
    Image& frame = ui::AddImage(row, {.name = "Promo" + std::to_string(i), .sprite = "ui/hud_panel",
                                      .position = {0.0F, -4.0F}, .size = kFrameSize, .sliced = true,
                                      .takesPresses = true});
    ui::MakeButton(frame.Owner(), [&pause, i] { pause.OpenPromo(i); });
    Image& picture = ui::AddImage(frame.Owner(), {.name = "Picture", .position = {0.0F, 0.0F}, .size = kPictureSize});
    picture.preserveAspect = true;
    pause.promoSlots.push_back(&frame.Owner());
    pause.promoPictures.push_back(&picture);
  }
  if (tolu::ToluPlatformChecker().IsGoogle()) {
    const std::string adText = tolu::ToluTexts::Get("more_games_ad", "AD");
    const float badgeWidth = std::max(72.0F, static_cast<float>(adText.size()) * kBadgeFont * 0.56F + 32.0F);
    Image& badge = ui::AddImage(row, {.name = "Ad", .sprite = "promo/more_games/ad_badge",
                                      .position = {kRowSize.x / 2.0F - badgeWidth / 2.0F - 6.0F, kRowSize.y / 2.0F},
                                      .size = {badgeWidth, 44.0F}, .sliced = true});
    ui::AddLabel(badge.Owner(), {.name = "Text", .text = adText, .fontSize = kBadgeFont, .position = {0.0F, 0.0F},
                                 .size = {badgeWidth, 44.0F}, .color = Color::White()});
  }
  pause.promoGames = LoadMoreGamesApps();
  pause.sprPromoPlaceholder = ui::LoadSprite("promo/more_games/placeholder_wide", "Kitchen HUD");
}

}  // namespace

TKMGamePause& BuildPausePanel(SceneObject& canvas, std::function<void()> onResume) {
  SceneObject& root = ui::AddOverlay(canvas, "Pause", kPauseOrder);
  auto& pause = root.AddComponent<TKMGamePause>();
  ui::AddVeil(root);
  Image& panel = ui::AddImage(root, {.name = "Panel", .sprite = "ui/panel", .position = {0.0F, 0.0F},
                                     .size = {660.0F, 520.0F}, .sliced = true, .takesPresses = true});
  pause.panel = &panel.GetRectTransform();
  SceneObject& p = panel.Owner();

  // The three big choices in a row, resume in the middle; below them the two switches and more games,
  // or, with no page of more games for this platform (the button hidden), the two switches centred.
  const bool moreGames = !tolu::ToluConstants::MoreGamesUrl().Get().empty();
  const float musicX = moreGames ? -200.0F : -100.0F;
  const float soundX = moreGames ? 0.0F : 100.0F;
  ui::AddRoundButton(p, {.name = "BtnRestart", .colour = "blue", .icon = "ui/icon_restart",
                         .position = {-200.0F, 70.0F}, .scale = 1.0F, .onTap = [&pause] { pause.Restart(); }});
  ui::AddRoundButton(p, {.name = "BtnResume", .colour = "green", .icon = "ui/icon_play", .position = {0.0F, 70.0F},
                         .scale = 1.0F, .onTap = std::move(onResume)});
  ui::AddRoundButton(p, {.name = "BtnHome", .colour = "orange", .icon = "ui/icon_home", .position = {200.0F, 70.0F},
                         .scale = 1.0F, .onTap = [&pause] { pause.BackToMenu(); }});
  const ui::RoundButton music = ui::AddRoundButton(p, {.name = "BtnMusic", .colour = "blue", .icon = "ui/icon_music_on",
                                                       .position = {musicX, -130.0F}, .scale = 0.75F,
                                                       .onTap = [&pause] {
    pause.ToggleMusic();
  }});
  const ui::RoundButton sound = ui::AddRoundButton(p, {.name = "BtnSound", .colour = "blue", .icon = "ui/icon_sound_on",
                                                       .position = {soundX, -130.0F}, .scale = 0.75F, .onTap = [&pause] {
    pause.ToggleSound();
  }});
  pause.btnMoreGames = &ui::AddRoundButton(p, {.name = "BtnMoreGames", .colour = "orange", .icon = "ui/icon_more",
                                               .position = {200.0F, -130.0F}, .scale = 0.75F,
                                               .onTap = [&pause] { pause.MoreGames(); }}).Owner();
  BuildPausePromoRow(pause, p);
  pause.imgMusic = &music.icon;
  pause.imgSound = &sound.icon;
  pause.sprMusicOn = ui::LoadSprite("ui/icon_music_on", "Kitchen HUD");
  pause.sprMusicOff = ui::LoadSprite("ui/icon_music_off", "Kitchen HUD");
  pause.sprSoundOn = ui::LoadSprite("ui/icon_sound_on", "Kitchen HUD");
  pause.sprSoundOff = ui::LoadSprite("ui/icon_sound_off", "Kitchen HUD");
  return pause;
}

platform::TemplatePtr UnlockedIngredTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("UnlockedIngred", [](SceneObject& root) {
    ui::StretchRect(root);
    auto& notice = root.AddComponent<tolu::kitchen::mirel::TKHudUnlockedIngred>();
    ui::AddVeil(root);
    Image& panel = ui::AddImage(root, {.name = "Panel", .sprite = "ui/panel", .position = {0.0F, 0.0F},
                                       .size = {600.0F, 620.0F}, .sliced = true, .takesPresses = true});
    notice.panel = &panel.GetRectTransform();
    SceneObject& p = panel.Owner();
    Image& ray = ui::AddImage(p, {.name = "Ray", .sprite = "ui/ray", .position = {0.0F, 20.0F}});
    ray.color = Color{1.0F, 1.0F, 1.0F, 0.85F};
    notice.imgRay = &ray;
    // The ingredient's picture comes with Init.
    SceneObject& ingred = ui::AddChild(p, "Ingred");
    ui::PlaceRect(ingred, kCentre, {0.0F, 20.0F}, {256.0F, 256.0F});
    notice.imgIngred = &ingred.AddComponent<Image>();
    notice.imgIngred->raycastTarget = false;
    notice.txtTitle = &ui::AddLabel(p, {.name = "Title", .text = tolu::ToluTexts::Get("new", "NEW!"), .fontSize = 64.0F,
                                        .position = {0.0F, 240.0F}, .size = {520.0F, 90.0F}});
    notice.txtIngred = &ui::AddLabel(p, {.name = "Name", .text = "", .fontSize = 48.0F, .position = {0.0F, -190.0F},
                                         .size = {540.0F, 70.0F}});
    ui::AddRoundButton(p, {.name = "BtnOk", .colour = "green", .icon = "ui/icon_check", .position = {0.0F, -310.0F},
                           .scale = 1.0F, .onTap = [&notice] { notice.Ok(); }});
  });
  return templ;
}

void RegisterKitchenHudTemplates() {
  platform::Resources::RegisterTemplate(kUnlockedIngredPath, UnlockedIngredTemplate());
}

tolu::kitchen::mirel::TBQGameTutorFinger& BuildTutorFinger(SceneObject& canvas) {
  SceneObject& root = ui::AddOverlay(canvas, "Tutorial", kFingerOrder);
  Image& image = ui::AddImage(root, {.name = "Finger", .sprite = "ui/finger_1", .position = {0.0F, 0.0F}});
  // The object's position is the fingertip (the frames' pivot), where a tap lands.
  image.GetRectTransform().SetPivot({0.2909F, 0.8F});
  auto& finger = image.Owner().AddComponent<tolu::kitchen::mirel::TBQGameTutorFinger>();
  finger.srFinger = &image;
  for (const char* frame : {"ui/finger_1", "ui/finger_2", "ui/finger_3"}) finger.sprTap.push_back(ui::LoadSprite(frame, "Kitchen HUD"));
  image.Owner().SetActive(false);
  return finger;
}

}  // namespace content
