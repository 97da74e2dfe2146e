/*
 * Keeps the two hair pieces matched: UpdateSprite derives both pictures from one name, and
 * UpdateColor gives both the same tint.
 */
#include "kitchen/game/TLQCharacterHair.h"

#include <algorithm>
#include <utility>

#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TLQCharacterHair::UpdateSprite(const std::string& spriteId) {
  if (!_model) return;
  _model->spriteId = spriteId;
  const std::string name = _model->SpritePath();
  if (srBack != nullptr) {
    if (std::find(hasBackHairs.begin(), hasBackHairs.end(), _model->spriteId) != hasBackHairs.end()) {
      // A listed back picture that does not load leaves srBack as it was.
      if (platform::SpritePtr back = LoadPartSprite(name + "_back")) srBack->sprite = std::move(back);
    } else {
      srBack->sprite = nullptr;
    }
  }
  SetSprite(PartPath(name + "_front"));
}

void TLQCharacterHair::UpdateColor() {
  // The base call comes first because it sets the colour copied below.
  TChCharacterPart::UpdateColor();
  if (srBack != nullptr && srTarget != nullptr) srBack->color = srTarget->color;
}

}  // namespace tolu::kitchen::mirel
