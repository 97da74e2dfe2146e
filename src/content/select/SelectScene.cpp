#include "content/select/SelectScene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/ToluSceneSfxManager.h"
#include "characters/TChBuilderConfigLoader.h"
#include "content/BackgroundCover.h"
#include "content/BotHand.h"
#include "content/kitchen/KitchenHud.h"
#include "content/kitchen/KitchenLayout.h"
#include "content/kitchen/KitchenSprites.h"
#include "content/panels/SettingsPanel.h"
#include "content/select/SelectAutoPlayer.h"
#include "content/select/SelectTemplates.h"
#include "content/select/SelectWidgets.h"
#include "core/SceneStarter.h"
#include "input_ui/NParticlePool.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMSelectBtnNavChar.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectHudLevelProgress.h"
#include "scenes/TKMSelectPanel.h"
#include "scenes/TKMSelectPanelTabBtn.h"
#include "scenes/TKMSelectPanelTabDressUp.h"
#include "scenes/TKMSelectPanelTabDressUpCharacter.h"
#include "scenes/TKMSelectPanelTabProgress.h"
#include "scenes/TKMSelectPanelTabProgressItem.h"
#include "tween/ToluResponsiveText.h"
#include "shell/ToluTexts.h"

namespace content {
namespace {

using platform::Image;
using platform::SceneObject;
using platform::TextLabel;
using platform::Vec2;
using namespace content::select;
namespace mirel = tolu::kitchen::mirel;

// The orange of the buttons, for the words that stand out ("MAX").
constexpr platform::Color kOrange{1.0F, 0.47F, 0.16F, 1.0F};

// The anchored position, from the top-centre anchor, of a point of the reference screen given as
// pixels from its top-left corner (y down).
Vec2 FromTop(float x, float y) { return {x - kKitchenReference.x / 2.0F, -y}; }

// The bottom panel's rectangle: centred 185 units above the bottom edge, 1400 x 330.
constexpr Vec2 kPanelAt{0.0F, 185.0F};
constexpr Vec2 kPanelSize{1400.0F, 330.0F};
// The chefs' middle on the screen (the chef view's canvas centre), from the screen's centre.
constexpr float kChefScreenY = 105.0F;

platform::Camera& AddCamera(platform::Scene& scene) {
  return AddSceneCamera(scene, kKitchenHalfHeight, {0.99F, 0.91F, 0.82F, 1.0F});
}

void AddBackground(platform::Scene& scene, platform::Camera& camera) {
  SceneObject& obj = scene.CreateObject("Background");
  auto& sr = obj.AddComponent<platform::SpriteRenderer>();
  sr.sprite = LoadKitchenSprite("select/background", "Select scene");
  sr.sortingOrder = -100;
  obj.AddComponent<BackgroundCover>().camera = &camera;
}

// The "poof" of a chef putting something on: a quick ring of puffs that grow and fade.
platform::TemplatePtr PoofTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("Poof", [](SceneObject& root) {
    auto& ps = root.AddComponent<platform::ParticleSystem>();
    ps.duration = 0.5F;
    ps.maxParticles = 16;
    ps.burstCount = 14;
    ps.startLifetime = {0.45F, 0.6F};
    ps.startSpeed = {2.0F, 3.5F};
    ps.coneAngle = 360.0F;
    ps.emitRadius = 0.6F;
    ps.startSize = {0.7F, 1.0F};
    ps.endSizeScale = 1.6F;
    ps.startColor = {1.0F, 1.0F, 1.0F, 0.95F};
    ps.endColor = {1.0F, 1.0F, 1.0F, 0.0F};
    ps.rotationSpeed = {-90.0F, 90.0F};
    ps.sprite = LoadKitchenSprite("fx/puff", "Select poof");
    ps.sortingOrder = 50;
    ps.simulationSpace = platform::SimulationSpace::World;
  });
  return templ;
}

// The coin counter: a pill with the coin over its left end and the number; the whole pill takes taps.
mirel::TBQHudCoins& BuildCoins(SceneObject& top) {
  SceneObject& obj = AddRect(top, "HudCoins", FromTop(1430.0F, 90.0F), {260.0F, 104.0F}, kTopCentre);
  auto& hit = obj.AddComponent<Image>();
  hit.color = {1.0F, 1.0F, 1.0F, 0.0F};
  auto& coins = obj.AddComponent<mirel::TBQHudCoins>();
  coins.sfxAdded = "coins";
  AddSliced(obj, "Panel", "ui/hud_panel", {25.0F, 0.0F}, {210.0F, 88.0F});
  AddImage(obj, "Icon", "ui/coin", {-80.0F, 0.0F});
  TextLabel& label = AddLabel(obj, "Text", "0", 52.0F, {40.0F, -2.0F}, {140.0F, 80.0F});
  coins.txt = &label.Owner().AddComponent<tolu::ToluResponsiveText>();
  return coins;
}

mirel::TKMSelectHudLevelProgress& BuildLevel(SceneObject& top) {
  SceneObject& obj = AddRect(top, "Level", FromTop(960.0F, 172.0F), {480.0F, 76.0F}, kTopCentre);
  auto& level = obj.AddComponent<mirel::TKMSelectHudLevelProgress>();
  AddSliced(obj, "Frame", "ui/level_frame", {20.0F, 0.0F}, {420.0F, 56.0F});
  Image& fill = AddSliced(obj, "Fill", "ui/level_fill", {20.0F, 0.0F}, {404.0F, 40.0F});
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.SetFillAmount(0.0F);
  level.imgProgress = &fill;
  AddImage(obj, "Heart", "ui/heart", {-200.0F, 0.0F}, 0.85F);
  level.txtLevel = &AddLabel(obj, "Text", tolu::ToluTexts::Level(0), 34.0F, {30.0F, -1.0F}, {300.0F, 50.0F});
  return level;
}

mirel::TKMSelectBtnNavChar& BuildNav(SceneObject& canvas, const char* name, float x, bool pointsLeft) {
  Image& base = AddImage(canvas, name, "ui/button_orange", {x, kChefScreenY}, 1.0F, true);
  const float lift = base.sprite ? base.sprite->PixelSize().y * (base.sprite->Pivot().y - 0.5F) : 0.0F;
  Image& icon = AddImage(base.Owner(), "Icon", "select/icon_arrow", {0.0F, lift});
  if (pointsLeft) icon.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
  return base.Owner().AddComponent<mirel::TKMSelectBtnNavChar>();
}

// One upgrade track's card: its icon, its level, the bar, "now -> next" and the buy button; "MAX" when
// it is at its top level.
mirel::TKMSelectPanelTabProgressItem& BuildTrack(SceneObject& tab, const char* id, const char* icon, float x) {
  SceneObject& card = AddRect(tab, std::string("Track_") + id, {x, -12.0F}, {420.0F, 262.0F});
  AddSliced(card, "Card", "select/card", {0.0F, 0.0F}, {420.0F, 262.0F});
  auto& item = card.AddComponent<mirel::TKMSelectPanelTabProgressItem>();
  item.id = id;
  AddImage(card, "Icon", icon, {-140.0F, 62.0F}, 0.9F);
  item.txtLvl = &AddLabel(card, "Lvl", tolu::ToluTexts::Level(0), 40.0F, {55.0F, 88.0F}, {240.0F, 56.0F});
  AddSliced(card, "Frame", "ui/level_frame", {55.0F, 40.0F}, {240.0F, 40.0F});
  Image& fill = AddSliced(card, "Fill", "ui/level_fill", {55.0F, 40.0F}, {226.0F, 28.0F});
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  item.imgProgress = &fill;
  item.txtFrom = &AddLabel(card, "From", "0", 48.0F, {-95.0F, -18.0F}, {150.0F, 60.0F});
  item.txtTo = &AddLabel(card, "To", "0", 48.0F, {95.0F, -18.0F}, {150.0F, 60.0F}, platform::Color{0.18F, 0.55F, 0.17F, 1.0F});
  AddImage(item.txtTo->Owner(), "Arrow", "select/arrow_small", {-95.0F, 2.0F});
  item.txtMax = &AddLabel(card, "Max", tolu::ToluTexts::Get("max", "MAX"), 72.0F, {0.0F, -60.0F}, {300.0F, 90.0F}, kOrange);
  Image& buy = AddSliced(card, "BtnBuy", "select/button_buy", {0.0F, -88.0F}, {250.0F, 78.0F}, true);
  AddImage(buy.Owner(), "Coin", "ui/coin", {-70.0F, 0.0F}, 0.6F);
  item.txtFee = &AddLabel(buy.Owner(), "Fee", "0", 48.0F, {28.0F, 2.0F}, {150.0F, 64.0F}, kWhite);
  item.btnBuy = &buy.Owner();
  auto* i = &item;
  MakeButton(buy.Owner(), [i] { i->TapLevelUp(); });
  return item;
}

mirel::TKMSelectPanelTabBtn& BuildTabButton(SceneObject& panel, const char* name, const char* icon, float x) {
  Image& base = AddSliced(panel, name, "select/tab", {x, kPanelSize.y / 2.0F + 34.0F}, {170.0F, 104.0F}, true);
  AddImage(base.Owner(), "Icon", icon, {0.0F, 8.0F}, 0.85F);
  auto& btn = base.Owner().AddComponent<mirel::TKMSelectPanelTabBtn>();
  btn.imgBase = &base;
  return btn;
}

// The bottom panel: the board, its two tab buttons over the top edge, and the two tabs.
mirel::TKMSelectPanel& BuildPanel(SceneObject& canvas) {
  SceneObject& obj = AddRect(canvas, "Panel", kPanelAt, kPanelSize, kBottomCentre);
  auto& panel = obj.AddComponent<mirel::TKMSelectPanel>();
  panel.sprBtnSelected = LoadKitchenSprite("select/tab_selected", "Select panel");
  AddSliced(obj, "Board", "select/board", {0.0F, 0.0F}, kPanelSize, true);

  SceneObject& progressObj = AddRect(obj, "TabProgress", {0.0F, 0.0F}, kPanelSize);
  auto& progress = progressObj.AddComponent<mirel::TKMSelectPanelTabProgress>();
  progress.items = {&BuildTrack(progressObj, "coins", "ui/coin", -450.0F),
                    &BuildTrack(progressObj, "perfect", "ui/star", 0.0F),
                    &BuildTrack(progressObj, "time", "ui/clock", 450.0F)};

  SceneObject& dressObj = AddRect(obj, "TabDressUp", {0.0F, 0.0F}, kPanelSize);
  auto& dress = dressObj.AddComponent<mirel::TKMSelectPanelTabDressUp>();
  dress.templateItem = DressUpItemTemplate();
  dress.parentItem = &dressObj;
  dress.firstItemPosition = {-495.0F, -8.0F};
  dress.itemStep = {330.0F, 0.0F};

  panel.tabs = {{"progress", &BuildTabButton(obj, "TabBtnProgress", "select/icon_progress", -580.0F), &progress},
                {"dressup", &BuildTabButton(obj, "TabBtnDressUp", "select/icon_dressup", -395.0F), &dress}};
  return panel;
}

}  // namespace

void RegisterSelectTemplates() {
  for (const auto& [id, model] : mirel::TKMConstants::GameCharacters()) {
    (void)model;
    platform::Resources::RegisterTemplate(std::string(mirel::TKMSelectPanelTabDressUpCharacter::TemplateFolder) + "/" + id,
                                          DressUpPreviewTemplate(id));
  }
}

void BuildSelect(platform::Scene& scene, const SelectSceneOptions& options) {
  RegisterSelectTemplates();
  platform::Camera& camera = AddCamera(scene);
  AddBackground(scene, camera);
  SceneObject& strip = scene.CreateObject("Strip");

  // The controller comes before the canvas, so the price labels on the canvas follow a slide in the
  // frame it moves the strip.
  SceneObject& controllerObj = scene.CreateObject("SelectController");
  auto& controller = controllerObj.AddComponent<mirel::TKMSelectController>();

  platform::Canvas& canvas = BuildKitchenCanvas(scene, camera);
  SceneObject& ui = canvas.Owner();
  StretchRect(AddRect(ui, "StripLabels", {0.0F, 0.0F}, {0.0F, 0.0F}));

  // Where the panel stands while the cuisine is locked: its name under a padlock.
  SceneObject& locked = AddRect(ui, "LockedBoard", kPanelAt, kPanelSize, kBottomCentre);
  AddSliced(locked, "Board", "select/board", {0.0F, 0.0F}, kPanelSize);
  AddImage(locked, "Lock", "select/lock", {-300.0F, 0.0F});
  TextLabel& lockedName = AddLabel(locked, "Name", "", 96.0F, {110.0F, 0.0F}, {700.0F, 130.0F});

  mirel::TKMSelectPanel& panel = BuildPanel(ui);
  mirel::TKMSelectBtnNavChar& prev = BuildNav(ui, "BtnPrev", -600.0F, true);
  mirel::TKMSelectBtnNavChar& next = BuildNav(ui, "BtnNext", 600.0F, false);

  SceneObject& top = KitchenChild(ui, "Top");
  StretchRect(top);
  auto* c = &controller;
  AddRoundButton(top, "BtnBack", "orange", "ui/icon_home", FromTop(330.0F, 90.0F), 0.8F, [c] { c->ToMainMenu(); },
                 kTopCentre);
  AddSliced(top, "NamePanel", "ui/hud_panel", FromTop(960.0F, 76.0F), {560.0F, 100.0F}, false, kTopCentre);
  TextLabel& name = AddLabel(top, "TxtName", "", 64.0F, {0.0F, 0.0F}, {520.0F, 90.0F});
  PlaceRect(name.Owner(), kTopCentre, FromTop(960.0F, 74.0F), {520.0F, 90.0F});
  mirel::TKMSelectHudLevelProgress& level = BuildLevel(top);
  mirel::TBQHudCoins& coins = BuildCoins(top);
  AddRoundButton(top, "BtnSettings", "blue", "select/icon_settings", FromTop(1610.0F, 90.0F), 0.8F,
                 [c] { c->ShowSettings(); }, kTopCentre);

  tolu::ToluCookNotif& notif = BuildNotification(ui);

  // The scene's effects, on a source of their own; the particle pool with the "poof".
  SceneObject& sfxObj = scene.CreateObject("SceneSfx");
  auto& sfx = sfxObj.AddComponent<tolu::ToluSceneSfxManager>();
  sfx.audioSource = &sfxObj.AddComponent<platform::AudioSource>();
  SceneObject& fxObj = scene.CreateObject("Fx");
  auto& fx = fxObj.AddComponent<nuvo::NParticlePool>();
  fx.templates.push_back({PoofTemplate(), mirel::TKMSelectController::FxWear, 2, true});

  controller.renderCamera = &camera;
  controller.charConfig = tolu::charbuilding::TChBuilderConfigLoader::Load();
  controller.templateCharacter = select::SelectCharacterTemplate();
  controller.characterArea = &strip;
  controller.btnPrev = &prev;
  controller.btnNext = &next;
  controller.txtCurGameMode = &name;
  controller.txtGameModeOnLocked = &lockedName;
  controller.bottomPanel = &panel;
  // The "make a friend" door, on the panel's top edge at the right, where the tabs leave room.
  Image& friendBtn = AddSliced(ui, "BtnFriend", "select/button_buy", {470.0F, kPanelAt.y + kPanelSize.y / 2.0F + 42.0F},
                               {400.0F, 96.0F}, true, kBottomCentre);
  AddImage(friendBtn.Owner(), "Icon", "select/icon_friend", {-150.0F, 8.0F}, 0.9F);
  AddLabel(friendBtn.Owner(), "Text", tolu::ToluTexts::Get("make_friend", "make a friend"), 40.0F, {46.0F, 2.0F},
           {290.0F, 80.0F}, kWhite);
  MakeButton(friendBtn.Owner(), [c] { c->ToCharacterList(); });

  controller.hudCoins = &coins;
  controller.hudLvlProgress = &level;
  controller.popSettings = &BuildSettingsPanel(ui);

  if (options.autoplay) {
    auto& bot = scene.CreateObject("AutoPlayer").AddComponent<SelectAutoPlayer>();
    bot.controller = &controller;
    bot.injectPointer = options.injectPointer;
    if (options.touch) bot.pointerId = 0;
    auto& closer = scene.CreateObject("AdAutoCloser").AddComponent<AdAutoCloser>();
    closer.injectPointer = options.injectPointer;
    closer.pointerId = bot.pointerId;
  }

  // Controllers in the order they are initialised: the sound player, the notification box and the
  // particle pool first, since the select controller takes them.
  auto& starter = scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
  starter.m_sceneControllerObjs = {&sfxObj, &notif.Owner(), &fxObj, &controllerObj};
}

}  // namespace content
