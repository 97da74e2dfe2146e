/*
 * Stores the sprite id before asking the model for SpritePath, which depends on it; without a
 * model nothing changes.
 */
#include "kitchen/game/TLQCharacterFoot.h"

namespace tolu::kitchen::mirel {

void TLQCharacterFoot::UpdateSprite(const std::string& spriteId) {
  if (!_model) return;
  _model->spriteId = spriteId;
  std::string name = _model->SpritePath();
  if (!footId.empty()) name += "_" + footId;
  name += _suffix;
  SetSprite(PartPath(name));
}

}  // namespace tolu::kitchen::mirel
