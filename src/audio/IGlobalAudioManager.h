#pragma once
// The game's global sound player, a system: the run's music, and one-shot effects by clip name for
// the few callers that live outside a scene (the coin shop, its alert, the coin collectible). Scene
// objects use their scene's ISceneAudioController instead.

#include <string>

#include "core/ISystem.h"

namespace tolu {

class IGlobalAudioManager : public nuvo::ISystem {
 public:
  // Plays the clip named name once, overlapping what sounds, unless sound effects are off or the name
  // is empty. The result carries no meaning (callers ignore it).
  virtual bool Play(const std::string& name) = 0;
};

}  // namespace tolu
