/*
 * Builds the audio object tree and passes the engine's calls down to the managers in it.
 * InitSystem gathers the managers into one list, which scene loads and frame steps then walk in
 * the same order. Until it has run the other two have nobody to call, and a manager added to the
 * tree later is not picked up.
 */
#include "audio/NAudioSystem.h"

#include <utility>

#include "audio/NBgmManager.h"
#include "audio/NSfxManager.h"
#include "audio/NSound.h"
#include "core/NEngine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

platform::TemplatePtr NAudioSystem::Template(std::vector<BgmsData> playlists) {
  return platform::Template::Create("NAudioSystem", [playlists = std::move(playlists)](platform::SceneObject& root) {
    root.AddComponent<NAudioSystem>();
    platform::Scene& scene = root.GetScene();
    auto& bgm = scene.CreateObject("Bgm", &root).AddComponent<NBgmManager>();
    bgm.templateSound = NSound::Template();
    // Copied, not moved: the captured list is const and has to serve each further object made from
    // the template.
    bgm.bgms = playlists;
    auto& sfx = scene.CreateObject("Sfx", &root).AddComponent<NSfxManager>();
    sfx.templateSound = NSound::Template();
  });
}

void NAudioSystem::InitSystem() {
  _audioManagers = Owner().GetComponentsInChildren<IAudioManager>(true);
  for (IAudioManager* manager : _audioManagers) manager->InitAudioManager();
}

void NAudioSystem::StartSystem(NEngine& gameEngine) {
  _changeScene = gameEngine.OnChangeScene.Add([this](const ChangeSceneEv& ev) {
    if (ev.Scene == nullptr) return;
    for (IAudioManager* manager : _audioManagers) manager->OnChangeScene(*ev.Scene);
  });
}

void NAudioSystem::UpdateSystem(float dt) {
  for (IAudioManager* manager : _audioManagers) manager->UpdateAudio(dt);
}

}  // namespace nuvo
