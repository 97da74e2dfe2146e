/*
 * Without a model nothing is shown; otherwise the id goes into the model first, as SpritePath
 * depends on it.
 */
#include "kitchen/game/TLQCharacterHand.h"

namespace tolu::kitchen::mirel {

void TLQCharacterHand::UpdateSprite(const std::string& spriteId) {
  if (!_model) return;
  _model->spriteId = spriteId;
  std::string name = _model->SpritePath();
  if (!handId.empty()) name += "_" + handId;
  name += _suffix;
  SetSprite(PartPath(name));
}

}  // namespace tolu::kitchen::mirel
