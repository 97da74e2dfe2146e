/*
 * Loads the sleeve after the base update, from the model's sprite path plus a suffix: "a/b" gives
 * "a/b_hand", shared by all hands.
 */
#include "kitchen/game/ToluCookCustomerCloth.h"

#include "platform/render/SpriteRenderer.h"

namespace tolu {

void ToluCookCustomerCloth::UpdateSprite(const std::string& spriteId) {
  TChCharacterPart::UpdateSprite(spriteId);
  if (!_model) return;
  const platform::SpritePtr sleeve = LoadPartSprite(_model->SpritePath() + "_hand");
  if (!sleeve) return;
  for (platform::SpriteRenderer* hand : srHands)
    if (hand != nullptr) hand->sprite = sleeve;
}

}  // namespace tolu
