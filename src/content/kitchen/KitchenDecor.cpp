#include "content/kitchen/KitchenDecor.h"

#include <string>

#include "content/kitchen/KitchenAmbience.h"
#include "core/NEngine.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace content {

void KitchenDecor::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  nuvo::NEngine* engine = sceneStarter.Engine();
  auto* sys = engine != nullptr ? engine->GetSystem<tolu::kitchen::mirel::TKMSystem>(true) : nullptr;
  if (sys == nullptr || sys->BundleModes().empty()) return;
  const auto& mode = sys->CurMode();
  const std::string folder = "kitchen/" + mode.Origin().id + "/";
  auto load = [](platform::SpriteRenderer* target, const std::string& path) {
    if (target == nullptr) return;
    target->sprite = platform::Resources::Load<platform::Sprite>(path);
    if (!target->sprite) platform::Log::Error("no sprite {} for the kitchen", path);
  };
  load(srBackground, folder + "background");
  load(srCounter, folder + "counter");
  if (ambience != nullptr) ambience->Build(mode.Origin().id);
  if (levelFill != nullptr) {
    const auto& progress = mode.Progress();
    levelFill->SetFillAmount(progress.maxLvlProgress > 0 ? static_cast<float>(progress.curLvlProgress) /
                                                               static_cast<float>(progress.maxLvlProgress)
                                                         : 0.0F);
  }
  const std::size_t ingredients = mode.Origin().ingreds.size();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] != nullptr && i >= ingredients) buttons[i]->Owner().SetActive(false);
}

}  // namespace content
