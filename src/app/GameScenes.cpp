#include "app/GameScenes.h"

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

GameLaunch& Launch() {
  static GameLaunch launch;
  return launch;
}

content::GameSceneOptions& GameOptions() {
  static content::GameSceneOptions options;
  return options;
}

content::MenuSceneOptions& MenuOptions() {
  static content::MenuSceneOptions options;
  return options;
}

content::SelectSceneOptions& SelectOptions() {
  static content::SelectSceneOptions options;
  return options;
}

// The checked configuration, once LoadGameData succeeded.
std::shared_ptr<const tolu::kitchen::TKGameConfig>& GameConfig() {
  static std::shared_ptr<const tolu::kitchen::TKGameConfig> config;
  return config;
}

struct SceneEntry {
  const char* name;
  int buildIndex;
  platform::SceneBuilder build;
};

// A root object "Engine" carrying the engine and its systems.
nuvo::NEngine& AddEngine(platform::Scene& scene) {
  auto& engine = scene.CreateObject("Engine").AddComponent<nuvo::NEngine>();
  engine.m_systemTemplates = SystemTemplates();
  return engine;
}

// A root object "SceneStarter" that initialises the listed controller objects.
nuvo::SceneStarter& AddSceneStarter(platform::Scene& scene, std::vector<platform::SceneObject*> controllers = {}) {
  auto& starter = scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
  starter.m_sceneControllerObjs = std::move(controllers);
  return starter;
}

// The first scene: the splash, carrying the engine.
void BuildSplashScene(platform::Scene& scene) {
  AddEngine(scene);
  content::BuildSplash(scene);
}

void BuildBoot(platform::Scene& scene) {
  AddEngine(scene);
  AddSceneStarter(scene);
}

void BuildEmpty(platform::Scene& scene) { AddSceneStarter(scene); }

// The menu, the select scene and the kitchen carry the engine too, so a run can start in any of them
// (--scene Menu); loaded later, their copies of the engine remove themselves.
void BuildMenuScene(platform::Scene& scene) {
  AddEngine(scene);
  content::BuildMenu(scene, MenuOptions());
}

void BuildSelectScene(platform::Scene& scene) {
  AddEngine(scene);
  content::BuildSelect(scene, SelectOptions());
}

// The character list and builder (opened by the select scene's "make a friend" door; --scene CharList)
// carry the engine too.
void BuildCharListScene(platform::Scene& scene) {
  AddEngine(scene);
  content::BuildCharList(scene);
}

void BuildCharBuilderScene(platform::Scene& scene) {
  AddEngine(scene);
  content::BuildCharBuilder(scene);
}

// The kitchen carries the engine too, so a run can start in it (--scene Game); loaded later, its
// copy of the engine removes itself.
void BuildKitchen(platform::Scene& scene) {
  AddEngine(scene);
  content::BuildGame(scene, GameOptions());
}

const std::vector<SceneEntry>& Scenes() {
  static const std::vector<SceneEntry> scenes = {
      // The splash moves on to build index 1: the menu.
      {content::kSplashScene, 0, BuildSplashScene},
      {content::kMenuScene, 1, BuildMenuScene},
      {content::kSelectScene, 2, BuildSelectScene},
      {content::kGameScene, 3, BuildKitchen},
      {content::kSandboxScene, 4, content::BuildSandbox},
      {"Boot", 5, BuildBoot},
      {"Empty", 6, BuildEmpty},
      {content::kCharListScene, 7, BuildCharListScene},
      {content::kCharBuilderScene, 8, BuildCharBuilderScene},
  };
  return scenes;
}

}  // namespace

void SetGameLaunch(GameLaunch launch) {
  Launch() = std::move(launch);
  content::GameSceneOptions& options = GameOptions();
  options.autoplay = Launch().autoplay;
  options.mistakes = Launch().mistakes;
  options.rounds = Launch().rounds;
  options.toSelect = Launch().cuisine.empty();
  options.injectPointer = Launch().injectPointer;
  options.quit = Launch().quit;
  *options.roundsPlayed = 0;
  content::MenuSceneOptions& menu = MenuOptions();
  menu.autoplay = Launch().autoplay;
  menu.injectPointer = Launch().injectPointer;
  content::SelectSceneOptions& select = SelectOptions();
  select.autoplay = Launch().autoplay;
  select.shop = Launch().shop;
  select.injectPointer = Launch().injectPointer;
}

bool HasCuisine(const std::string& id) {
  if (!GameConfig()) return false;
  for (const auto& mode : GameConfig()->Modes())
    if (mode.id == id) return true;
  return false;
}

std::string KnownCuisines() {
  std::string list;
  if (GameConfig())
    for (const auto& mode : GameConfig()->Modes()) list += (list.empty() ? "" : ", ") + mode.id;
  return list;
}

bool LoadGameData(std::vector<std::string>* errors) {
  tolu::kitchen::mirel::GameConfigLoad load = tolu::kitchen::mirel::LoadGameConfig("config/game", content::kAccessorySlots);
  if (errors != nullptr) *errors = std::move(load.errors);
  GameConfig() = std::move(load.config);
  return GameConfig() != nullptr;
}

std::vector<platform::TemplatePtr> SystemTemplates() {
  // Systems find each other in StartSystem (the game system the ad system, the audio manager the
  // game system's switches), so their order is free; the locale comes before anything that shows
  // text. The framework's audio system has no playlists: the game's music is the audio manager's.
  return {
      platform::Template::Create("NLocaleSystem", [](platform::SceneObject& root) { root.AddComponent<nuvo::NLocaleSystem>(); }),
      tolu::kitchen::mirel::TKMSystem::Template(GameConfig(), Launch().cuisine),
      tolu::TDZAudioManager::Template(""),
      nuvo::NAudioSystem::Template(),
      nuvo::NAlertSystem::Template(),
      nuvo::AdSystemTemplate::Create(nuvo::NAdsSettings::Load()),
      tolu::ToluSceneLoader::Template(),
      tolu::ToluLoading::Template(),
      tolu::ToluServerSystem::Template(tolu::ToluServerSettings::Load()),
      content::CoinShopTemplate(),
      content::ParentalGateTemplate(),
      tolu::charbuilding::TChBuilderDataSystem::Template(),
      platform::Template::Create("ToluLogger", [](platform::SceneObject& root) { root.AddComponent<tolu::ToluLogger>(); }),
  };
}

void RegisterScenes(platform::SceneManager& scenes) {
  for (const SceneEntry& e : Scenes()) scenes.Register(e.name, e.buildIndex, e.build);
}

}  // namespace app
