/*
 * Checks a texture region before turning it into a shared, read-only sprite, and derives its pixel
 * and world rectangles. The short Create fills in the whole texture and passes through the same
 * checks as the full one.
 */
#include "platform/render/Sprite.h"

namespace platform {

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name,
                         SpriteBorder border) {
  // The negated comparison rejects NaN as well as zero and negative values.
  if (!texture || !(pixelsPerUnit > 0.0F)) return nullptr;
  if (!(rect.width > 0.0F) || !(rect.height > 0.0F)) return nullptr;
  if (rect.x < 0.0F || rect.y < 0.0F || rect.xMax() > static_cast<float>(texture->Width()) ||
      rect.yMax() > static_cast<float>(texture->Height()))
    return nullptr;
  // Written so that NaN fails too.
  if (!(border.left >= 0.0F) || !(border.bottom >= 0.0F) || !(border.right >= 0.0F) || !(border.top >= 0.0F) ||
      !(border.left + border.right <= rect.width) || !(border.bottom + border.top <= rect.height))
    return nullptr;
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<Sprite> s(new Sprite());
  s->_texture = std::move(texture);
  s->_name = std::move(name);
  s->_rect = rect;
  s->_pivot = pivot;
  s->_pixelsPerUnit = pixelsPerUnit;
  s->_border = border;
  return s;
}

SpritePtr Sprite::Create(TexturePtr texture, std::string name) {
  if (!texture) return nullptr;
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Create(std::move(texture), whole, {0.5F, 0.5F}, 100.0F, std::move(name));
}

Rect Sprite::SourceRect() const {
  // In a texture 100 high, a region with y 10 and height 20 has its top edge at 30, so it starts
  // 70 rows down.
  return {_rect.x, static_cast<float>(_texture->Height()) - _rect.yMax(), _rect.width, _rect.height};
}

Rect Sprite::LocalRect() const {
  const Vec2 size = Size();
  // A 200x100 sprite at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

}  // namespace platform
