#pragma once
// The scene's sound-effect player, a scene controller: scene objects take it from their scene
// starter (GetController<ISceneAudioController>()) and play effects by clip name.

#include <string>

#include "core/ISceneStarter.h"

namespace tolu {

class ISceneAudioController : public nuvo::ISceneController {
 public:
  // Plays the clip named name once, overlapping what sounds; false when nothing was played (sound
  // effects off, empty name or no such clip).
  virtual bool Play(const std::string& name) = 0;
  // Stops the scene's effects.
  virtual void Stop() = 0;
};

}  // namespace tolu
