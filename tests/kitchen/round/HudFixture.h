#pragma once
// The HUD tests' world: the built assets, a 1920x1080 screen, and a scene with a camera (100 pixels
// per world unit), the kitchen's UI canvas, a sound player that records what it plays and a scene
// starter; optionally an engine, started first, with the game system on a data folder of its own, a
// global sound player that records too, and the locale. A fake round answers the components'
// questions. Frames are 1/64 s, so tween ends land on known frames.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../rules/KitchenFixtures.h"
#include "audio/IGlobalAudioManager.h"
#include "audio/ISceneAudioController.h"
#include "content/kitchen/KitchenHud.h"
#include "content/ui/Notification.h"
#include "content/ui/Screen.h"
#include "core/NEngine.h"
#include "support/ParentalGateSupport.h"
#include "core/SceneStarter.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "platform/base/Services.h"
#include "platform/device/Screen.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "shell/NLocaleSystem.h"
#include "support/RecordingSfx.h"

namespace lktest {

using HudSfx = lktest::RecordingSfx;

using GlobalSfx = lktest::RecordingGlobalSfx;

// The round as the components see it: whether its progress may advance, and the scene's starter.
class FakeRound : public tolu::kitchen::mirel::IKitchenRound {
 public:
  bool canUpdate = true;
  nuvo::ISceneStarter* starter = nullptr;
  nuvo::NObservable<bool> paused{false};

  bool CanUpdateGameProgress() const override { return canUpdate; }
  nuvo::NObservable<bool>& IsPaused() override { return paused; }
  nuvo::ISceneStarter* SceneStarter() const override { return starter; }
  platform::Camera* RenderCamera() const override { return nullptr; }
  const tolu::kitchen::TKGameModeBundleModel& CurMode() const override { return _bundle; }
  const std::string& CurModeId() const override { return _origin.id; }
  int CurLevelIdx() const override { return 0; }
  std::shared_ptr<const tolu::charbuilding::TChBuilderConfig> CharacterConfig() const override { return nullptr; }
  void OnTapHudIngred(tolu::kitchen::mirel::TKMGameHudIngred&) override {}

 private:
  tolu::kitchen::TKGameModeModel _origin = tolu::kitchen::testing::Cuisine("american");
  tolu::kitchen::TKProgressGameModeModel _progress;
  tolu::kitchen::TKGameModeBundleModel _bundle{_origin, _progress};
};

class HudTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0F / 64.0F;

  // The test's own services (resources, screen, data folder), dropped after everything below.
  platform::Services services;

  void SetUp() override {
    platform::RegisterImageLoaders();
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::Screen::Set(1920, 1080, 96);
  }
  void TearDown() override {
    pointers.reset();
    manager.reset();
    if (!_folder.empty()) std::filesystem::remove_all(_folder);
  }

  // Starts an engine with the game system (on a fresh data folder), a recording global sound player,
  // the locale, the gate and extraSystems, then loads the HUD scene.
  void StartWithEngine(std::function<void(platform::SceneObject& canvas)> build = {}) {
    static int counter = 0;
    if (!_folder.empty()) std::filesystem::remove_all(_folder);  // a test that starts again leaves none behind
    _folder = std::filesystem::temp_directory_path() /
              ("lk-hud-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    platform::DataFolder::SetOverride(_folder);
    auto config = std::make_shared<tolu::kitchen::TKGameConfig>();
    config->gameModel.modes = {tolu::kitchen::testing::Cuisine("american")};
    manager = std::make_unique<platform::SceneManager>();
    manager->Register("Boot", 0, [config, extra = extraSystems](platform::Scene& scene) {
      auto& systems = scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates;
      systems = {
          tolu::kitchen::mirel::TKMSystem::Template(config),
          platform::Template::Create("GlobalSfx", [](platform::SceneObject& o) { o.AddComponent<GlobalSfx>(); }),
          platform::Template::Create("Locale", [](platform::SceneObject& o) { o.AddComponent<nuvo::NLocaleSystem>(); }),
          lktest::BareParentalGate(),
      };
      systems.insert(systems.end(), extra.begin(), extra.end());
    });
    manager->LoadSceneNow("Boot");
    engine = nuvo::NEngine::Instance();
    ASSERT_NE(engine, nullptr);
    sys = engine->GetSystem<tolu::kitchen::mirel::TKMSystem>();
    globalSfx = engine->GetSystem<GlobalSfx>();
    LoadHud(std::move(build));
  }

  // Loads the HUD scene; build adds the pieces under the canvas before the starter runs.
  void Start(std::function<void(platform::SceneObject& canvas)> build = {}) {
    manager = std::make_unique<platform::SceneManager>();
    LoadHud(std::move(build));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      manager->Update(kDt);
      manager->EndFrame();
    }
  }
  // Steps until done() or the frame limit; the frames stepped.
  int StepUntil(const std::function<bool()>& done, int limit = 640) {
    int frames = 0;
    while (!done() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  // A press and release at the screen point under a world position, as a finger gives them.
  void TapWorld(platform::Vec3 world) {
    const platform::Vec3 at = camera->WorldToScreenPoint(world);
    pointers->Dispatch({platform::PointerPhase::Down, platform::kMouseLeft, {at.x, at.y}});
    pointers->Dispatch({platform::PointerPhase::Up, platform::kMouseLeft, {at.x, at.y}});
  }
  void TapAt(const platform::SceneObject& obj) { TapWorld(obj.GetTransform().Position()); }

  std::unique_ptr<platform::SceneManager> manager;
  std::unique_ptr<platform::PointerEventSystem> pointers;
  // Further global systems StartWithEngine adds after its own.
  std::vector<platform::TemplatePtr> extraSystems;
  nuvo::NEngine* engine = nullptr;
  tolu::kitchen::mirel::TKMSystem* sys = nullptr;
  GlobalSfx* globalSfx = nullptr;
  HudSfx* sfx = nullptr;
  nuvo::SceneStarter* starter = nullptr;
  platform::Camera* camera = nullptr;
  platform::SceneObject* canvas = nullptr;
  FakeRound round;
  std::filesystem::path _folder;

 private:
  void LoadHud(std::function<void(platform::SceneObject& canvas)> build) {
    manager->Register("Hud", 1, [this, build](platform::Scene& scene) {
      platform::SceneObject& cam = scene.CreateObject("Camera");
      cam.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
      camera = &cam.AddComponent<platform::Camera>();
      camera->orthographicSize = 5.4F;
      canvas = &content::ui::AddCanvas(scene, *camera).Owner();
      platform::SceneObject& sfxObject = scene.CreateObject("Sfx");
      sfx = &sfxObject.AddComponent<HudSfx>();
      platform::SceneObject& starterObject = scene.CreateObject("SceneStarter");
      starter = &starterObject.AddComponent<nuvo::SceneStarter>();
      starter->m_sceneControllerObjs = {&sfxObject};
      if (build) build(*canvas);
    });
    manager->LoadSceneNow("Hud");
    pointers = std::make_unique<platform::PointerEventSystem>(*manager);
    manager->Update(0.0F);  // the starter initialises the controllers
    manager->EndFrame();
    round.starter = starter;
  }

};

}  // namespace lktest
