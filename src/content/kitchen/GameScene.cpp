#include "content/kitchen/GameScene.h"

#include "core/SceneStarter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace content {

void BuildGame(platform::Scene& scene, const GameSceneOptions& options) {
  (void)options;
  scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
}

}  // namespace content
