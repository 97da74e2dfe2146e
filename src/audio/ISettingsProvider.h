#pragma once
// The player's music and sound switches, as the audio code reads them: a global system (the game
// system) that holds both as observables. A switch's new value reaches subscribers at once; saving it
// is the settings panel's business.

#include "core/ISystem.h"
#include "core/NObservable.h"

namespace tolu {

class ISettingsProvider : public nuvo::ISystem {
 public:
  virtual nuvo::NObservable<bool>& IsBgmOn() = 0;
  virtual nuvo::NObservable<bool>& IsSfxOn() = 0;
};

}  // namespace tolu
