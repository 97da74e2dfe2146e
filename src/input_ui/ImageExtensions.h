#pragma once
// Short-hands on UI images: the rectangle operations on the image's RectTransform (see
// UiRectExtensions), native sizing, colour and alpha (clamped to [0, 1]). Setters return the image.

#include <span>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace nuvo {

struct ImageExtensions {
  using Img = platform::Image;

  static Img& SetLocalPos(Img& image, platform::Vec2 p);
  static Img& SetWorldPos(Img& image, platform::Vec2 p);
  static Img& SetWorldPos(Img& image, platform::Vec3 p);
  static Img& SetLocalX(Img& image, float x);
  static Img& SetLocalY(Img& image, float y);
  static platform::Vec2 LocalPos(const Img& image);
  static Img& SetScale(Img& image, platform::Vec2 s);
  static Img& SetScale(Img& image, float s);
  static float Rotation(const Img& image);
  static Img& SetRotation(Img& image, float degrees);
  // Moves the image's object under parent, keeping its world placement unless told otherwise.
  static Img& SetParent(Img& image, platform::SceneObject* parent, bool worldPositionStays = true);
  static float Width(const Img& image);
  static Img& SetWidth(Img& image, float width);
  static float Height(const Img& image);
  static Img& SetHeight(Img& image, float height);
  static platform::Vec2 Size(const Img& image, bool shouldRound = false);
  // Resizes about the pivot.
  static Img& SetSize(Img& image, platform::Vec2 size);

  // The native size (one canvas unit per sprite pixel) multiplied by m; nothing without a sprite.
  static Img& SetNativeSizeWithMul(Img& image, float m);
  // The native size, then scaled down so that the larger side is at most max; nothing without a sprite.
  static Img& SetMaxSize(Img& image, float max);
  // Replaces the first values.size() channels in the order r, g, b, a (at most four).
  static Img& SetColor(Img& image, std::span<const float> values);
  static Img& SetColor(Img& image, platform::Color c);
  static Img& SetAlpha(Img& image, float a);
  static Img& AddAlpha(Img& image, float d);
  static float Alpha(const Img& image) { return image.color.a; }
  static Img& SetSprite(Img& image, platform::SpritePtr sprite);
  // Alpha 1, rotation 0, scale 1.
  static Img& Normalize(Img& image);
};

}  // namespace nuvo
