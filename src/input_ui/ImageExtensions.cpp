/*
 * Forwards geometry changes on a UI image to the rectangle helpers through the image's
 * RectTransform, and writes colour and sprite straight to the image's own fields. Setters hand
 * back the same image, so calls can be chained. The two sizing methods that start from the sprite
 * first reset the rectangle to native size and then adjust it, so they need a sprite to be set
 * beforehand.
 */
#include "input_ui/ImageExtensions.h"

#include <cmath>

#include "input_ui/UiRectExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace nuvo {

using Img = platform::Image;
using platform::Vec2;
using UR = UiRectExtensions;

namespace {
// Takes a const image yet yields a mutable rectangle, so getters and setters can share it.
platform::RectTransform& RectOf(const Img& image) { return image.GetRectTransform(); }
}  // namespace

Img& ImageExtensions::SetLocalPos(Img& image, Vec2 p) {
  UR::SetLocalPos(RectOf(image), p);
  return image;
}
Img& ImageExtensions::SetWorldPos(Img& image, Vec2 p) {
  UR::SetWorldPos(RectOf(image), p);
  return image;
}
Img& ImageExtensions::SetWorldPos(Img& image, platform::Vec3 p) {
  UR::SetWorldPos(RectOf(image), p);
  return image;
}
Img& ImageExtensions::SetLocalX(Img& image, float x) {
  UR::SetLocalX(RectOf(image), x);
  return image;
}
Img& ImageExtensions::SetLocalY(Img& image, float y) {
  UR::SetLocalY(RectOf(image), y);
  return image;
}
Vec2 ImageExtensions::LocalPos(const Img& image) { return RectOf(image).AnchoredPosition(); }
Img& ImageExtensions::SetScale(Img& image, Vec2 s) {
  UR::SetScale(RectOf(image), s);
  return image;
}
Img& ImageExtensions::SetScale(Img& image, float s) {
  UR::SetScale(RectOf(image), s);
  return image;
}
float ImageExtensions::Rotation(const Img& image) { return RectOf(image).LocalRotation(); }
Img& ImageExtensions::SetRotation(Img& image, float degrees) {
  UR::SetRotation(RectOf(image), degrees);
  return image;
}
Img& ImageExtensions::SetParent(Img& image, platform::SceneObject* parent, bool worldPositionStays) {
  // Parenting goes through the owning scene object, not the rectangle, so everything on that
  // object moves along.
  image.Owner().SetParent(parent, worldPositionStays);
  return image;
}
float ImageExtensions::Width(const Img& image) { return RectOf(image).Size().x; }
Img& ImageExtensions::SetWidth(Img& image, float width) {
  UR::SetWidth(RectOf(image), width);
  return image;
}
float ImageExtensions::Height(const Img& image) { return RectOf(image).Size().y; }
Img& ImageExtensions::SetHeight(Img& image, float height) {
  UR::SetHeight(RectOf(image), height);
  return image;
}
Vec2 ImageExtensions::Size(const Img& image, bool shouldRound) { return UR::Size(RectOf(image), shouldRound); }
Img& ImageExtensions::SetSize(Img& image, Vec2 size) {
  UR::SetSize(RectOf(image), size);
  return image;
}

Img& ImageExtensions::SetNativeSizeWithMul(Img& image, float m) {
  if (!image.sprite) return image;
  // Resetting first keeps repeated calls from compounding: calling twice with m = 2 still gives
  // twice the native size, not four times.
  image.SetNativeSize();
  UR::MultiplySize(RectOf(image), m);
  return image;
}

Img& ImageExtensions::SetMaxSize(Img& image, float max) {
  if (!image.sprite) return image;
  // Starting from native size discards any earlier limit, so a later call with a larger max can
  // enlarge the image again.
  image.SetNativeSize();
  UR::SetMaxSize(RectOf(image), max);
  return image;
}

Img& ImageExtensions::SetColor(Img& image, std::span<const float> values) {
  // Maps a value's index to its channel. Two values change only r and g and leave b and a as they
  // were; values past the fourth are ignored. Nothing is clamped here, unlike in SetAlpha.
  float* channels[] = {&image.color.r, &image.color.g, &image.color.b, &image.color.a};
  for (std::size_t i = 0; i < values.size() && i < 4; ++i) *channels[i] = values[i];
  return image;
}
Img& ImageExtensions::SetColor(Img& image, platform::Color c) {
  image.color = c;
  return image;
}
Img& ImageExtensions::SetAlpha(Img& image, float a) {
  image.color.a = platform::Clamp01(a);
  return image;
}
// Going through SetAlpha clamps the sum: 0.8 plus 0.5 ends at 1.
Img& ImageExtensions::AddAlpha(Img& image, float d) { return SetAlpha(image, image.color.a + d); }
Img& ImageExtensions::SetSprite(Img& image, platform::SpritePtr sprite) {
  image.sprite = std::move(sprite);
  return image;
}
// Red, green, blue, position and size keep their values.
Img& ImageExtensions::Normalize(Img& image) {
  SetAlpha(image, 1.0F);
  SetRotation(image, 0.0F);
  return SetScale(image, 1.0F);
}

}  // namespace nuvo
