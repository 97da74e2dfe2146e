#include "content/select/SelectScene.h"
#include "content/ui/Notification.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/ToluPlaceMusic.h"
#include "audio/ToluSceneSfxManager.h"
#include "characters/TChBuilderConfigLoader.h"
#include "content/BackgroundCover.h"
#include "content/BotHand.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/panels/SettingsPanel.h"
#include "content/select/SelectAutoPlayer.h"
#include "content/select/SelectTemplates.h"
#include "content/kitchen/PlaceMusic.h"
#include "content/ui/Widgets.h"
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
Vec2 FromTop(float x, float y) { return {x - ui::kReference.x / 2.0F, -y}; }

// The bottom panel's rectangle: centred 185 units above the bottom edge, 1400 x 330.
constexpr Vec2 kPanelAt{0.0F, 185.0F};
// With the centre at 185, the panel reaches from 20 to 350 units above the bottom edge. The locked
// board uses the same rectangle, and the tab buttons take their height from it.
constexpr Vec2 kPanelSize{1400.0F, 330.0F};
// The chefs' middle on the screen (the chef view's canvas centre), from the screen's centre.
constexpr float kChefScreenY = 105.0F;

platform::Camera& AddCamera(platform::Scene& scene) {
  return ui::AddSceneCamera(scene, ui::kHalfHeight, {0.99F, 0.91F, 0.82F, 1.0F});
}

void AddBackground(platform::Scene& scene, platform::Camera& camera) {
  SceneObject& obj = scene.CreateObject("Background");
  auto& sr = obj.AddComponent<platform::SpriteRenderer>();
  sr.sprite = ui::LoadSprite("select/background", "Select scene");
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
    ps.sprite = ui::LoadSprite("fx/puff", "Select poof");
    ps.sortingOrder = 50;
    ps.simulationSpace = platform::SimulationSpace::World;
  });
  return templ;
}

// The coin counter: a pill with the coin over its left end and the number; the whole pill takes taps.
mirel::TBQHudCoins& BuildCoins(SceneObject& top) {
  SceneObject& obj = ui::AddRect(top, {.name = "HudCoins", .position = FromTop(1430.0F, 90.0F),
                                       .size = {260.0F, 104.0F}, .anchor = ui::kTopCentre});
  auto& hit = obj.AddComponent<Image>();
  hit.color = {1.0F, 1.0F, 1.0F, 0.0F};
  auto& coins = obj.AddComponent<mirel::TBQHudCoins>();
  coins.sfxAdded = "coins";
  ui::AddImage(obj, {.name = "Panel", .sprite = "ui/hud_panel", .position = {25.0F, 0.0F}, .size = {210.0F, 88.0F},
                     .sliced = true});
  ui::AddImage(obj, {.name = "Icon", .sprite = "ui/coin", .position = {-80.0F, 0.0F}});
  TextLabel& label = ui::AddLabel(obj, {.name = "Text", .text = "0", .fontSize = 52.0F, .position = {40.0F, -2.0F},
                                        .size = {140.0F, 80.0F}, .wrap = false});
  coins.txt = &label.Owner().AddComponent<tolu::ToluResponsiveText>();
  return coins;
}

mirel::TKMSelectHudLevelProgress& BuildLevel(SceneObject& top) {
  SceneObject& obj = ui::AddRect(top, {.name = "Level", .position = FromTop(960.0F, 172.0F), .size = {480.0F, 76.0F},
                                       .anchor = ui::kTopCentre});
  auto& level = obj.AddComponent<mirel::TKMSelectHudLevelProgress>();
  ui::AddImage(obj, {.name = "Frame", .sprite = "ui/level_frame", .position = {20.0F, 0.0F}, .size = {420.0F, 56.0F},
                     .sliced = true});
  Image& fill = ui::AddImage(obj, {.name = "Fill", .sprite = "ui/level_fill", .position = {20.0F, 0.0F},
                                   .size = {404.0F, 40.0F}, .sliced = true});
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.SetFillAmount(0.0F);
  level.imgProgress = &fill;
  ui::AddImage(obj, {.name = "Heart", .sprite = "ui/heart", .position = {-200.0F, 0.0F}, .scale = 0.85F});
  level.txtLevel = &ui::AddLabel(obj, {.name = "Text", .text = tolu::ToluTexts::Level(0), .fontSize = 34.0F,
                                       .position = {30.0F, -1.0F}, .size = {300.0F, 50.0F}, .wrap = false});
  return level;
}

mirel::TKMSelectBtnNavChar& BuildNav(SceneObject& canvas, const char* name, float x, bool pointsLeft) {
  Image& base = ui::AddImage(canvas, {.name = name, .sprite = "ui/button_orange", .position = {x, kChefScreenY},
                                      .scale = 1.0F, .takesPresses = true});
  const float lift = base.sprite ? base.sprite->PixelSize().y * (base.sprite->Pivot().y - 0.5F) : 0.0F;
  Image& icon = ui::AddImage(base.Owner(), {.name = "Icon", .sprite = "select/icon_arrow", .position = {0.0F, lift}});
  if (pointsLeft) icon.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
  return base.Owner().AddComponent<mirel::TKMSelectBtnNavChar>();
}

// One upgrade track's card: its icon, its level, the bar, "now -> next" and the buy button; "MAX" when
// it is at its top level.
mirel::TKMSelectPanelTabProgressItem& BuildTrack(SceneObject& tab, const char* id, const char* icon, float x) {
  SceneObject& card = ui::AddRect(tab, {.name = std::string("Track_") + id, .position = {x, -12.0F},
                                        .size = {420.0F, 262.0F}});
  ui::AddImage(card, {.name = "Card", .sprite = "select/card", .position = {0.0F, 0.0F}, .size = {420.0F, 262.0F},
                      .sliced = true});
  auto& item = card.AddComponent<mirel::TKMSelectPanelTabProgressItem>();
  item.id = id;
  ui::AddImage(card, {.name = "Icon", .sprite = icon, .position = {-140.0F, 62.0F}, .scale = 0.9F});
  item.txtLvl = &ui::AddLabel(card, {.name = "Lvl", .text = tolu::ToluTexts::Level(0), .fontSize = 40.0F,
                                     .position = {55.0F, 88.0F}, .size = {240.0F, 56.0F}, .wrap = false});
  ui::AddImage(card, {.name = "Frame", .sprite = "ui/level_frame", .position = {55.0F, 40.0F}, .size = {240.0F, 40.0F},
                      .sliced = true});
  Image& fill = ui::AddImage(card, {.name = "Fill", .sprite = "ui/level_fill", .position = {55.0F, 40.0F},
                                    .size = {226.0F, 28.0F}, .sliced = true});
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  item.imgProgress = &fill;
  item.txtFrom = &ui::AddLabel(card, {.name = "From", .text = "0", .fontSize = 48.0F, .position = {-95.0F, -18.0F},
                                      .size = {150.0F, 60.0F}, .wrap = false});
  item.txtTo = &ui::AddLabel(card, {.name = "To", .text = "0", .fontSize = 48.0F, .position = {95.0F, -18.0F},
                                    .size = {150.0F, 60.0F}, .color = platform::Color{0.18F, 0.55F, 0.17F, 1.0F},
                                    .wrap = false});
  ui::AddImage(item.txtTo->Owner(), {.name = "Arrow", .sprite = "select/arrow_small", .position = {-95.0F, 2.0F}});
  item.txtMax = &ui::AddLabel(card, {.name = "Max", .text = tolu::ToluTexts::Get("max", "MAX"), .fontSize = 72.0F,
                                     .position = {0.0F, -60.0F}, .size = {300.0F, 90.0F}, .color = kOrange,
                                     .wrap = false});
  Image& buy = ui::AddImage(card, {.name = "BtnBuy", .sprite = "select/button_buy", .position = {0.0F, -88.0F},
                                   .size = {250.0F, 78.0F}, .sliced = true, .takesPresses = true});
  ui::AddImage(buy.Owner(), {.name = "Coin", .sprite = "ui/coin", .position = {-70.0F, 0.0F}, .scale = 0.6F});
  item.txtFee = &ui::AddLabel(buy.Owner(), {.name = "Fee", .text = "0", .fontSize = 48.0F, .position = {28.0F, 2.0F},
                                            .size = {150.0F, 64.0F}, .color = ui::kWhite, .wrap = false});
  item.btnBuy = &buy.Owner();
  item.price.imgBuy = &buy;
  // The coins missing, on a pill over the button's right end.
  select::AddPriceHint(buy, {150.0F, 14.0F}, item.price);
  auto* i = &item;
  ui::MakeButton(buy.Owner(), [i] { i->TapLevelUp(); });
  return item;
}

mirel::TKMSelectPanelTabBtn& BuildTabButton(SceneObject& panel, const char* name, const char* icon, float x) {
  Image& base = ui::AddImage(panel, {.name = name, .sprite = "select/tab", .position = {x, kPanelSize.y / 2.0F + 34.0F},
                                     .size = {170.0F, 104.0F}, .sliced = true, .takesPresses = true});
  ui::AddImage(base.Owner(), {.name = "Icon", .sprite = icon, .position = {0.0F, 8.0F}, .scale = 0.85F});
  auto& btn = base.Owner().AddComponent<mirel::TKMSelectPanelTabBtn>();
  btn.imgBase = &base;
  return btn;
}

// The bottom panel: the board, its two tab buttons over the top edge, and the two tabs.
mirel::TKMSelectPanel& BuildPanel(SceneObject& canvas) {
  SceneObject& obj = ui::AddRect(canvas, {.name = "Panel", .position = kPanelAt, .size = kPanelSize,
                                          .anchor = ui::kBottomCentre});
  auto& panel = obj.AddComponent<mirel::TKMSelectPanel>();
  panel.sprBtnSelected = ui::LoadSprite("select/tab_selected", "Select panel");
  ui::AddImage(obj, {.name = "Board", .sprite = "select/board", .position = {0.0F, 0.0F}, .size = kPanelSize,
                     .sliced = true, .takesPresses = true});

  SceneObject& progressObj = ui::AddRect(obj, {.name = "TabProgress", .position = {0.0F, 0.0F}, .size = kPanelSize});
  auto& progress = progressObj.AddComponent<mirel::TKMSelectPanelTabProgress>();
  progress.items = {&BuildTrack(progressObj, "coins", "ui/coin", -450.0F),
                    &BuildTrack(progressObj, "perfect", "ui/star", 0.0F),
                    &BuildTrack(progressObj, "time", "ui/clock", 450.0F)};

  SceneObject& dressObj = ui::AddRect(obj, {.name = "TabDressUp", .position = {0.0F, 0.0F}, .size = kPanelSize});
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

// Runs at each build of the scene. DressUpPreviewTemplate keeps what it made, so a repeat
// registers the same template under the same path.
void RegisterSelectTemplates() {
  for (const auto& [id, model] : mirel::TKMConstants::GameCharacters()) {
    (void)model;
    // The path is built from the dress-up character's own TemplateFolder constant, so that the
    // folder name is kept in one place.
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

  platform::Canvas& canvas = ui::AddCanvas(scene, camera);
  SceneObject& ui = canvas.Owner();
  ui::StretchRect(ui::AddRect(ui, {.name = "StripLabels", .position = {0.0F, 0.0F}, .size = {0.0F, 0.0F}}));

  // Where the panel stands while the cuisine is locked: its name under a padlock.
  SceneObject& locked = ui::AddRect(ui, {.name = "LockedBoard", .position = kPanelAt, .size = kPanelSize,
                                         .anchor = ui::kBottomCentre});
  ui::AddImage(locked, {.name = "Board", .sprite = "select/board", .position = {0.0F, 0.0F}, .size = kPanelSize,
                        .sliced = true});
  ui::AddImage(locked, {.name = "Lock", .sprite = "select/lock", .position = {-300.0F, 0.0F}});
  TextLabel& lockedName = ui::AddLabel(locked, {.name = "Name", .text = "", .fontSize = 96.0F,
                                                .position = {110.0F, 0.0F}, .size = {700.0F, 130.0F}, .wrap = false});

  mirel::TKMSelectPanel& panel = BuildPanel(ui);
  mirel::TKMSelectBtnNavChar& prev = BuildNav(ui, "BtnPrev", -600.0F, true);
  mirel::TKMSelectBtnNavChar& next = BuildNav(ui, "BtnNext", 600.0F, false);

  SceneObject& top = ui::AddChild(ui, "Top");
  ui::StretchRect(top);
  auto* c = &controller;
  ui::AddRoundButton(top, {.name = "BtnBack", .colour = "orange", .icon = "ui/icon_home",
                           .position = FromTop(330.0F, 90.0F), .scale = 0.8F, .anchor = ui::kTopCentre,
                           .onTap = [c] { c->ToMainMenu(); }});
  ui::AddImage(top, {.name = "NamePanel", .sprite = "ui/hud_panel", .position = FromTop(960.0F, 76.0F),
                     .size = {560.0F, 100.0F}, .anchor = ui::kTopCentre, .sliced = true, .takesPresses = false});
  TextLabel& name = ui::AddLabel(top, {.name = "TxtName", .text = "", .fontSize = 64.0F, .position = {0.0F, 0.0F},
                                       .size = {520.0F, 90.0F}, .wrap = false});
  ui::PlaceRect(name.Owner(), ui::kTopCentre, FromTop(960.0F, 74.0F), {520.0F, 90.0F});
  mirel::TKMSelectHudLevelProgress& level = BuildLevel(top);
  mirel::TBQHudCoins& coins = BuildCoins(top);
  ui::AddRoundButton(top, {.name = "BtnSettings", .colour = "blue", .icon = "select/icon_settings",
                           .position = FromTop(1610.0F, 90.0F), .scale = 0.8F, .anchor = ui::kTopCentre,
                           .onTap = [c] { c->ShowSettings(); }});

  tolu::ToluCookNotif& notif = ui::AddNotification(ui);

  // The scene's effects, on a source of their own; the particle pool with the "poof".
  SceneObject& sfxObj = scene.CreateObject("SceneSfx");
  auto& sfx = sfxObj.AddComponent<tolu::ToluSceneSfxManager>();
  sfx.audioSource = &sfxObj.AddComponent<platform::AudioSource>();
  sfxObj.AddComponent<tolu::ToluPlaceMusic>().bgm = kMenuMusic;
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
  Image& friendBtn = ui::AddImage(ui, {.name = "BtnFriend", .sprite = "select/button_buy",
                                       .position = {470.0F, kPanelAt.y + kPanelSize.y / 2.0F + 42.0F},
                                       .size = {400.0F, 96.0F}, .anchor = ui::kBottomCentre, .sliced = true,
                                       .takesPresses = true});
  ui::AddImage(friendBtn.Owner(), {.name = "Icon", .sprite = "select/icon_friend", .position = {-150.0F, 8.0F},
                                   .scale = 0.9F});
  ui::AddLabel(friendBtn.Owner(), {.name = "Text", .text = tolu::ToluTexts::Get("make_friend", "make a friend"),
                                   .fontSize = 40.0F, .position = {46.0F, 2.0F}, .size = {290.0F, 80.0F},
                                   .color = ui::kWhite, .wrap = false});
  ui::MakeButton(friendBtn.Owner(), [c] { c->ToCharacterList(); });

  controller.hudCoins = &coins;
  controller.hudLvlProgress = &level;
  controller.popSettings = &BuildSettingsPanel(ui);

  if (options.autoplay) {
    auto& bot = scene.CreateObject("AutoPlayer").AddComponent<SelectAutoPlayer>();
    bot.controller = &controller;
    bot.injectPointer = options.injectPointer;
    bot.shop = options.shop;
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
