#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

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

Rect Sprite::VisibleFraction() const {
  if (_visibleGeneration == _texture->Generation()) return _visible;
  const Rect src = SourceRect();
  const int x0 = static_cast<int>(std::floor(src.x));
  const int y0 = static_cast<int>(std::floor(src.y));
  const int x1 = std::min(static_cast<int>(std::ceil(src.xMax())), _texture->Width());
  const int y1 = std::min(static_cast<int>(std::ceil(src.yMax())), _texture->Height());
  const std::span<const std::uint8_t> pixels = _texture->Pixels();
  const auto rowBytes = static_cast<std::size_t>(_texture->Width()) * 4U;
  // Texels with any alpha, in the texture's columns and rows (top first): [left, right) x [top, bottom).
  int left = x1;
  int right = x0;
  int top = y1;
  int bottom = y0;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    int first = x0;
    while (first < x1 && row[first * 4 + 3] == 0) ++first;
    if (first == x1) continue;
    int last = x1 - 1;
    while (row[last * 4 + 3] == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last + 1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (left >= right) {
    _visible = {0.0F, 0.0F, 0.0F, 0.0F};
  } else {
    const float l = std::max(static_cast<float>(left - 1), src.x);
    const float r = std::min(static_cast<float>(right + 1), src.xMax());
    const float t = std::max(static_cast<float>(top - 1), src.y);
    const float b = std::min(static_cast<float>(bottom + 1), src.yMax());
    _visible = {(l - src.x) / src.width, (src.yMax() - b) / src.height, (r - l) / src.width, (b - t) / src.height};
  }
  _visibleGeneration = _texture->Generation();
  return _visible;
}

}  // namespace platform
