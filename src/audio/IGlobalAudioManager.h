#pragma once
// The game's global sound player, a system: the music of each place, and one-shot effects by clip name for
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
  // Makes the track `name` the music of the place the player is in: the music crossfades to it (or,
  // with music off, it is the track that plays once music is switched on). The track already
  // playing is kept as it is; a name with no track keeps what plays.
  virtual void PlayBgm(const std::string& name) = 0;
};

}  // namespace tolu
