/*
 * Fills one portrait image from a character part: it picks the colour, loads the sprite, then fits
 * it to the size limit. Missing data hides the image instead of leaving the template's picture.
 */
#include "kitchen/game/TKMEndingResultCharPart.h"

#include <algorithm>

#include "characters/TChBuilderConfig.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tolu::kitchen::mirel {

void TKMEndingResultCharPart::Set(const charbuilding::TChBuilderConfig* config,
                                  const charbuilding::CharacterPartModelPtr& partModel) {
  if (imgTarget == nullptr) return;
  if (!partModel) {
    imgTarget->SetEnabled(false);
    return;
  }
  const platform::Color color =
      config != nullptr ? config->GetPartColor(id, partModel->color) : platform::Color{1.0F, 1.0F, 1.0F, 1.0F};
  if (dontLoadSprite) {
    imgTarget->color = color;
    return;
  }
  const std::string path = "chars/parts/" + partModel->SpritePath() + suffix;
  imgTarget->sprite = platform::Resources::Load<platform::Sprite>(path);
  if (!imgTarget->sprite) {
    imgTarget->SetEnabled(false);
    return;
  }
  imgTarget->SetEnabled(true);
  imgTarget->color = color;
  // The native size comes first because the limit is measured on it, not on a size left by an
  // earlier sprite.
  imgTarget->SetNativeSize();
  platform::RectTransform& rt = imgTarget->GetRectTransform();
  const platform::Vec2 size = rt.Size();
  const float side = std::max(size.x, size.y);
  // Only shrinks, and keeps the proportions: 570 x 380 gets scale 0.5 and becomes 285 x 190, while
  // 200 x 100 stays as it is.
  const float scale = side > MaxSide ? MaxSide / side : 1.0F;
  rt.SetSizeDelta(size * scale);
}

}  // namespace tolu::kitchen::mirel
