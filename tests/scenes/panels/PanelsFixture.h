#pragma once
// The panels' world: the built assets, a 1920x1080 screen, a fresh data folder and a silent audio
// device per test, and an engine started with the game's systems: the game system, the global
// audio, the scene loader and the locale, and with the coin shop a real ad system over the desktop
// house ad service and a recording global sound player in place of the audio. The scene "Menu" has a
// camera (100 pixels a unit at 1080), a canvas, a recording sound player, the notification box and
// whatever the test builds. Frames are 1/64 s, so the ends of the tweens land on known frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/AdSystemTemplate.h"
#include "ads/NAdsSettings.h"
#include "ads/TBQAdSystem.h"
#include "audio/IGlobalAudioManager.h"
#include "audio/ISceneAudioController.h"
#include "audio/TDZAudioManager.h"
#include "content/kitchen/KitchenHud.h"
#include "content/ui/Notification.h"
#include "content/ui/Screen.h"
#include "core/NEngine.h"
#include "content/panels/ParentalGateView.h"
#include "support/ParentalGateSupport.h"
#include "core/SceneStarter.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/game/ToluCookNotif.h"
#include "kitchen/rules/KitchenFixtures.h"
#include "platform/base/Services.h"
#include "platform/ads/HouseAdService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/device/Screen.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/NLocaleSystem.h"
#include "shell/ToluSceneLoader.h"
#include "support/RecordingSfx.h"

namespace lktest {



inline int CountOf(const std::vector<std::string>& played, const std::string& name) {
  int n = 0;
  for (const std::string& p : played) n += p == name ? 1 : 0;
  return n;
}

class PanelsTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0F / 64.0F;

  // The test's own services (resources, sound device, screen, data folder), dropped after everything below.
  platform::Services services;

  void SetUp() override {
    platform::RegisterImageLoaders();
    platform::RegisterAudioLoaders();
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    auto silent = std::make_unique<platform::SilentAudioDevice>();
    device = silent.get();
    platform::AudioDevice::Install(std::move(silent));
    platform::Screen::Set(1920, 1080, 96);
    platform::DataFolder::SetOverride(data.Path());
    adSettings.rewarded.delayLoad = 0.0F;
    houseSettings.consentRequired = false;
    houseSettings.closeDelay = 2.0F;
    houseSettings.rewardedDuration = 6.0F;
  }
  void TearDown() override {
    pointers.reset();
    manager.reset();
    service.reset();
    prefs.reset();
  }

  // Starts the engine and loads "Menu". With withShop the systems are the coin shop's (shopTemplate
  // with the ad system and a recording global sound player); otherwise the settings' (the global
  // audio playing "menu").
  void Start(bool withShop = false) {
    auto config = std::make_shared<tolu::kitchen::TKGameConfig>();
    config->gameModel.modes = {tolu::kitchen::testing::Cuisine("american")};
    std::vector<platform::TemplatePtr> systems = {tolu::kitchen::mirel::TKMSystem::Template(config)};
    if (withShop) {
      prefs = std::make_unique<platform::PreferenceStore>(data / "prefs.json");
      service = platform::HouseAdService::Create(houseSettings, prefs.get());
      systems.push_back(platform::Template::Create(
          "GlobalSfx", [](platform::SceneObject& o) { o.AddComponent<RecordingGlobalSfx>(); }));
      systems.push_back(nuvo::AdSystemTemplate::Create(adSettings, service));
    } else {
      systems.push_back(tolu::TDZAudioManager::Template("menu"));
    }
    systems.push_back(tolu::ToluSceneLoader::Template());
    systems.push_back(content::ParentalGateTemplate());
    systems.push_back(platform::Template::Create(
        "Locale", [](platform::SceneObject& o) { o.AddComponent<nuvo::NLocaleSystem>(); }));
    if (withShop) systems.push_back(shopTemplate);

    manager = std::make_unique<platform::SceneManager>();
    manager->Register("Boot", 0, [systems](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = systems;
    });
    manager->Register("Menu", 1, [this](platform::Scene& scene) { BuildMenu(scene); });
    manager->LoadSceneNow("Boot");
    engine = nuvo::NEngine::Instance();
    ASSERT_NE(engine, nullptr);
    sys = engine->GetSystem<tolu::kitchen::mirel::TKMSystem>();
    loader = engine->GetSystem<tolu::ToluSceneLoader>();
    ads = engine->GetSystem<nuvo::TBQAdSystem>();
    globalSfx = engine->GetSystem<RecordingGlobalSfx>();
    audio = engine->GetSystem<tolu::TDZAudioManager>();
    manager->LoadSceneNow("Menu");
    pointers = std::make_unique<platform::PointerEventSystem>(*manager);
    Step();  // the starter initialises the controllers
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      device->Update(kDt);
      manager->Update(kDt);
      manager->EndFrame();
    }
  }
  // Frames until done() holds or limit frames have passed; the frames stepped.
  int StepUntil(const std::function<bool()>& done, int limit = 64 * 30) {
    int frames = 0;
    while (!done() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  // A finger's press and release at the screen point under a world position.
  void Press(platform::Vec3 world) {
    const platform::Vec3 at = platform::Camera::Main()->WorldToScreenPoint(world);
    pointers->Dispatch({platform::PointerPhase::Down, platform::kMouseLeft, {at.x, at.y}});
  }
  void Release(platform::Vec3 world) {
    const platform::Vec3 at = platform::Camera::Main()->WorldToScreenPoint(world);
    pointers->Dispatch({platform::PointerPhase::Up, platform::kMouseLeft, {at.x, at.y}});
  }
  void TapAt(const platform::SceneObject& obj) {
    Press(obj.GetTransform().Position());
    Release(obj.GetTransform().Position());
  }

  std::string ReadSaved(const std::string& name) const {
    std::ifstream in(data / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  TempFolder data;
  nuvo::NAdsSettings adSettings;
  platform::HouseAdSettings houseSettings;
  // The coin shop's system template (set before Start(true)).
  platform::TemplatePtr shopTemplate;
  // Adds the test's pieces under the menu's canvas when "Menu" loads, before its starter runs.
  std::function<void(platform::SceneObject& canvas)> buildMenu;
  int menuLoads = 0;
  // The loader's overlay alpha when "Menu" last began to load.
  float overlayAlphaAtLoad = -1.0F;

  std::unique_ptr<platform::SceneManager> manager;
  std::unique_ptr<platform::PointerEventSystem> pointers;
  std::unique_ptr<platform::PreferenceStore> prefs;
  std::shared_ptr<platform::HouseAdService> service;
  platform::SilentAudioDevice* device = nullptr;
  nuvo::NEngine* engine = nullptr;
  tolu::kitchen::mirel::TKMSystem* sys = nullptr;
  tolu::ToluSceneLoader* loader = nullptr;
  nuvo::TBQAdSystem* ads = nullptr;
  RecordingGlobalSfx* globalSfx = nullptr;
  tolu::TDZAudioManager* audio = nullptr;
  RecordingSfx* sfx = nullptr;
  tolu::ToluCookNotif* notif = nullptr;
  nuvo::SceneStarter* starter = nullptr;
  platform::Camera* camera = nullptr;
  platform::SceneObject* canvas = nullptr;

 private:
  void BuildMenu(platform::Scene& scene) {
    ++menuLoads;
    overlayAlphaAtLoad = loader != nullptr && loader->canvasGroup != nullptr ? loader->canvasGroup->alpha : -1.0F;
    platform::SceneObject& cam = scene.CreateObject("Camera");
    cam.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    camera = &cam.AddComponent<platform::Camera>();
    camera->orthographicSize = 5.4F;
    canvas = &content::ui::AddCanvas(scene, *camera).Owner();
    platform::SceneObject& sfxObject = scene.CreateObject("Sfx");
    sfx = &sfxObject.AddComponent<RecordingSfx>();
    notif = &content::ui::AddNotification(*canvas);
    platform::SceneObject& starterObject = scene.CreateObject("SceneStarter");
    starter = &starterObject.AddComponent<nuvo::SceneStarter>();
    starter->m_sceneControllerObjs = {&sfxObject, &notif->Owner()};
    if (buildMenu) buildMenu(*canvas);
  }

};

}  // namespace lktest
