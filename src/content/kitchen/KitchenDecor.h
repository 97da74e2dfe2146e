#pragma once
// The parts of the kitchen that follow the cuisine being played, set when the scene's controllers
// start (the cuisine is the game system's, known only once the engine runs): the restaurant and its
// counter, its moving props (KitchenAmbience), the level bar's filling, and the ingredient buttons the
// cuisine has no ingredient for, which are hidden rather than shown empty.

#include <vector>

#include "core/ISceneStarter.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
class SpriteRenderer;
}  // namespace platform
namespace tolu::kitchen::mirel {
class TKMGameHudIngred;
}

namespace content {

class KitchenAmbience;

class KitchenDecor : public platform::Component, public nuvo::ISceneController {
 public:
  platform::SpriteRenderer* srBackground = nullptr;
  platform::SpriteRenderer* srCounter = nullptr;
  KitchenAmbience* ambience = nullptr;
  platform::Image* levelFill = nullptr;
  std::vector<tolu::kitchen::mirel::TKMGameHudIngred*> buttons;

  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;
};

}  // namespace content
