#include "content/charbuilder/CharBuilderScene.h"

#include <memory>
#include <string>
#include <utility>

#include "audio/ToluSceneSfxManager.h"
#include "characters/TChBuilderController.h"
#include "characters/TChBuilderUIColorPicker.h"
#include "characters/TChBuilderUIColorSlider.h"
#include "characters/TChBuilderUIPartBtn.h"
#include "characters/TChBuilderUIPartBtnColor.h"
#include "characters/TChBuilderUIPartBtnContainer.h"
#include "characters/TChBuilderUIPartPicker.h"
#include "characters/TChCharacter.h"
#include "content/BackgroundCover.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/KitchenChefTemplate.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/ui/Widgets.h"
#include "core/SceneStarter.h"
#include "input_ui/NTappableUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

using platform::Image;
using platform::SceneObject;
using platform::Vec2;
namespace cb = tolu::charbuilding;

constexpr const char* kPiece = "Character builder";

// The part buttons: 132-unit squares 10 apart; an open colour extension needs one button width and
// half a gap (137 units), so a row of eight with one open stays inside the central 1440 units.
constexpr float kPartButton = 132.0F;
constexpr float kPartSpacing = 10.0F;
// The extension's disc rides 138 units right of the button's centre on a 56-unit bar.
constexpr float kExtensionReach = 138.0F;
constexpr float kExtensionBar = 56.0F;
constexpr float kExtensionDisc = 104.0F;
// The row's centre, from the bottom edge of the reference screen.
constexpr Vec2 kRowAt{0.0F, 110.0F};
// The board on the right, from the screen's centre: 700 x 640, its centre at reference pixel (1300, 470),
// its right edge 30 units inside a 4:3 screen.
constexpr Vec2 kBoardAt{340.0F, 70.0F};
constexpr Vec2 kBoardSize{700.0F, 640.0F};
// The character's place in the world (reference pixel (600, 430)) and its scale (its 512-pixel canvas
// about 690 pixels high).
constexpr platform::Vec3 kCharacterAt{-3.6F, 1.1F, 0.0F};
constexpr float kCharacterScale = 1.35F;
// The backdrop's sorting order, behind everything in the world.
constexpr int kSortBackdrop = -100;
// The selected highlight of buttons and sprite items, and the buttons' resting cream.
constexpr platform::Color kHighlight{1.0F, 0.80F, 0.30F, 1.0F};
constexpr platform::Color kRest{1.0F, 0.97F, 0.90F, 1.0F};

Vec2 FromTop(float x, float y) { return {x - ui::kReference.x / 2.0F, -y}; }

SceneObject& ChbRect(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = ui::kCentre) {
  SceneObject& obj = ui::AddChild(parent, std::move(name));
  ui::PlaceRect(obj, anchor, position, size);
  return obj;
}

// An image of size showing path (no sprite: nullptr); sliced when asked.
Image& ChbImage(SceneObject& parent, std::string name, const char* path, Vec2 position, Vec2 size,
                bool takesPresses = false, bool sliced = false) {
  SceneObject& obj = ChbRect(parent, std::move(name), position, size);
  auto& image = obj.AddComponent<Image>();
  if (path != nullptr) image.sprite = ui::LoadSprite(path, kPiece);
  image.raycastTarget = takesPresses;
  if (sliced) image.type = platform::ImageType::Sliced;
  return image;
}

platform::Camera& ChbCamera(platform::Scene& scene) {
  SceneObject& obj = scene.CreateObject("Main Camera");
  obj.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
  auto& camera = obj.AddComponent<platform::Camera>();
  camera.orthographicSize = ui::kHalfHeight;
  camera.backgroundColor = {0.85F, 0.93F, 0.98F, 1.0F};
  return camera;
}

// One part button: the colour extension first (so it slides out from behind the base), the base, the
// icon. The root takes the body's taps; the extension's disc takes its own.
platform::TemplatePtr ChbPartButtonTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("PartBtn", [](SceneObject& root) {
    platform::RectTransform::Of(root).SetSizeDelta({kPartButton, kPartButton});
    auto& button = root.AddComponent<cb::TChBuilderUIPartBtn>();
    button.colHighlighted = kHighlight;
    button.colUnhighlighted = kRest;
    button.durationExpand = 0.15F;
    root.AddComponent<nuvo::NTappableUI>().AddScaleListener(0.95F, 1.0F);

    SceneObject& ext = ChbRect(root, "Color", {0.0F, 0.0F}, {0.0F, 0.0F});
    auto& colour = ext.AddComponent<cb::TChBuilderUIPartBtnColor>();
    Image& bar = ChbImage(ext, "Bar", "charbuilder/ext_bar", {0.0F, 0.0F}, {kExtensionReach, kExtensionBar}, false, true);
    bar.GetRectTransform().SetPivot({0.0F, 0.5F});
    bar.GetRectTransform().SetAnchoredPosition({0.0F, 0.0F});
    Image& disc = ChbImage(ext, "Circle", "charbuilder/ext_circle", {kExtensionReach, 0.0F},
                           {kExtensionDisc, kExtensionDisc}, true);
    disc.Owner().AddComponent<nuvo::NTappableUI>().AddScaleListener(0.95F, 1.0F);
    colour.baseRect = &bar;
    colour.baseCircle = &disc;
    colour.imgColor = &ChbImage(disc.Owner(), "Swatch", "charbuilder/swatch", {0.0F, 0.0F}, {64.0F, 64.0F});
    button.colorPart = &colour;

    button.imgBase = &ChbImage(root, "Base", "charbuilder/part_button", {0.0F, 0.0F}, {kPartButton, kPartButton}, true);
    Image& icon = ChbImage(root, "Icon", nullptr, {0.0F, 0.0F}, {112.0F, 112.0F});
    icon.preserveAspect = true;
    button.imgIcon = &icon;
  });
  return templ;
}

platform::TemplatePtr ChbSpriteItemTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("SpriteItem", [](SceneObject& root) {
    platform::RectTransform::Of(root).SetSizeDelta({116.0F, 116.0F});
    auto& item = root.AddComponent<cb::TChBuilderUIPartPickerItem>();
    item.colSelected = kHighlight;
    auto& base = root.AddComponent<Image>();
    base.sprite = ui::LoadSprite("charbuilder/item", kPiece);
    item.imgBase = &base;
    item.imgContent = &ChbImage(root, "Content", nullptr, {0.0F, 0.0F}, {92.0F, 92.0F});
    root.AddComponent<nuvo::NTappableUI>().AddScaleListener(0.95F, 1.0F);
  });
  return templ;
}

platform::TemplatePtr ChbColorItemTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("ColorItem", [](SceneObject& root) {
    platform::RectTransform::Of(root).SetSizeDelta({96.0F, 96.0F});
    auto& item = root.AddComponent<cb::TChBuilderUIColorPickerItem>();
    auto& target = root.AddComponent<Image>();
    target.sprite = ui::LoadSprite("charbuilder/color_item", kPiece);
    item.imgTarget = &target;
    item.imgCheck = &ChbImage(root, "Check", "charbuilder/check", {30.0F, -30.0F}, {48.0F, 48.0F});
    item.imgCheck->Owner().SetActive(false);
    root.AddComponent<nuvo::NTappableUI>().AddScaleListener(0.95F, 1.0F);
  });
  return templ;
}

// The character: the kitchen's part layout with a default hat, breathing in its "Idle" state, on a
// soft spot on the floor.
cb::TChCharacter& ChbCharacter(platform::Scene& scene) {
  SceneObject& spot = scene.CreateObject("Spot");
  spot.GetTransform().SetPosition({kCharacterAt.x, kCharacterAt.y - 3.2F, 0.0F});
  auto& sr = spot.AddComponent<platform::SpriteRenderer>();
  sr.sprite = ui::LoadSprite("charbuilder/spot", kPiece);
  sr.sortingOrder = -50;

  SceneObject& root = scene.CreateObject("Character");
  root.GetTransform().SetPosition(kCharacterAt);
  root.GetTransform().SetLocalScale({kCharacterScale, kCharacterScale, 1.0F});
  CharacterRigOptions options;
  options.defaultHat = kChefDefaultHat;
  CharacterRig rig = BuildCharacterRig(root, options);
  root.SetActive(false);
  return *rig.character;
}

cb::TChBuilderUIPartPicker& ChbPartPicker(SceneObject& board) {
  SceneObject& obj = ChbRect(board, "PartPicker", {0.0F, 0.0F}, kBoardSize);
  auto& picker = obj.AddComponent<cb::TChBuilderUIPartPicker>();
  SceneObject& grid = ChbRect(obj, "Grid", {0.0F, 0.0F}, kBoardSize);
  SceneObject& item = platform::Instantiate(ChbSpriteItemTemplate(), &obj);
  item.SetActive(false);
  picker.templateItem = item.GetComponent<cb::TChBuilderUIPartPickerItem>();
  picker.parentItem = &grid;
  // Five columns of 116-unit tiles; hair's sixteen variants fill four rows.
  picker.cellSize = {128.0F, 132.0F};
  picker.columns = 5;
  picker.firstCell = {-256.0F, 198.0F};
  return picker;
}

cb::TChBuilderUIColorSlider& ChbSlider(SceneObject& parent) {
  // The bar takes presses over 560 x 96; the gradient is drawn by a 64 x 560 picture turned a quarter
  // to the left, so its top edge ("_Color", the range's bottom limit) lies at the left end, value 0.
  SceneObject& obj = ChbRect(parent, "Slider", {0.0F, -170.0F}, {560.0F, 96.0F});
  auto& hit = obj.AddComponent<Image>();
  hit.color = {1.0F, 1.0F, 1.0F, 0.0F};
  auto& slider = obj.AddComponent<cb::TChBuilderUIColorSlider>();
  slider.direction = cb::TChBuilderUIColorSlider::Direction::Horizontal;
  Image& gradient = ChbImage(obj, "Gradient", "charbuilder/slider_fill", {0.0F, 0.0F}, {64.0F, 560.0F}, false, true);
  gradient.GetRectTransform().SetLocalRotation(90.0F);
  slider.imgGradient = &gradient;
  ChbImage(obj, "Frame", "charbuilder/slider_frame", {0.0F, 0.0F}, {572.0F, 76.0F}, false, true);
  slider.navigator = &ChbImage(obj, "Knob", "charbuilder/knob", {0.0F, 0.0F}, {88.0F, 88.0F});
  return slider;
}

cb::TChBuilderUIColorPicker& ChbColorPicker(SceneObject& board) {
  SceneObject& obj = ChbRect(board, "ColorPicker", {0.0F, 0.0F}, kBoardSize);
  auto& picker = obj.AddComponent<cb::TChBuilderUIColorPicker>();
  SceneObject& grid = ChbRect(obj, "Grid", {0.0F, 0.0F}, kBoardSize);
  SceneObject& item = platform::Instantiate(ChbColorItemTemplate(), &obj);
  item.SetActive(false);
  picker.templateItem = item.GetComponent<cb::TChBuilderUIColorPickerItem>();
  picker.parentItem = &grid;
  picker.cellSize = {106.0F, 110.0F};
  picker.columns = 6;
  picker.firstCell = {-265.0F, 190.0F};
  picker.slider = &ChbSlider(obj);
  obj.SetActive(false);
  return picker;
}

}  // namespace

void BuildCharBuilder(platform::Scene& scene, const CharBuilderOptions& options) {
  platform::Camera& camera = ChbCamera(scene);
  {
    SceneObject& bg = scene.CreateObject("Background");
    auto& sr = bg.AddComponent<platform::SpriteRenderer>();
    sr.sprite = ui::LoadSprite("charbuilder/background", kPiece);
    sr.sortingOrder = kSortBackdrop;
    bg.AddComponent<BackgroundCover>().camera = &camera;
  }
  cb::TChCharacter& character = ChbCharacter(scene);

  SceneObject& controllerObj = scene.CreateObject("BuilderController");
  auto& controller = controllerObj.AddComponent<cb::TChBuilderController>();

  platform::Canvas& canvas = ui::AddCanvas(scene, camera);
  SceneObject& ui = canvas.Owner();

  SceneObject& board = ChbRect(ui, "Board", kBoardAt, kBoardSize);
  ChbImage(board, "Frame", "select/board", {0.0F, 0.0F}, kBoardSize, true, true);
  cb::TChBuilderUIPartPicker& partPicker = ChbPartPicker(board);
  cb::TChBuilderUIColorPicker& colorPicker = ChbColorPicker(board);

  SceneObject& row = ChbRect(ui, "PartButtons", kRowAt, {kPartButton, kPartButton}, ui::kBottomCentre);
  auto& buttons = row.AddComponent<cb::TChBuilderUIPartBtnContainer>();
  buttons.templateItem = ChbPartButtonTemplate();
  buttons.spacing = kPartSpacing;

  SceneObject& top = ui::AddChild(ui, "Top");
  ui::StretchRect(top);
  auto* c = &controller;
  const ui::RoundButton back = ui::AddRoundButton(top, {.name = "BtnBack", .colour = "orange",
                                                        .icon = "select/icon_arrow", .position = FromTop(330.0F, 90.0F),
                                                        .scale = 0.8F, .anchor = ui::kTopCentre,
                                                        .onTap = [c] { c->ToPrevScene(); }});
  back.icon.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});  // the arrow points back

  SceneObject& sfxObj = scene.CreateObject("SceneSfx");
  auto& sfx = sfxObj.AddComponent<tolu::ToluSceneSfxManager>();
  sfx.audioSource = &sfxObj.AddComponent<platform::AudioSource>();

  controller.renderCamera = &camera;
  controller.rootObjects = {&ui};
  controller.btnContainer = &buttons;
  controller.character = &character;
  controller.colorPicker = &colorPicker;
  controller.partPicker = &partPicker;
  controller.prevSceneId = options.prevScene;
  controller.sfxTap = "tap";

  auto& starter = scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
  starter.m_sceneControllerObjs = {&sfxObj, &controllerObj};
}

}  // namespace content
