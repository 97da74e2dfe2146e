#include "content/SandboxScene.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/BackgroundCover.h"
#include "content/SandboxController.h"
#include "content/ui/Screen.h"
#include "content/ui/Sprites.h"
#include "content/ui/Widgets.h"
#include "core/SceneStarter.h"
#include "input_ui/NDraggable.h"
#include "input_ui/NTappableUI.h"
#include "platform/base/Log.h"
#include "platform/input/PointerArea.h"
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

namespace content {
namespace {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::SpritePtr;
using platform::Vec2;
using platform::Vec3;



platform::Camera& AddCamera(platform::Scene& scene) {
  SceneObject& obj = scene.CreateObject("Main Camera");
  obj.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
  auto& camera = obj.AddComponent<platform::Camera>();
  camera.orthographicSize = ui::kHalfHeight;  // the 1080-pixel wall whole from top to bottom
  camera.backgroundColor = Color{1.0F, 0.902F, 0.753F, 1.0F};  // the wall's cream, behind everything
  return camera;
}

// Tomato, cheese and the bun on top, each drawn over the one below by sorting order; the cheese is
// tinted to a mature cheddar and the bun sits at a tilt and can be carried away.
nuvo::NDraggable& AddBurger(platform::Scene& scene) {
  SceneObject& burger = scene.CreateObject("Burger");
  burger.GetTransform().SetLocalPosition({-5.0F, -3.6F, 0.0F});
  ui::AddSprite(burger, {.name = "Tomato", .sprite = "sandbox/tomato_slice", .position = {0.0F, -0.55F, 0.0F},
                         .order = 1});
  auto& cheese = ui::AddSprite(burger, {.name = "Cheese", .sprite = "sandbox/cheese_slice",
                                        .position = {0.0F, -0.05F, 0.0F}, .order = 2});
  cheese.color = Color{1.0F, 0.78F, 0.52F, 1.0F};
  auto& bun = ui::AddSprite(burger, {.name = "BunTop", .sprite = "sandbox/bun_top", .position = {0.08F, 0.6F, 0.0F},
                                     .order = 10});
  bun.Owner().GetTransform().SetLocalRotation(-8.0F);
  // The bun's own outline, a little larger for a small finger, instead of its whole square picture.
  auto& grip = bun.Owner().AddComponent<platform::PointerArea>();
  grip.size = {2.5F, 1.6F};
  grip.offset = {0.0F, 0.03F};
  return bun.Owner().AddComponent<nuvo::NDraggable>();
}

// Warm sparks in two colours, each colour a system of its own (the burst fires them all): golden ones
// on the burst object, pink ones on its child.
platform::ParticleSystem& AddSparks(platform::Scene& scene, std::string name, SceneObject* parent, Color start,
                                    Color end) {
  SceneObject& obj = scene.CreateObject(std::move(name), parent);
  auto& ps = obj.AddComponent<platform::ParticleSystem>();
  ps.sprite = ui::LoadSprite("sandbox/particle", "Sandbox");
  ps.simulationSpace = platform::SimulationSpace::World;
  ps.maxParticles = 120;
  ps.startLifetime = {1.0F, 1.4F};
  ps.startSpeed = {3.0F, 6.0F};
  ps.direction = 90.0F;
  ps.coneAngle = 360.0F;
  ps.gravity = 3.0F;
  // Sparks that shrink away rather than fade, so they stay bright on the pale tiles to the end.
  ps.startSize = {0.45F, 0.8F};
  ps.endSizeScale = 0.1F;
  ps.startColor = start;
  ps.endColor = end;
  ps.sortingOrder = 50;
  return ps;
}

platform::ParticleSystem& AddBurst(platform::Scene& scene) {
  auto& gold = AddSparks(scene, "Burst", nullptr, {1.0F, 0.8F, 0.15F, 1.0F}, {1.0F, 0.55F, 0.1F, 0.9F});
  AddSparks(scene, "Pink", &gold.Owner(), {1.0F, 0.45F, 0.6F, 1.0F}, {0.95F, 0.3F, 0.45F, 0.9F});
  return gold;
}

nuvo::AnimData StarWave() {
  nuvo::AnimData wave;
  wave.id = "wave";
  for (const char* frame : {"sandbox/star_1", "sandbox/star_2", "sandbox/star_3", "sandbox/star_4"})
    wave.sprites.push_back(ui::LoadSprite(frame, "Sandbox"));
  wave.duration = nuvo::RangeData(0.14F);
  wave.delay = nuvo::RangeData(0.4F, 0.8F);
  wave.loop = -1;
  wave.pingPong = true;
  return wave;
}

}  // namespace

void BuildSandbox(platform::Scene& scene) {
  SceneObject& starterObj = scene.CreateObject("SceneStarter");
  auto& starter = starterObj.AddComponent<nuvo::SceneStarter>();
  platform::Camera& camera = AddCamera(scene);

  auto& wall = ui::AddSprite(scene, {.name = "Background", .sprite = "sandbox/background", .order = -100});
  wall.Owner().AddComponent<BackgroundCover>().camera = &camera;

  // The star stands on the wall's rail under the hanging utensils, so it is placed on the art by its
  // feet (its frames' pivot), which stay on the rail however the wall is scaled to cover the screen.
  auto& star = ui::AddSprite(wall.Owner(), {.name = "Star", .sprite = "sandbox/star_1", .position = {0.2F, -1.0F, 0.0F},
                                            .order = 5});
  nuvo::NDraggable& bun = AddBurger(scene);
  platform::ParticleSystem& burst = AddBurst(scene);

  SceneObject& canvasObj = scene.CreateObject("Canvas");
  auto& canvas = canvasObj.AddComponent<platform::Canvas>();
  canvas.renderCamera = &camera;
  canvas.referenceResolution = {1920.0F, 1080.0F};
  canvas.matchWidthOrHeight = 1.0F;  // the height sets the scale: wider screens show more wall
  // The canvas rectangle must exist before the elements are placed in it, or they would be placed as
  // UI roots and keep the wrong anchored positions once the canvas is laid out.
  canvas.GetRectTransform().SetSizeDelta(canvas.referenceResolution);

  // The title hangs from the top edge, centred over the utensil rail, clear of the window and the jars
  // also when the widest screens show the wall larger.
  SceneObject& title = ui::AddLabel(canvasObj, {.name = "Title", .text = "Little Kitchen", .fontSize = 96.0F,
                                                .size = {800.0F, 120.0F}}).Owner();
  RectTransform& titleRt = RectTransform::Of(title);
  titleRt.SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
  titleRt.SetAnchoredPosition({20.0F, -84.0F});

  Image& card = ui::AddImage(canvasObj, {.name = "HintCard", .sprite = "sandbox/panel", .position = {-130.0F, -355.0F}});
  card.SetColor("_Color", Color{1.0F, 0.96F, 0.78F, 1.0F});
  card.SetColor("_Color2", Color{1.0F, 0.7F, 0.45F, 1.0F});
  // Wrapped to the card's width: two lines.
  ui::AddLabel(card.Owner(), {.name = "Hint", .text = "Drag the bun! Tap the button!", .fontSize = 46.0F,
                              .position = {0.0F, 2.0F}, .size = {290.0F, 190.0F}});

  SceneObject& ring = scene.CreateObject("Ring", &canvasObj);
  ui::PlaceRect(ring, ui::kCentre, {200.0F, -355.0F}, {192.0F, 192.0F});
  ui::AddImage(ring, {.name = "Track", .sprite = "sandbox/ring"}).color = Color{0.72F, 0.6F, 0.52F, 0.55F};
  Image& arc = ui::AddImage(ring, {.name = "Fill", .sprite = "sandbox/ring"});
  arc.color = Color{0.46F, 0.83F, 0.35F, 1.0F};
  arc.type = platform::ImageType::Filled;
  arc.fillMethod = platform::FillMethod::Radial360;
  arc.fillOrigin = 2;  // from the top, clockwise like a clock hand
  arc.fillClockwise = true;
  arc.SetFillAmount(0.7F);
  ui::AddLabel(ring, {.name = "Percent", .text = "70%", .fontSize = 40.0F, .position = {0.0F, 0.0F},
                      .size = {104.0F, 60.0F}});

  Image& bar = ui::AddImage(canvasObj, {.name = "Bar", .sprite = "sandbox/bar_frame", .position = {420.0F, -10.0F}});
  Image& barFill = ui::AddImage(bar.Owner(), {.name = "Fill", .sprite = "sandbox/bar_fill"});
  barFill.color = Color{0.95F, 0.42F, 0.28F, 1.0F};
  barFill.type = platform::ImageType::Filled;
  barFill.fillMethod = platform::FillMethod::Horizontal;
  barFill.fillOrigin = 0;
  barFill.SetFillAmount(0.6F);

  Image& buttonImage = ui::AddImage(canvasObj, {.name = "PlayButton", .sprite = "sandbox/button_round",
                                                .position = {500.0F, -355.0F}, .takesPresses = true});
  auto& button = buttonImage.Owner().AddComponent<nuvo::NTappableUI>();
  // The face's centre: 8 units above the picture's centre when raised, 4 below when pressed.
  const Vec2 iconRaised{2.0F, 8.0F};
  const Vec2 iconPressed{2.0F, -4.0F};
  Image& icon = ui::AddImage(buttonImage.Owner(), {.name = "Icon", .sprite = "sandbox/icon_play", .position = iconRaised});

  SceneObject& controllerObj = scene.CreateObject("Sandbox");
  auto& controller = controllerObj.AddComponent<SandboxController>();
  controller.camera = &camera;
  controller.button = &button;
  controller.buttonImage = &buttonImage;
  controller.buttonSprite = buttonImage.sprite;
  controller.buttonPressedSprite = ui::LoadSprite("sandbox/button_round_pressed", "Sandbox");
  controller.icon = &icon.GetRectTransform();
  controller.iconPosition = iconRaised;
  controller.iconPressedPosition = iconPressed;
  controller.burst = &burst;
  controller.burstCount = 18;
  controller.star = &star;
  controller.starAnim = StarWave();
  controller.bun = &bun;
  starter.m_sceneControllerObjs = {&controllerObj};
}

}  // namespace content
