#pragma once

#include <string>

#include "platform/scene/Scene.h"

namespace nuvo {

// What the engine reports on every scene load.
struct ChangeSceneEv {
  platform::Scene* Scene = nullptr;  // the scene that has just finished loading
  std::string PrevScene;             // the scene that was current before it; "" for the first scene

  std::string SceneName() const { return Scene != nullptr ? Scene->Name() : std::string(); }
  // True for the first scene of the run.
  bool IsInitial() const { return PrevScene.empty(); }
};

}  // namespace nuvo
