/*
 * Counts finished rounds and, after a delay, quits or reloads: the game-over event arms a
 * countdown in _left, which Update runs down.
 */
#include "content/kitchen/KitchenRoundRunner.h"

#include "content/kitchen/GameScene.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace content {

void KitchenRoundRunner::Start() {
  if (controller == nullptr || (rounds == 0 && !replay)) return;
  _gameOver = controller->IsGameOver.Subscribe([this](bool over) {
    // A repeated game-over during the countdown neither counts again nor restarts the wait.
    if (!over || _left >= 0.0F) return;
    if (roundsPlayed) ++*roundsPlayed;
    _left = wait;
  });
}

void KitchenRoundRunner::Update(float dt) {
  if (_left < 0.0F) return;
  _left -= dt;
  if (_left > 0.0F) return;
  // Disarmed before acting, so later frames don't repeat the step.
  _left = -1.0F;
  const bool done = rounds != 0 && roundsPlayed && *roundsPlayed >= rounds;
  if (done) {
    if (quit) quit();
    return;
  }
  if (reload) Owner().GetScene().Manager().LoadScene(kGameScene);
}

}  // namespace content
