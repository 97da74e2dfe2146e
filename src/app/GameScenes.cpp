#include "app/GameScenes.h"

#include "content/SandboxScene.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace app {
namespace {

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

void BuildBoot(platform::Scene& scene) {
  AddEngine(scene);
  AddSceneStarter(scene);
}

void BuildEmpty(platform::Scene& scene) { AddSceneStarter(scene); }

const std::vector<SceneEntry>& Scenes() {
  static const std::vector<SceneEntry> scenes = {
      {"Boot", 0, BuildBoot},
      {"Empty", 1, BuildEmpty},
      {content::kSandboxScene, 2, content::BuildSandbox},
  };
  return scenes;
}

}  // namespace

std::vector<platform::TemplatePtr> SystemTemplates() { return {}; }

void RegisterScenes(platform::SceneManager& scenes) {
  for (const SceneEntry& e : Scenes()) scenes.Register(e.name, e.buildIndex, e.build);
}

}  // namespace app
