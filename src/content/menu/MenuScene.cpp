#include "content/menu/MenuScene.h"
#include "content/ui/Notification.h"

#include "audio/ToluPlaceMusic.h"
#include "audio/ToluSceneSfxManager.h"
#include "characters/TChBuilderConfigLoader.h"
#include "content/BackgroundCover.h"
#include "content/MoreGamesIcon.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/SelectChefTemplate.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/menu/MenuAutoPlayer.h"
#include "content/ui/Widgets.h"
#include "content/panels/SettingsPanel.h"
#include "content/kitchen/PlaceMusic.h"
#include "core/SceneStarter.h"
#include "kitchen/game/TBQHudCoins.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMMenuBtnPlay.h"
#include "scenes/TKMMenuCharacter.h"
#include "scenes/TKMMenuController.h"
#include "scenes/TKMMenuTitle.h"
#include "tween/ToluResponsiveText.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using tolu::kitchen::mirel::TKMMenuController;

// The world: 100 pixels per unit on the 1080-pixel reference, 10.8 units high.
constexpr float kHalfHeight = 5.4F;
constexpr float kSafeWidth = 14.4F;  // what a 4:3 screen shows

// Places on the reference screen (world units from its centre). The title drops into the top
// centre; the chef stands in the middle on the floor of the backdrop (its picture's lower edge one
// unit above the screen's, which is where the chef's soles are drawn); the play button stands at the
// right, clear of the chef and of the settings and rate-us column above it.
constexpr Vec3 kTitlePos{0.0F, 3.35F, 0.0F};
constexpr float kChefX = 0.0F;
constexpr float kChefScale = 1.15F;
constexpr Vec3 kPlayPos{4.3F, -1.55F, 0.0F};

// Draw order of the world's sprites.
constexpr int kSortBackground = -100;
constexpr int kSortChef = 0;
constexpr int kSortTitle = 10;
constexpr int kSortPlay = 20;

// The UI, on the 1920 x 1080 reference: the coin counter in the top-left corner, the settings
// button and the rate-us button under it in the top-right corner, the more-games icon bottom-left.
constexpr Vec2 kTopLeft{0.0F, 1.0F};
constexpr Vec2 kTopRight{1.0F, 1.0F};
constexpr Vec2 kCoinsPos{175.0F, -80.0F};
constexpr Vec2 kSettingsPos{-105.0F, -100.0F};
constexpr Vec2 kRateUsPos{-105.0F, -285.0F};
// The more-games icon's corner: room for the icon, its caption and its swing.
constexpr Vec2 kMoreGamesSlot{420.0F, 420.0F};

platform::Camera& AddCamera(platform::Scene& scene) {
  return ui::AddSceneCamera(scene, kHalfHeight, {1.0F, 0.83F, 0.66F, 1.0F}, kSafeWidth);
}

// The chef of the saved cuisine, dressed when the scene starts.
tolu::kitchen::mirel::TKMMenuCharacter& BuildMenuChef(platform::Scene& scene) {
  SceneObject& root = scene.CreateObject("Chef");
  root.GetTransform().SetPosition({kChefX, -kHalfHeight, 0.0F});
  root.GetTransform().SetLocalScale({kChefScale, kChefScale, 1.0F});
  const CharacterRig rig = BuildSelectChef(root);
  SetCharacterSorting(root, platform::SortingLayers::kDefault, kSortChef);
  auto& chef = root.AddComponent<tolu::kitchen::mirel::TKMMenuCharacter>();
  chef.character = rig.character;
  chef.characterConfig = tolu::charbuilding::TChBuilderConfigLoader::Load();
  // Every body layer is drawn on the same canvas, so any of them gives the figure's box; the cloth
  // (body, legs and shoes) is one every chef has.
  chef.srBounds = rig.bounds.size() > 1 ? rig.bounds[1] : nullptr;
  return chef;
}

tolu::kitchen::mirel::TKMMenuBtnPlay& BuildPlayButton(platform::Scene& scene) {
  SceneObject& obj = scene.CreateObject("BtnPlay");
  obj.GetTransform().SetPosition(kPlayPos);
  auto& button = obj.AddComponent<tolu::kitchen::mirel::TKMMenuBtnPlay>();
  button.srBtn = &ui::AddSprite(obj, {.name = "Sprite", .sprite = "menu/btn_play", .order = kSortPlay});
  button.shakeRotation = 5.0F;
  return button;
}

platform::Canvas& BuildCanvas(platform::Scene& scene, platform::Camera& camera) {
  SceneObject& obj = scene.CreateObject("Canvas");
  auto& canvas = obj.AddComponent<platform::Canvas>();
  canvas.renderCamera = &camera;
  canvas.referenceResolution = ui::kReference;
  canvas.matchWidthOrHeight = 1.0F;  // the height sets the scale: wider screens show more of the sides
  canvas.GetRectTransform().SetSizeDelta(ui::kReference);
  return canvas;
}

// The player's coins: a pill with a coin over its left end and the number, counting with "cling".
tolu::kitchen::mirel::TBQHudCoins& BuildCoinCounter(SceneObject& ui) {
  SceneObject& counter = ui::AddChild(ui, "HudCoins");
  ui::PlaceRect(counter, kTopLeft, kCoinsPos, {290.0F, 110.0F});
  ui::AddImage(counter, {.name = "Pill", .sprite = "ui/hud_panel", .position = {20.0F, 0.0F}, .size = {250.0F, 92.0F},
                         .sliced = true, .takesPresses = true});
  ui::AddImage(counter, {.name = "Coin", .sprite = "ui/coin", .position = {-95.0F, 0.0F}});
  platform::TextLabel& number = ui::AddLabel(counter, {.name = "Text", .text = "0", .fontSize = 56.0F,
                                                       .position = {45.0F, -2.0F}, .size = {170.0F, 86.0F}});
  number.wrap = false;
  auto& coins = counter.AddComponent<tolu::kitchen::mirel::TBQHudCoins>();
  coins.txt = &number.Owner().AddComponent<tolu::ToluResponsiveText>();
  coins.sfxAdded = "cling";
  return coins;
}

}  // namespace

void BuildMenu(platform::Scene& scene, const MenuSceneOptions& options) {
  platform::Camera& camera = AddCamera(scene);

  // The world: the kitchen, the title, the chef and the play button.
  platform::SpriteRenderer& background = ui::AddSprite(scene, {.name = "Background", .sprite = "menu/background",
                                                               .order = kSortBackground});
  background.Owner().AddComponent<BackgroundCover>().camera = &camera;
  auto& title = ui::AddSprite(scene, {.name = "Title", .sprite = "menu/title", .position = kTitlePos,
                                      .order = kSortTitle}).Owner()
                    .AddComponent<tolu::kitchen::mirel::TKMMenuTitle>();
  title.srBounds = title.Owner().GetComponent<platform::SpriteRenderer>();
  tolu::kitchen::mirel::TKMMenuCharacter& chef = BuildMenuChef(scene);
  tolu::kitchen::mirel::TKMMenuBtnPlay& play = BuildPlayButton(scene);

  SceneObject& controllerObj = scene.CreateObject("MenuController");
  auto& controller = controllerObj.AddComponent<TKMMenuController>();

  // The UI: coins, settings, rate-us, more games, the settings panel and the question box it asks.
  platform::Canvas& canvas = BuildCanvas(scene, camera);
  SceneObject& ui = canvas.Owner();
  tolu::kitchen::mirel::TBQHudCoins& coins = BuildCoinCounter(ui);
  platform::Image& btnSettings = ui::AddRoundButton(ui, {.name = "BtnSettings", .colour = "blue",
                                                         .icon = "menu/icon_settings", .position = {}, .scale = 1.0F,
                                                         .onTap = [&controller] { controller.ShowSettings(); }}).face;
  btnSettings.GetRectTransform().SetAnchors(kTopRight, kTopRight);
  btnSettings.GetRectTransform().SetAnchoredPosition(kSettingsPos);
  BuildRateUsButton(ui, kTopRight, kRateUsPos);
  // The icon's holder covers the rectangle it is built under and takes the presses there, so it
  // gets a slot of its own in the corner rather than the whole screen.
  SceneObject& moreGamesSlot = ui::AddChild(ui, "MoreGamesSlot");
  ui::PlaceRect(moreGamesSlot, {0.0F, 0.0F}, kMoreGamesSlot * 0.5F, kMoreGamesSlot);
  tolu::ToluIconMoreGames& moreGames = BuildIconMoreGames(moreGamesSlot, MoreGamesCorner::BottomLeft);
  tolu::kitchen::mirel::TKMSettings& settings = BuildSettingsPanel(ui);
  tolu::ToluCookNotif& notif = ui::AddNotification(ui);

  controller.renderCamera = &camera;
  controller.title = &title;
  controller.character = &chef;
  controller.btnPlay = &play;
  controller.hudCoins = &coins;
  controller.popSettings = &settings;
  controller.moreGames = &moreGames;

  // The scene's effects, on a source of their own.
  SceneObject& sfxObj = scene.CreateObject("SceneSfx");
  auto& sfx = sfxObj.AddComponent<tolu::ToluSceneSfxManager>();
  sfx.audioSource = &sfxObj.AddComponent<platform::AudioSource>();
  sfxObj.AddComponent<tolu::ToluPlaceMusic>().bgm = kMenuMusic;

  if (options.autoplay) {
    auto& bot = scene.CreateObject("AutoPlayer").AddComponent<MenuAutoPlayer>();
    bot.btnPlay = &play;
    bot.injectPointer = options.injectPointer;
    if (options.touch) bot.pointerId = 0;
  }

  // Controllers in the order they are initialised: the sound player and the notification box first,
  // since the menu and its settings panel look them up.
  auto& starter = scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
  starter.m_sceneControllerObjs = {&sfxObj, &notif.Owner(), &controllerObj};
}

}  // namespace content
