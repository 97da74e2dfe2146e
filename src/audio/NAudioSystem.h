#pragma once
// The framework's audio system: a global system that groups audio managers under one object and
// forwards the engine's calls to them: initialisation, every scene load and the per-frame step. In
// this game only the press-and-hold widget plays through it; the game's own music and named effects
// go through TDZAudioManager and the scene's ISceneAudioController.

#include <vector>

#include "audio/BgmData.h"
#include "audio/IAudioManager.h"
#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {

class NAudioSystem : public platform::Component, public ISystem {
 public:
  // The template "NAudioSystem" for the engine's list: the system with a child "Bgm" (an NBgmManager
  // with these playlists) and a child "Sfx" (an NSfxManager of 16 channels), both on NSound channels
  // and the default folders.
  static platform::TemplatePtr Template(std::vector<BgmsData> playlists = {});

  // Collects every IAudioManager on this object and below (inactive ones too: self first, then the
  // children depth first) and initialises each in that order.
  void InitSystem() override;
  // Forwards every scene load of the engine to the managers, in order.
  void StartSystem(NEngine& gameEngine) override;
  // Steps every manager, in order; dt in seconds.
  void UpdateSystem(float dt) override;

  // The first manager that is a T; nullptr when none.
  template <class T>
  T* GetManager() const {
    for (IAudioManager* m : _audioManagers)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }
  const std::vector<IAudioManager*>& Managers() const { return _audioManagers; }

 private:
  std::vector<IAudioManager*> _audioManagers;
  platform::ScopedConnection _changeScene;
};

}  // namespace nuvo
