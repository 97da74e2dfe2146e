/*
 * Steps an index through the sprites from a repeating timer that Update feeds, so the mouth moves
 * only between Talk and Stop.
 */
#include "kitchen/game/TLQMouthTalkable.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TLQMouthTalkable::Talk(float eachDuration) {
  if (srMouth != nullptr) srMouth->Owner().SetActive(true);
  _timer = std::make_unique<nuvo::PeriodicTimer>(eachDuration, -1, [this] { Next(); });
}

void TLQMouthTalkable::Stop() {
  _timer.reset();
  if (srMouth != nullptr) srMouth->sprite = mouthSprites.empty() ? nullptr : mouthSprites.front();
}

void TLQMouthTalkable::Update(float dt) {
  if (_timer) _timer->Update(dt);
}

void TLQMouthTalkable::Next() {
  if (mouthSprites.empty()) return;
  // Starting at -1 makes the first tick show sprite 0; with three sprites, 2 becomes 3 and wraps
  // to 0.
  _curIdx += 1;
  if (_curIdx >= static_cast<int>(mouthSprites.size())) _curIdx = 0;
  if (srMouth != nullptr) srMouth->sprite = mouthSprites[static_cast<std::size_t>(_curIdx)];
}

}  // namespace tolu::kitchen::mirel
