/*
 * Copies srTarget's colour after the base tint, so the other sprites never take the colour from
 * before it.
 */
#include "kitchen/game/TVUCharacterHead.h"

#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TVUCharacterHead::UpdateColor() {
  TChCharacterPart::UpdateColor();
  if (!_model || srTarget == nullptr) return;
  for (platform::SpriteRenderer* part : srParts)
    if (part != nullptr) part->color = srTarget->color;
}

}  // namespace tolu::kitchen::mirel
