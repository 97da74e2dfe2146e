#include "app/GameContext.h"

#include <memory>
#include <utility>

#include "ads/AdSystemTemplate.h"
#include "ads/NAdsSettings.h"
#include "audio/NAudioSystem.h"
#include "audio/TDZAudioManager.h"
#include "content/SandboxScene.h"
#include "content/SplashScene.h"
#include "content/charbuilder/CharBuilderScene.h"
#include "content/charlist/CharListScene.h"
#include "content/kitchen/GameScene.h"
#include "content/menu/MenuScene.h"
#include "content/panels/CoinShop.h"
#include "content/panels/ParentalGateView.h"
#include "content/select/SelectScene.h"
#include "content/characters/CharacterRig.h"
#include "characters/TChBuilderDataSystem.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "input_ui/NAlertSystem.h"
#include "platform/scene/Scene.h"
#include "kitchen/game/GameConfigLoader.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/scene/SceneObject.h"
#include "shell/NLocaleSystem.h"
#include "shell/ToluLoading.h"
#include "shell/ToluSceneLoader.h"
#include "shell/ToluServerSettings.h"
#include "shell/ToluServerSystem.h"
#include "shell/ToluLogger.h"

namespace app {
namespace {

// A root object "SceneStarter" that initialises the listed controller objects.
nuvo::SceneStarter& AddSceneStarter(platform::Scene& scene, std::vector<platform::SceneObject*> controllers = {}) {
  auto& starter = scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
  starter.m_sceneControllerObjs = std::move(controllers);
  return starter;
}

}  // namespace

void GameContext::SetLaunch(GameLaunch launch) {
  _launch = std::move(launch);
  _gameOptions.autoplay = _launch.autoplay;
  _gameOptions.mistakes = _launch.mistakes;
  _gameOptions.rounds = _launch.rounds;
  _gameOptions.pauseAt = _launch.pauseAt;
  _gameOptions.toSelect = _launch.cuisine.empty();
  _gameOptions.injectPointer = _launch.injectPointer;
  _gameOptions.quit = _launch.quit;
  *_gameOptions.roundsPlayed = 0;
  _menuOptions.autoplay = _launch.autoplay;
  _menuOptions.injectPointer = _launch.injectPointer;
  _selectOptions.autoplay = _launch.autoplay;
  _selectOptions.shop = _launch.shop;
  _selectOptions.injectPointer = _launch.injectPointer;
}

bool GameContext::HasCuisine(const std::string& id) const {
  if (!_config) return false;
  for (const auto& mode : _config->Modes())
    if (mode.id == id) return true;
  return false;
}

std::string GameContext::KnownCuisines() const {
  std::string list;
  if (_config)
    for (const auto& mode : _config->Modes()) list += (list.empty() ? "" : ", ") + mode.id;
  return list;
}

bool GameContext::LoadGameData(std::vector<std::string>* errors) {
  tolu::kitchen::mirel::GameConfigLoad load = tolu::kitchen::mirel::LoadGameConfig("config/game", content::kAccessorySlots);
  if (errors != nullptr) *errors = std::move(load.errors);
  _config = std::move(load.config);
  return _config != nullptr;
}

std::vector<platform::TemplatePtr> GameContext::SystemTemplates() const {
  tolu::ToluServerSettings server = tolu::ToluServerSettings::Load();
  if (!_promoUrl.empty()) server.baseUrl = _promoUrl;
  // Systems find each other in StartSystem (the game system the ad system, the audio manager the
  // game system's switches), so their order is free; the locale comes before anything that shows
  // text. The framework's audio system has no playlists: the game's music is the audio manager's.
  return {
      platform::Template::Create("NLocaleSystem", [](platform::SceneObject& root) { root.AddComponent<nuvo::NLocaleSystem>(); }),
      tolu::kitchen::mirel::TKMSystem::Template(_config, _launch.cuisine),
      tolu::TDZAudioManager::Template(""),
      nuvo::NAudioSystem::Template(),
      nuvo::NAlertSystem::Template(),
      nuvo::AdSystemTemplate::Create(nuvo::NAdsSettings::Load()),
      tolu::ToluSceneLoader::Template(),
      tolu::ToluLoading::Template(),
      tolu::ToluServerSystem::Template(server),
      content::CoinShopTemplate(),
      content::ParentalGateTemplate(),
      tolu::charbuilding::TChBuilderDataSystem::Template(),
      platform::Template::Create("ToluLogger", [](platform::SceneObject& root) { root.AddComponent<tolu::ToluLogger>(); }),
  };
}

bool GameContext::Start(platform::SceneManager& scenes, std::string_view firstScene) {
  if (!scenes.HasScene(firstScene)) return false;
  {
    // The components wake when the scope closes, once the engine has its templates.
    const platform::SceneManager::BuildScope scope(scenes);
    _engine = &scenes.PersistentScene().CreateObject("Engine").AddComponent<nuvo::NEngine>();
    _engine->m_systemTemplates = SystemTemplates();
  }
  return scenes.LoadSceneNow(firstScene);
}

void GameContext::RegisterScenes(platform::SceneManager& scenes) {
  // The splash moves on to build index 1: the menu. The engine is the run's own (Start), so any
  // scene can be the first (--scene).
  scenes.Register(content::kSplashScene, 0, [](platform::Scene& scene) {
    content::BuildSplash(scene);
  });
  scenes.Register(content::kMenuScene, 1, [this](platform::Scene& scene) {
    content::BuildMenu(scene, _menuOptions);
  });
  scenes.Register(content::kSelectScene, 2, [this](platform::Scene& scene) {
    content::BuildSelect(scene, _selectOptions);
  });
  scenes.Register(content::kGameScene, 3, [this](platform::Scene& scene) {
    content::BuildGame(scene, _gameOptions);
  });
  scenes.Register(content::kSandboxScene, 4, content::BuildSandbox);
  scenes.Register("Empty", 5, [](platform::Scene& scene) { AddSceneStarter(scene); });
  // The character list and builder, opened by the select scene's "make a friend" door.
  scenes.Register(content::kCharListScene, 6, [](platform::Scene& scene) {
    content::BuildCharList(scene);
  });
  scenes.Register(content::kCharBuilderScene, 7, [](platform::Scene& scene) {
    content::BuildCharBuilder(scene);
  });
}

}  // namespace app
