#include "content/kitchen/PlaceMusic.h"

#include <cstddef>

#include "core/NEngine.h"
#include "kitchen/game/TKMSystem.h"

namespace content {

std::string KitchenMusic() {
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  auto* sys = engine != nullptr ? engine->GetSystem<tolu::kitchen::mirel::TKMSystem>(false) : nullptr;
  if (sys == nullptr || sys->CurModeIdx < 0 || static_cast<std::size_t>(sys->CurModeIdx) >= sys->BundleModes().size())
    return kMenuMusic;
  return "kitchen_" + sys->CurMode().Origin().id;
}

}  // namespace content
