/*
 * Builds the splash scene in one pass: a camera, four sprites, an intro controller and a scene
 * starter. Sprites are placed in pixels of the 1920x1080 reference and converted to world units by
 * At. The controller gets pointers to three of the sprites and to an audio source on its own
 * object, so those must live as long as it does. An asset that does not load is logged and
 * building goes on.
 */
#include "content/SplashScene.h"

#include <string>

#include "core/SceneStarter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "shell/ToluIntroController.h"

namespace content {
namespace {

using platform::SceneObject;

// With this scale At(1490, 800) gives ((1490 - 960) / 100, (540 - 800) / 100) = (5.3, -2.6), right
// of and below the centre.
constexpr float kPixelsPerUnit = 100.0F;

// A point of the 1920x1080 reference (pixels from the top-left, y down) in world units.
platform::Vec3 At(float x, float y) { return {(x - 960.0F) / kPixelsPerUnit, (540.0F - y) / kPixelsPerUnit, 0.0F}; }

platform::SpriteRenderer& AddSprite(platform::Scene& scene, const char* name, const char* path, platform::Vec3 at,
                                    int order) {
  SceneObject& obj = scene.CreateObject(name);
  obj.GetTransform().SetPosition(at);
  auto& sr = obj.AddComponent<platform::SpriteRenderer>();
  sr.sprite = platform::Resources::Load<platform::Sprite>(path);
  // Only logs: the renderer is still returned, with an empty sprite, so callers can take its
  // address without a check.
  if (!sr.sprite) platform::Log::Error(std::string("splash: missing sprite ") + path);
  sr.sortingOrder = order;
  return sr;
}

}  // namespace

void BuildSplash(platform::Scene& scene) {
  SceneObject& cameraObj = scene.CreateObject("Main Camera");
  cameraObj.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
  auto& camera = cameraObj.AddComponent<platform::Camera>();
  camera.orthographicSize = 5.4F;  // the 1080-pixel height; the 2520-wide glow covers 21:9
  camera.backgroundColor = {0.99F, 0.91F, 0.82F, 1.0F};

  // The centre of the reference maps to the world origin; order -10 keeps it behind the logo,
  // title and mascot at 0, 1 and 2.
  AddSprite(scene, "Background", "splash/background", At(960.0F, 540.0F), -10);
  auto& intro = scene.CreateObject("Intro").AddComponent<tolu::ToluIntroController>();
  intro.srLogo = &AddSprite(scene, "Logo", "splash/logo", At(960.0F, 330.0F), 0);
  intro.srTolu = &AddSprite(scene, "Title", "menu/title", At(960.0F, 700.0F), 1);
  intro.srGames = &AddSprite(scene, "Mascot", "loading/frame_1", At(1490.0F, 800.0F), 2);
  intro.nextSceneIdx = 1;
  intro.audioSource = &intro.Owner().AddComponent<platform::AudioSource>();
  intro.audioSource->clip = platform::Resources::Load<platform::AudioClip>("audio/sfx/jingle");
  if (!intro.audioSource->clip) platform::Log::Error("splash: missing sound audio/sfx/jingle");

  scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
}

}  // namespace content
