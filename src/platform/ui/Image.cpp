/*
 * Works out where a sprite is drawn inside its RectTransform and keeps the fill and border
 * settings in usable ranges.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetFillAmount(float amount) {
  // NaN fails both comparisons below and would be stored as it is.
  if (std::isnan(amount)) amount = 0.0F;
  _fillAmount = amount < 0.0F ? 0.0F : (amount > 1.0F ? 1.0F : amount);
}

float Image::BorderUnitsPerPixel() const {
  return pixelsPerUnitMultiplier > 0.0F ? 1.0F / pixelsPerUnitMultiplier : 1.0F;  // NaN reads as 1 too
}

RectTransform& Image::GetRectTransform() const { return RectTransform::Of(Owner()); }

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = GetRectTransform();
  // With the anchors together the parent's size no longer counts, so the size delta set next is
  // the whole size.
  rt.SetAnchorMax(rt.AnchorMin());
  rt.SetSizeDelta(sprite->PixelSize());
}

platform::Rect Image::DrawRect() const {
  const RectTransform* rect = Owner().GetComponent<RectTransform>();  // reading never adds one
  if (rect == nullptr) return {};
  const RectTransform& rt = *rect;
  platform::Rect r = rt.Rect();
  if (!preserveAspect || !sprite || type == ImageType::Sliced || !(r.width > 0.0F) || !(r.height > 0.0F)) return r;
  const Vec2 px = sprite->PixelSize();
  const float spriteRatio = px.x / px.y;
  const float rectRatio = r.width / r.height;
  const Vec2 pivot = rt.Pivot();
  // The rectangle is wider than the sprite, so height decides. A 200x100 sprite in a 300x100
  // rectangle draws 200 wide; the spare 100 times a pivot of 0.5 moves the left edge by 50.
  if (rectRatio > spriteRatio) {
    const float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  } else {
    const float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  }
  return r;
}

}  // namespace platform
