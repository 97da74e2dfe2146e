#pragma once
// A sprite drawn in its object's RectTransform rectangle, tinted by `color`. A Filled image shows only
// part of the sprite, by `fillAmount`:
//   Horizontal  fillOrigin 0 grows from the left edge, 1 from the right;
//   Vertical    fillOrigin 0 grows from the bottom edge, 1 from the top;
//   Radial360   a pie about the centre starting at fillOrigin 0 bottom, 1 right, 2 top, 3 left,
//               sweeping clockwise when fillClockwise.
// A Sliced image draws its sprite in nine parts by the sprite's border (see NineSlice): the corners
// at their border size, one canvas unit per sprite pixel over pixelsPerUnitMultiplier (so they scale
// with the canvas like everything else), the edges stretched along their edge, the centre both ways;
// a rectangle too small for its borders shrinks them in proportion. A sprite without a border draws
// whole. A Sliced image takes the fill settings too, cutting the sliced picture as a Filled image
// cuts its sprite (Horizontal and Vertical clip it, Radial360 shows a pie of it), so a bar keeps its
// rounded ends while it grows; at the default fillAmount of 1 it shows whole. preserveAspect does not
// apply to it.
// Without a sprite the rectangle is filled with the colour.

#include "platform/base/Math.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

enum class ImageType { Simple = 0, Filled = 1, Sliced = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Component {
 public:
  SpritePtr sprite;
  // Tint, alpha included, multiplied with the pixels.
  Color color = Color::White();
  // Draw the sprite as large as fits in the rectangle with its own proportions (see DrawRect).
  bool preserveAspect = false;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Sliced: sprite pixels per canvas unit for the border; 2 draws the corners at half their pixel size
  // (art drawn at twice the size it shows at). 0 or less reads as 1.
  float pixelsPerUnitMultiplier = 1.0F;
  // Whether the image takes pointer presses.
  bool raycastTarget = true;
  // The custom looks' values ("_Fill", "_Arc2", "_Color", "_Color2").
  MaterialPropertyBlock properties;

  // The shown part of a Filled image, in [0, 1].
  float FillAmount() const { return _fillAmount; }
  // Clamped to [0, 1]; NaN reads as 0.
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's pixel size, one canvas unit per sprite pixel, and collapses
  // the anchors onto anchorMin (so the size is the size delta). Nothing happens without a sprite.
  void SetNativeSize();

  // The object's RectTransform (added when missing).
  RectTransform& GetRectTransform() const;
  // Where the sprite is drawn, in the object's local space: its rectangle, or with preserveAspect
  // (and a sprite, and not Sliced) the largest rectangle of the sprite's proportions inside it, slid
  // towards the pivot. Empty without a RectTransform.
  platform::Rect DrawRect() const;
  // Sliced: canvas units per border pixel (1 / pixelsPerUnitMultiplier).
  float BorderUnitsPerPixel() const;

  void SetFloat(std::string_view name, float value) { properties.SetFloat(name, value); }
  float GetFloat(std::string_view name, float fallback = 0.0F) const { return properties.GetFloat(name, fallback); }
  void SetColor(std::string_view name, Color value) { properties.SetColor(name, value); }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const {
    return properties.GetColor(name, fallback);
  }

 private:
  float _fillAmount = 1.0F;
};

}  // namespace platform
