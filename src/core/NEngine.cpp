#include "core/NEngine.h"

#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {
namespace {

// The run's first engine; later copies remove themselves.
struct LiveEngine {
  NEngine* engine = nullptr;
};
NEngine*& Live() { return platform::Services::Current().Get<LiveEngine>().engine; }

}  // namespace

NEngine* NEngine::Instance() { return Live(); }

void NEngine::Awake() {
  if (Live() != nullptr) {
    Owner().Destroy();  // a scene loaded later carried its own engine; the first one stays
    return;
  }
  Live() = this;
  InitSystems();
  for (ISystem* s : _systems) s->StartSystem(*this);
  OnStarted.Invoke();
  platform::SceneManager& manager = Owner().GetScene().Manager();
  _sceneLoaded = manager.OnSceneLoaded.Add([this](platform::Scene& scene) { OnSceneLoaded(scene); });
  manager.DontDestroyOnLoad(Owner());
}

void NEngine::InitSystems() {
  for (const platform::TemplatePtr& templ : m_systemTemplates) {
    if (!templ) continue;
    platform::SceneObject& obj = platform::Instantiate(templ, &Owner());
    obj.SetName(templ->name);
    ISystem* system = obj.GetComponent<ISystem>();
    if (system == nullptr) {
      platform::Log::Error("system template {} has no system component", templ->name);
      continue;
    }
    system->InitSystem();
    _systems.push_back(system);
  }
}

void NEngine::Update(float dt) {
  for (ISystem* s : _systems) s->UpdateSystem(dt);
}

void NEngine::OnSceneLoaded(platform::Scene& scene) {
  _prevSceneName = _curSceneName;
  // Going from A to B, handlers see A as both the previous and the current name.
  OnChangeScene.Invoke(ChangeSceneEv{&scene, _prevSceneName});
  _curSceneName = scene.Name();
}

void NEngine::OnDestroy() {
  if (Live() == this) Live() = nullptr;
}

}  // namespace nuvo
