#include "audio/ToluPlaceMusic.h"

#include "audio/IGlobalAudioManager.h"
#include "core/NEngine.h"

namespace tolu {

void ToluPlaceMusic::Start() {
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  IGlobalAudioManager* audio = engine != nullptr ? engine->GetSystem<IGlobalAudioManager>(false) : nullptr;
  if (audio == nullptr) return;
  const std::string name = choose ? choose() : bgm;
  if (!name.empty()) audio->PlayBgm(name);
}

}  // namespace tolu
