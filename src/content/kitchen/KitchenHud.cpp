#include "content/kitchen/KitchenHud.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/kitchen/KitchenSprites.h"
#include "content/kitchen/UiPieces.h"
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
#include "shell/ToluTexts.h"

namespace content {
namespace {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::SpritePtr;
using platform::TextLabel;
using platform::Vec2;
using tolu::kitchen::mirel::TKMGamePause;

// The warm dark veil behind the panels.
constexpr Color kVeil{0.231F, 0.137F, 0.078F, 0.6F};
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
constexpr int kNotifOrder = 20;

constexpr Vec2 kTopCentre{0.5F, 1.0F};

// The HUD row: y 24..112 of the reference screen (y down), centred at 68.
constexpr float kHudRowY = 68.0F;

SpritePtr LoadSprite(std::string_view path) { return LoadKitchenSprite(path, "Kitchen HUD"); }

using ui::AddImage;
using ui::AddLabel;
using ui::AddOverlay;
using ui::AddSliced;
using ui::kCentre;
using ui::kFont;
using ui::kInk;
using ui::MakeButton;

Image& AddVeil(SceneObject& parent) { return ui::AddVeil(parent, kVeil); }

// A round button (ui/button_<colour>) with the icon ui/icon_<icon> on its face, drawn at scale.
Image& AddRoundButton(SceneObject& parent, std::string name, std::string_view colour, std::string_view icon,
                      Vec2 position, float scale, std::function<void()> onTap) {
  return ui::AddRoundButton(parent, std::move(name), colour, "ui/icon_" + std::string(icon), position, scale,
                            std::move(onTap));
}

// The anchored position, from the top-centre anchor, of a point of the reference screen given as
// pixels from its top-left corner (y down), as the art's screen plan gives them.
Vec2 FromTop(float x, float y) { return {x - kKitchenReference.x / 2.0F, -y}; }

// One HUD counter: a pill (ui/hud_panel) with an icon over its left end and the number in the rest,
// in a group of 250 x 104 units centred at x of the HUD row. The number's label is returned.
constexpr Vec2 kCounterSize{250.0F, 104.0F};
TextLabel& AddCounter(SceneObject& group, std::string_view icon, float pillWidth, Image** iconOut = nullptr) {
  const float left = -kCounterSize.x / 2.0F;
  const float pillLeft = left + 50.0F;
  AddSliced(group, "Panel", "ui/hud_panel", {pillLeft + pillWidth / 2.0F, 0.0F}, {pillWidth, 88.0F});
  Image& iconImage = AddImage(group, "Icon", icon, {pillLeft, 0.0F});
  if (iconOut != nullptr) *iconOut = &iconImage;
  const float iconRight = pillLeft + iconImage.GetRectTransform().Size().x / 2.0F;
  const float textRight = pillLeft + pillWidth - 24.0F;
  return AddLabel(group, "Text", "0", 52.0F, {(iconRight + textRight) / 2.0F, -2.0F}, {textRight - iconRight, 80.0F});
}

SceneObject& AddHudGroup(SceneObject& hud, std::string name, float centreX, Vec2 size) {
  SceneObject& group = KitchenChild(hud, std::move(name));
  PlaceRect(group, kTopCentre, FromTop(centreX, kHudRowY), size);
  return group;
}

platform::TemplatePtr FlyingCoinTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("FlyingCoin", [](SceneObject& root) {
    auto& image = root.AddComponent<Image>();
    image.sprite = LoadSprite("ui/coin");
    image.raycastTarget = false;
    image.SetNativeSize();
    root.GetTransform().SetLocalScale({0.75F, 0.75F, 1.0F});
    root.AddComponent<tolu::kitchen::mirel::TKHudCoinsAnim>();
  });
  return templ;
}

}  // namespace

platform::Canvas& BuildKitchenCanvas(platform::Scene& scene, platform::Camera& camera) {
  SceneObject& obj = scene.CreateObject("Canvas");
  auto& canvas = obj.AddComponent<platform::Canvas>();
  canvas.renderCamera = &camera;
  canvas.referenceResolution = kKitchenReference;
  canvas.matchWidthOrHeight = 1.0F;  // the height sets the scale: wider screens show more of the sides
  // The rectangle must exist before anything is placed in it (see Canvas).
  canvas.GetRectTransform().SetSizeDelta(kKitchenReference);
  return canvas;
}

KitchenHud BuildKitchenHud(SceneObject& canvas, std::function<void()> onPause) {
  KitchenHud hud;
  SceneObject& root = KitchenChild(canvas, "Hud");
  StretchRect(root);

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
    AddSliced(timer, "Panel", "ui/hud_panel", {pillLeft + pillWidth / 2.0F, 0.0F}, {pillWidth, 88.0F});
    AddImage(timer, "Icon", "ui/clock", {pillLeft, 0.0F});
    const float textLeft = pillLeft + 52.0F;
    const float textRight = pillLeft + pillWidth - 20.0F;
    hud.timer->txtTimer =
        &AddLabel(timer, "Text", "0", 48.0F, {(textLeft + textRight) / 2.0F, -2.0F}, {textRight - textLeft, 80.0F});
    hud.timer->txtTimer->wrap = false;
  }
  hud.timer->rt = &RectTransform::Of(timer);

  // Right: the level bar (x 1156..1504) with the heart over its left end, then the pause button
  // (x 1540..1652).
  SceneObject& level = AddHudGroup(root, "HudLevel", 1330.0F, {348.0F, 96.0F});
  {
    const float frameX = 24.0F;
    AddSliced(level, "Frame", "ui/level_frame", {frameX, 0.0F}, {300.0F, 60.0F});
    Image& fill = AddSliced(level, "Fill", "ui/level_fill", {frameX, 0.0F}, {284.0F, 44.0F});
    fill.fillMethod = platform::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.SetFillAmount(0.0F);
    hud.levelFill = &fill;
    AddImage(level, "Icon", "ui/heart", {frameX - 150.0F, 0.0F});
    hud.txtLevel = &AddLabel(level, "Text", tolu::ToluTexts::Level(0), 36.0F, {frameX + 24.0F, -1.0F}, {220.0F, 56.0F});
  }

  Image& pause = AddImage(root, "BtnPause", "ui/button_pause", FromTop(1596.0F, kHudRowY), true, kTopCentre);
  hud.btnPause = &MakeButton(pause, std::move(onPause));

  // "READY" and "GO": a bold white word with a dark outline on a sunny badge, over the counter below
  // the order bubble, so neither hides the other at any screen shape; hidden until shown.
  SceneObject& intro = KitchenChild(canvas, "TxtIntro");
  PlaceRect(intro, kTopCentre, FromTop(960.0F, kIntroY), kIntroSize);
  hud.txtIntro = &intro.AddComponent<tolu::kitchen::mirel::TKGameTxtIntro>();
  hud.txtIntro->group = &intro.AddComponent<platform::CanvasGroup>();
  AddSliced(intro, "Badge", "ui/badge_intro", {0.0F, 0.0F}, kIntroSize);
  const Vec2 textSize = kIntroSize - Vec2{40.0F, 20.0F};
  constexpr float kOut = 7.0F;  // the outline's width in reference pixels
  constexpr float kDiag = kOut * 0.7071F;
  for (const Vec2 offset : {Vec2{kOut, 0.0F}, Vec2{-kOut, 0.0F}, Vec2{0.0F, kOut}, Vec2{0.0F, -kOut},
                            Vec2{kDiag, kDiag}, Vec2{-kDiag, kDiag}, Vec2{kDiag, -kDiag}, Vec2{-kDiag, -kDiag}}) {
    TextLabel& outline = AddLabel(intro, "Outline", "", kIntroFont, offset + Vec2{0.0F, -6.0F}, textSize, ui::kInk);
    outline.wrap = false;
    hud.txtIntro->outlines.push_back(&outline);
  }
  hud.txtIntro->txt = &AddLabel(intro, "Text", "", kIntroFont, {0.0F, -6.0F}, textSize, Color::White());
  hud.txtIntro->txt->wrap = false;
  intro.SetActive(false);
  return hud;
}

TKMGamePause& BuildPausePanel(SceneObject& canvas, std::function<void()> onResume) {
  SceneObject& root = AddOverlay(canvas, "Pause", kPauseOrder);
  auto& pause = root.AddComponent<TKMGamePause>();
  AddVeil(root);
  Image& panel = AddSliced(root, "Panel", "ui/panel", {0.0F, 0.0F}, {660.0F, 520.0F}, true);
  pause.panel = &panel.GetRectTransform();
  SceneObject& p = panel.Owner();

  // The three big choices in a row, resume in the middle; below them the two switches and more games.
  AddRoundButton(p, "BtnRestart", "blue", "restart", {-200.0F, 70.0F}, 1.0F, [&pause] { pause.Restart(); });
  AddRoundButton(p, "BtnResume", "green", "play", {0.0F, 70.0F}, 1.0F, std::move(onResume));
  AddRoundButton(p, "BtnHome", "orange", "home", {200.0F, 70.0F}, 1.0F, [&pause] { pause.BackToMenu(); });
  Image& music = AddRoundButton(p, "BtnMusic", "blue", "music_on", {-200.0F, -130.0F}, 0.75F, [&pause] {
    pause.ToggleMusic();
  });
  Image& sound = AddRoundButton(p, "BtnSound", "blue", "sound_on", {0.0F, -130.0F}, 0.75F, [&pause] {
    pause.ToggleSound();
  });
  pause.btnMoreGames =
      &AddRoundButton(p, "BtnMoreGames", "orange", "more", {200.0F, -130.0F}, 0.75F, [&pause] { pause.MoreGames(); }).Owner();
  pause.imgMusic = music.Owner().Find("Icon")->GetComponent<Image>();
  pause.imgSound = sound.Owner().Find("Icon")->GetComponent<Image>();
  pause.sprMusicOn = LoadSprite("ui/icon_music_on");
  pause.sprMusicOff = LoadSprite("ui/icon_music_off");
  pause.sprSoundOn = LoadSprite("ui/icon_sound_on");
  pause.sprSoundOff = LoadSprite("ui/icon_sound_off");
  return pause;
}

tolu::ToluCookNotif& BuildNotification(SceneObject& canvas) {
  SceneObject& root = AddOverlay(canvas, "Notif", kNotifOrder);
  auto& notif = root.AddComponent<tolu::ToluCookNotif>();
  notif.sfxShow = "pop";
  Image& box = AddSliced(root, "Box", "ui/notif_box", {0.0F, 40.0F}, {640.0F, 300.0F}, true);
  notif.box = &box.GetRectTransform();
  notif.cg = &box.Owner().AddComponent<platform::CanvasGroup>();
  SceneObject& b = box.Owner();
  notif.txt = &AddLabel(b, "Text", "", 44.0F, {0.0F, 30.0F}, {560.0F, 190.0F});
  // The buttons sit on the box's lower edge.
  const float buttonY = -150.0F;
  auto* n = &notif;
  notif.btnYes = &AddRoundButton(b, "BtnYes", "green", "check", {-110.0F, buttonY}, 0.75F, [n] { n->Yes(); }).Owner();
  notif.btnNo = &AddRoundButton(b, "BtnNo", "red", "cross", {110.0F, buttonY}, 0.75F, [n] { n->No(); }).Owner();
  notif.btnOk = &AddRoundButton(b, "BtnOk", "green", "check", {0.0F, buttonY}, 0.75F, [n] { n->Ok(); }).Owner();
  return notif;
}

platform::TemplatePtr UnlockedIngredTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("UnlockedIngred", [](SceneObject& root) {
    StretchRect(root);
    auto& notice = root.AddComponent<tolu::kitchen::mirel::TKHudUnlockedIngred>();
    AddVeil(root);
    Image& panel = AddSliced(root, "Panel", "ui/panel", {0.0F, 0.0F}, {600.0F, 620.0F}, true);
    notice.panel = &panel.GetRectTransform();
    SceneObject& p = panel.Owner();
    Image& ray = AddImage(p, "Ray", "ui/ray", {0.0F, 20.0F});
    ray.color = Color{1.0F, 1.0F, 1.0F, 0.85F};
    notice.imgRay = &ray;
    // The ingredient's picture comes with Init.
    SceneObject& ingred = KitchenChild(p, "Ingred");
    PlaceRect(ingred, kCentre, {0.0F, 20.0F}, {256.0F, 256.0F});
    notice.imgIngred = &ingred.AddComponent<Image>();
    notice.imgIngred->raycastTarget = false;
    notice.txtTitle = &AddLabel(p, "Title", tolu::ToluTexts::Get("new", "NEW!"), 64.0F, {0.0F, 240.0F}, {520.0F, 90.0F});
    notice.txtIngred = &AddLabel(p, "Name", "", 48.0F, {0.0F, -190.0F}, {540.0F, 70.0F});
    AddRoundButton(p, "BtnOk", "green", "check", {0.0F, -310.0F}, 1.0F, [&notice] { notice.Ok(); });
  });
  return templ;
}

void RegisterKitchenHudTemplates() {
  platform::Resources::RegisterTemplate(kUnlockedIngredPath, UnlockedIngredTemplate());
}

tolu::kitchen::mirel::TBQGameTutorFinger& BuildTutorFinger(SceneObject& canvas) {
  SceneObject& root = AddOverlay(canvas, "Tutorial", kFingerOrder);
  Image& image = AddImage(root, "Finger", "ui/finger_1", {0.0F, 0.0F});
  // The object's position is the fingertip (the frames' pivot), where a tap lands.
  image.GetRectTransform().SetPivot({0.2909F, 0.8F});
  auto& finger = image.Owner().AddComponent<tolu::kitchen::mirel::TBQGameTutorFinger>();
  finger.srFinger = &image;
  for (const char* frame : {"ui/finger_1", "ui/finger_2", "ui/finger_3"}) finger.sprTap.push_back(LoadSprite(frame));
  image.Owner().SetActive(false);
  return finger;
}

}  // namespace content
