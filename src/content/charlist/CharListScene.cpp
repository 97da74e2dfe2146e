#include "content/charlist/CharListScene.h"

#include <memory>
#include <string>

#include "audio/ISceneAudioController.h"
#include "audio/ToluSceneSfxManager.h"
#include "characters/TChBuilderConfigLoader.h"
#include "characters/TChSelectCharController.h"
#include "characters/TChSelectCharItem.h"
#include "characters/TChSelectCharPlaceholder.h"
#include "content/BackgroundCover.h"
#include "content/characters/CharacterRig.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/select/FollowWorldAnchor.h"
#include "content/ui/Widgets.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/PointerArea.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluSceneLoader.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Vec2;
using platform::Vec3;
namespace cb = tolu::charbuilding;

// The row's feet line on the backdrop (the stage floor at 16:9), world units from the view's centre.
constexpr float kRowY = -3.05F;
// A character and the placeholder are drawn at this scale of their 512-pixel canvas, standing with
// their soles (canvas y 502, 2.46 units under the anchor) on the podium's top.
constexpr float kFigureScale = 0.84F;
// The drum is drawn a little larger than its art; its top stands 0.19 art units above its middle.
constexpr float kPodiumScale = 1.15F;
constexpr Vec3 kFigureAt{0.0F, 0.19F * kPodiumScale + 2.46F * kFigureScale, 0.0F};
// Sorting orders inside a podium: the drum behind the figure, the signs in front of it.
constexpr int kSortPodium = -10;
constexpr int kSortFigure = 0;
constexpr int kSortSign = 20;

// A character of the list: the kitchen's character rig with a hat, silent, on one sorting order.
platform::TemplatePtr ListCharacterTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("ListCharacter", [](SceneObject& root) {
    root.GetTransform().SetLocalPosition(kFigureAt);
    root.GetTransform().SetLocalScale({kFigureScale, kFigureScale, 1.0F});
    CharacterRigOptions options;
    options.defaultHat = "k";
    BuildCharacterRig(root, options);
    SetCharacterSorting(root, platform::SortingLayers::kDefault, kSortFigure);
    root.SetActive(false);  // InitCharacter shows it
  });
  return templ;
}

// The placeholder: a figure still to be made, the add button on its chest and the price on a tag
// across the podium (the number on the UI layer, following its place).
platform::TemplatePtr PlaceholderTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("Placeholder", [](SceneObject& root) {
    auto& placeholder = root.AddComponent<cb::TChSelectCharPlaceholder>();
    placeholder.srRenderer = &ui::AddSprite(root, {.name = "Figure", .sprite = "charlist/placeholder",
                                                   .position = kFigureAt, .order = kSortFigure, .scale = kFigureScale});
    placeholder.srBtnAdd = &ui::AddSprite(root, {.name = "BtnAdd", .sprite = "charlist/button_add",
                                                 .position = kFigureAt + Vec3{0.0F, -0.55F, 0.0F},
                                                 .order = kSortFigure + 1, .scale = 1.1F});
    SpriteRenderer& coin = ui::AddSprite(root, {.name = "Coin", .sprite = "ui/coin", .position = {-0.62F, -0.12F, 0.0F},
                                                .order = kSortSign + 1});
    ui::AddSprite(coin.Owner(), {.name = "Tag", .sprite = "select/price_tag", .position = {0.62F, 0.0F, 0.0F},
                                 .order = kSortSign});
    SceneObject& feeAnchor = ui::AddChild(coin.Owner(), "FeeAnchor");
    feeAnchor.GetTransform().SetLocalPosition({1.02F, -0.02F, 0.0F});
    if (SceneObject* layer = root.GetScene().Find("Canvas/RowLabels")) {
      platform::TextLabel& fee = ui::AddLabel(*layer, {.name = "Fee", .text = "0", .fontSize = 60.0F,
                                                       .position = {0.0F, 0.0F}, .size = {150.0F, 80.0F}, .wrap = false});
      auto& follow = fee.Owner().AddComponent<select::FollowWorldAnchor>();
      follow.anchor = &feeAnchor.GetTransform();
      follow.Follow();
      placeholder.txtFee = &fee;
    }
  });
  return templ;
}

platform::TemplatePtr PodiumTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("Podium", [](SceneObject& root) {
    auto& item = root.AddComponent<cb::TChSelectCharItem>();
    item.srPodium = &ui::AddSprite(root, {.name = "Drum", .sprite = "charlist/podium", .position = {0.0F, 0.0F, 0.0F},
                                          .order = kSortPodium, .scale = kPodiumScale});
    item.templateCharacter = ListCharacterTemplate();
    item.templatePlaceholder = PlaceholderTemplate();
  });
  return templ;
}

platform::Camera& AddCamera(platform::Scene& scene) {
  SceneObject& obj = scene.CreateObject("Main Camera");
  obj.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
  auto& camera = obj.AddComponent<platform::Camera>();
  camera.orthographicSize = ui::kHalfHeight;
  camera.backgroundColor = {0.85F, 0.95F, 0.92F, 1.0F};
  return camera;
}

// Leaves for the back scene through the scene loader, with the tap sound.
void GoBack(nuvo::ISceneStarter* starter, const std::string& scene) {
  if (starter != nullptr)
    if (auto* sfx = starter->GetController<tolu::ISceneAudioController>(true)) sfx->Play("tap");
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  tolu::NTaskQueue* loader = engine != nullptr ? engine->GetSystem<tolu::NTaskQueue>(true) : nullptr;
  if (loader != nullptr) {
    nuvo::NCoreExt::LoadScene(*loader, scene);
  } else if (platform::SceneManager* scenes = platform::SceneManager::Active()) {
    scenes->LoadScene(scene);
  }
}

}  // namespace

void BuildCharList(platform::Scene& scene, const CharListOptions& options) {
  platform::Camera& camera = AddCamera(scene);
  SceneObject& background = scene.CreateObject("Background");
  auto& bg = background.AddComponent<SpriteRenderer>();
  bg.sprite = ui::LoadSprite("charlist/background", "Character list");
  bg.sortingOrder = -100;
  background.AddComponent<BackgroundCover>().camera = &camera;
  // The row stands on the stage floor, which moves with the backdrop as it grows on wide screens.
  SceneObject& row = ui::AddChild(background, "Row");
  row.GetTransform().SetLocalPosition({0.0F, kRowY, 0.0F});

  // The controller takes every touch that no button takes: a hit area over the whole world, behind
  // everything.
  SceneObject& controllerObj = scene.CreateObject("CharListController");
  auto& controller = controllerObj.AddComponent<cb::TChSelectCharController>();
  auto& area = controllerObj.AddComponent<platform::PointerArea>();
  area.size = {10000.0F, 10000.0F};
  area.sortingLayer = platform::SortingLayers::kDefault;
  area.sortingOrder = -32000;
  controller.renderCamera = &camera;
  controller.charConfig = cb::TChBuilderConfigLoader::Load();
  controller.templateItem = PodiumTemplate();
  controller.scrollGroup = &row;
  controller.charSpacing = kCharListSpacing;
  controller.builderSceneId = options.builderScene;
  controller.addMonsterFee = options.addFee;
  controller.delayToBuilder = 1.0F;

  // After the controller in update order, so the price follows the row in the frame it moves.
  platform::Canvas& canvas = ui::AddCanvas(scene, camera);
  SceneObject& ui = canvas.Owner();
  ui::StretchRect(ui::AddRect(ui, {.name = "RowLabels", .position = {0.0F, 0.0F}, .size = {0.0F, 0.0F}}));

  SceneObject& sfxObj = scene.CreateObject("SceneSfx");
  auto& sfx = sfxObj.AddComponent<tolu::ToluSceneSfxManager>();
  sfx.audioSource = &sfxObj.AddComponent<platform::AudioSource>();

  SceneObject& top = ui::AddChild(ui, "Top");
  ui::StretchRect(top);
  auto* c = &controller;
  const std::string back = options.backScene;
  // Top-left inside the central 1440 units, as the other scenes place their back buttons.
  ui::AddRoundButton(top, {.name = "BtnBack", .colour = "orange", .icon = "charlist/icon_back",
                           .position = {330.0F - ui::kReference.x / 2.0F, -90.0F}, .scale = 0.8F,
                           .anchor = ui::kTopCentre, .onTap = [c, back] { GoBack(c->SceneStarter(), back); }});

  auto& starter = scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
  starter.m_sceneControllerObjs = {&sfxObj, &controllerObj};
}

}  // namespace content
