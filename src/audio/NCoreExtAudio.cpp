/*
 * Finds the audio system through the engine and then asks it for a manager by type, passing a
 * missing system on as nullptr so that callers need just one check.
 */
#include "audio/NCoreExtAudio.h"

#include "audio/NAudioSystem.h"
#include "audio/NBgmManager.h"
#include "audio/NSfxManager.h"
#include "core/NEngine.h"

namespace nuvo::NCoreExt {

NAudioSystem* GetAudioSystem(const NEngine& engine) { return engine.GetSystem<NAudioSystem>(true); }

NSfxManager* GetSfxManager(const NEngine& engine) {
  NAudioSystem* system = GetAudioSystem(engine);
  return system != nullptr ? system->GetManager<NSfxManager>() : nullptr;
}

NBgmManager* GetBgmManager(const NEngine& engine) {
  NAudioSystem* system = GetAudioSystem(engine);
  return system != nullptr ? system->GetManager<NBgmManager>() : nullptr;
}

}  // namespace nuvo::NCoreExt
