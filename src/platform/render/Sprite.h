#pragma once
// A region of a texture drawn as one picture: its rectangle in texture pixels, how many pixels make
// one world unit, and the pivot the picture stands on (normalised: (0, 0) its lower-left corner,
// (1, 1) its upper-right, y up), and a nine-slice border for pictures that stretch with their corners
// kept. Immutable once made, so many renderers can share one.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"

namespace platform {

// How far a sprite's nine-slice corners reach in from each edge, in the sprite's pixels: the columns
// left and right and the rows bottom and top keep their size when the picture is stretched; what lies
// between them stretches. All zero: no border, the picture stretches as a whole.
struct SpriteBorder {
  float left = 0.0F;
  float bottom = 0.0F;
  float right = 0.0F;
  float top = 0.0F;

  constexpr bool IsZero() const { return left == 0.0F && bottom == 0.0F && right == 0.0F && top == 0.0F; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  // A sprite over `rect` (pixels, x from the left column, y up from the bottom row) of texture;
  // nullptr when texture is missing, rect is empty or reaches outside it, pixelsPerUnit <= 0, or the
  // border has a negative (or NaN) side or does not fit inside rect (left + right > width, bottom + top
  // > height).
  static SpritePtr Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5F, 0.5F}, float pixelsPerUnit = 100.0F,
                          std::string name = {}, SpriteBorder border = {});
  // A sprite over the whole texture, pivot at its centre; nullptr without a texture.
  static SpritePtr Create(TexturePtr texture, std::string name = {});

  const TexturePtr& GetTexture() const { return _texture; }
  const std::string& Name() const { return _name; }
  // The region in texture pixels, y up from the bottom row.
  Rect TextureRect() const { return _rect; }
  // The same region with y down from the top row, as blitting and GPU uploads count it.
  Rect SourceRect() const;
  Vec2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // The nine-slice border, in pixels of this sprite's region (left, bottom, right, top).
  const SpriteBorder& Border() const { return _border; }

  // Width and height in pixels.
  Vec2 PixelSize() const { return {_rect.width, _rect.height}; }
  // Width and height in world units (pixels / pixelsPerUnit).
  Vec2 Size() const { return PixelSize() / _pixelsPerUnit; }
  // The picture's rectangle in world units in its own space, the pivot at the origin.
  Rect LocalRect() const;
  // The part of the region that can show anything, as fractions of the region (0..1, x from the left,
  // y up): the smallest rectangle holding every texel with any alpha, grown by one texel on each side
  // (as far as linear filtering reaches) and kept inside the region. Drawing only this part leaves
  // every pixel as drawing the whole would, since a texel of alpha 0 leaves what lies below it as it
  // was. Empty when every texel is transparent. Worked out on first use and again once the texture's
  // pixels have changed.
  Rect VisibleFraction() const;

 private:
  Sprite() = default;

  TexturePtr _texture;
  std::string _name;
  Rect _rect;
  Vec2 _pivot{0.5F, 0.5F};
  float _pixelsPerUnit = 100.0F;
  SpriteBorder _border;
  mutable Rect _visible;
  mutable std::uint64_t _visibleGeneration = 0;  // the texture generation _visible was found at; 0: never
};

}  // namespace platform
