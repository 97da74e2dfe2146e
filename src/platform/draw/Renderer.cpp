#include "platform/draw/Renderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/draw/NineSlice.h"
#include "platform/render/Camera.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace platform {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }


SDL_Color ToSdl(Color c) {
  const Color32 b = ToColor32(c);
  return {b.r, b.g, b.b, b.a};
}

// The camera's pixels in the target's coordinates (y down), whole pixels.
SDL_Rect TargetPixels(const Camera& camera) {
  const Rect px = camera.PixelRect();
  const auto h = static_cast<float>(Screen::Height());
  const int x0 = static_cast<int>(std::lround(px.x));
  const int y0 = static_cast<int>(std::lround(h - px.yMax()));
  const int x1 = static_cast<int>(std::lround(px.xMax()));
  const int y1 = static_cast<int>(std::lround(h - px.y));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The part of rect, where sprite's whole region is drawn, that can show anything (Sprite::VisibleFraction):
// the rest would only draw texels of alpha 0.
Rect VisiblePart(const Sprite& sprite, Rect rect) {
  const Rect f = sprite.VisibleFraction();
  return {rect.x + f.x * rect.width, rect.y + f.y * rect.height, f.width * rect.width, f.height * rect.height};
}

// Whether drawing only VisiblePart of a picture over rect (local units) leaves every pixel as drawing the
// whole would. A GPU samples each pixel at the same place of the texture either way. SDL's software
// renderer blits an upright picture from whole texels to whole pixels, so a cut one that is scaled would
// be stretched over slightly different pixels, and it steps turned triangles from their corners: there,
// only whole-rectangle pictures drawn upright one texel to one pixel are cut (a scaled one is drawn from a copy stretched
// once, see RenderContext, which costs what a cut one would).
bool CutKeepsPixels(bool software, const FillMesh& mesh, const Affine2D& localToPixels, Rect rect, Vec2 texels) {
  if (!software) return true;
  constexpr float kTolerance = 1e-3F;  // pixels over the whole picture
  return mesh.IsQuad() && localToPixels.b == 0.0F && localToPixels.c == 0.0F &&
         std::fabs(std::fabs(localToPixels.a * rect.width) - texels.x) < kTolerance &&
         std::fabs(std::fabs(localToPixels.d * rect.height) - texels.y) < kTolerance;
}

constexpr float kRadialStart[] = {-90.0F, 0.0F, 90.0F, 180.0F};  // fillOrigin: bottom, right, top, left

}  // namespace

Renderer::Look Renderer::LookOf(const MaterialPropertyBlock& properties, Color tint) {
  Look look{tint, tint};
  if (properties.Empty()) return look;
  if (properties.HasColor("_Color") || properties.HasColor("_Color2")) {
    const Color top = properties.GetColor("_Color", Color::White());
    look.top = Multiply(tint, top);
    look.bottom = Multiply(tint, properties.GetColor("_Color2", top));
  }
  if (properties.HasFloat("_Fill")) look.fill = Clamp01(properties.GetFloat("_Fill", 1.0F));
  if (properties.HasFloat("_Arc2")) {
    look.arc = true;
    look.arcDegrees = properties.GetFloat("_Arc2", 360.0F);
    if (std::isnan(look.arcDegrees)) look.arcDegrees = 0.0F;
  }
  return look;
}

void Renderer::DrawFrame() {
  PrepareFrame();
  DrawPrepared();
}

void Renderer::DrawFrame(const SceneManager& scenes, const Camera* camera) {
  PrepareFrame(scenes, camera);
  DrawPrepared();
}

bool Renderer::PrepareFrame() {
  const SceneManager* scenes = SceneManager::Active();
  if (scenes == nullptr) {
    _prepared = false;
    return false;
  }
  return PrepareFrame(*scenes, Camera::Main());
}

bool Renderer::PrepareFrame(const SceneManager& scenes, const Camera* camera) {
  _prepared = false;
  _changed = false;
  if (_context.Target() == nullptr) return false;
  _context.BeginFrame();
  _list.Collect(scenes);
  for (const DrawList::CanvasItem& c : _list.Canvases()) c.canvas->Refresh();
  _changed = true;
  _prepared = true;
  _preparedCamera = camera;
  _preparedRetained = _retained && camera != nullptr && PrepareRetained(*camera);
  return _changed;
}

void Renderer::DrawPrepared() {
  if (!_prepared) return;
  _prepared = false;
  if (_context.Target() == nullptr) return;
  if (_preparedRetained) {
    DrawRetained(*_preparedCamera);
    return;
  }
  ForgetKeptFrame();
  DrawScene(_preparedCamera, nullptr);
}

void Renderer::SetRetained(bool retained) {
  _retained = retained;
  if (!retained) ForgetKeptFrame();
}

void Renderer::ForgetKeptFrame() {
  if (_kept != nullptr && _keptTargetId == _context.TargetId()) SDL_DestroyTexture(_kept);
  _kept = nullptr;  // on another target it went with that target
  _keptValid = false;
}

Renderer::~Renderer() { ForgetKeptFrame(); }

namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  SDL_Rect out{};
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// The pixels that may differ between a frame drawn from `before` and one drawn from `after` (items in
// drawing order). A pixel that no differing item touches is drawn by the same items in the same order
// in both: the common beginning and end of the two lists, and, when the lists are as long as each
// other, the items that agree place by place in between.
SDL_Rect ChangedPixels(std::span<const RenderContext::Item> before, std::span<const RenderContext::Item> after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head].key == after[head].key) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail].key == after[after.size() - 1 - tail].key) ++tail;
  SDL_Rect changed{0, 0, 0, 0};
  if (before.size() == after.size()) {
    for (std::size_t i = head; i + tail < after.size(); ++i)
      if (before[i].key != after[i].key) changed = Union(Union(changed, before[i].bounds), after[i].bounds);
    return changed;
  }
  for (std::size_t i = head; i + tail < before.size(); ++i) changed = Union(changed, before[i].bounds);
  for (std::size_t i = head; i + tail < after.size(); ++i) changed = Union(changed, after[i].bounds);
  return changed;
}

}  // namespace

bool Renderer::PrepareRetained(const Camera& camera) {
  SDL_Renderer* target = _context.Target();
  const Vec2Int size = _context.TargetSize();
  const SDL_Rect whole{0, 0, size.x, size.y};
  const SDL_Rect pixels = TargetPixels(camera);
  if (size.x <= 0 || size.y <= 0 || pixels.x > 0 || pixels.y > 0 || pixels.x + pixels.w < size.x ||
      pixels.y + pixels.h < size.y)
    return false;  // a camera showing part of the screen: drawn whole, onto whatever is around it
  if (_kept == nullptr || _keptTargetId != _context.TargetId() || !(_keptSize == size)) {
    ForgetKeptFrame();
    // In the target's own first format, so blending into it rounds as blending into the target does.
    SDL_RendererInfo info{};
    const Uint32 format = SDL_GetRendererInfo(target, &info) == 0 && info.num_texture_formats > 0
                              ? info.texture_formats[0]
                              : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    _kept = SDL_CreateTexture(target, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (_kept == nullptr) return false;
    SDL_SetTextureBlendMode(_kept, SDL_BLENDMODE_NONE);
    _keptTargetId = _context.TargetId();
    _keptSize = size;
  }

  // What the frame draws, summed up item by item, against what the kept frame was drawn from.
  _items.clear();
  _context.StartRecording(&_items);
  DrawItems(&camera);
  _context.StopRecording();
  const Color32 background = ToColor32(camera.backgroundColor);
  const bool redrawAll = !_keptValid || !(background == _keptBackground) ||
                         _text.DestroyedCount() != _keptTextsDestroyed;
  SDL_Rect changed = redrawAll ? whole : ChangedPixels(_lastItems, _items);
  _dirty = {0, 0, 0, 0};
  _changed = SDL_IntersectRect(&changed, &whole, &_dirty) == SDL_TRUE;
  _keptBackground = background;
  return true;
}

void Renderer::DrawRetained(const Camera& camera) {
  SDL_Renderer* target = _context.Target();
  if (_changed) {
    SDL_SetRenderTarget(target, _kept);
    DrawScene(&camera, &_dirty);
    SDL_SetRenderTarget(target, nullptr);
  }
  SDL_RenderCopy(target, _kept, nullptr, nullptr);
  std::swap(_lastItems, _items);
  _keptValid = true;
  _keptTextsDestroyed = _text.DestroyedCount();
}

void Renderer::DrawScene(const Camera* camera, const SDL_Rect* dirty) {
  SDL_Renderer* target = _context.Target();
  bool clipped = false;
  if (camera != nullptr) {
    const SDL_Rect pixels = TargetPixels(*camera);
    const Color32 bg = ToColor32(camera->backgroundColor);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, bg.r, bg.g, bg.b, 255);
    const Vec2Int size = _context.TargetSize();
    if (dirty != nullptr) {
      SDL_RenderFillRect(target, dirty);
      SDL_RenderSetClipRect(target, dirty);
      clipped = true;
    } else if (pixels.x <= 0 && pixels.y <= 0 && pixels.x + pixels.w >= size.x && pixels.y + pixels.h >= size.y) {
      SDL_RenderClear(target);
    } else {
      SDL_RenderFillRect(target, &pixels);
      SDL_RenderSetClipRect(target, &pixels);
      clipped = true;
    }
  }
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);  // plain-colour triangles blend too
  DrawItems(camera);
  if (clipped) SDL_RenderSetClipRect(target, nullptr);
}

void Renderer::DrawItems(const Camera* camera) {
  if (camera != nullptr) {
    _context.SetCamera(camera);
    for (const DrawList::WorldItem& item : _list.World()) {
      if (item.sprite != nullptr) {
        DrawSprite(*item.sprite);
      } else {
        item.drawable->Draw(_context);
      }
    }
  }

  const DrawList::CanvasItem* current = nullptr;
  Affine2D canvasToPixels;
  float scale = 1.0F;
  const auto canvases = _list.Canvases();
  for (const DrawList::UiItem& item : _list.Ui()) {
    if (!(item.alpha > 0.0F)) continue;
    const DrawList::CanvasItem& c = canvases[item.canvas];
    if (&c != current) {
      current = &c;
      const Canvas* root = Canvas::RootOf(c.canvas->Owner());
      const Canvas& layout = root != nullptr ? *root : *c.canvas;
      canvasToPixels = RenderContext::ViewMatrix(layout.EffectiveCamera());
      scale = layout.ScaleFactor();
    }
    if (item.image != nullptr) {
      DrawImage(*item.image, canvasToPixels, item.alpha);
    } else {
      const TextLabel& label = *item.label;
      const auto* rt = label.Owner().GetComponent<RectTransform>();
      const Rect rect = rt != nullptr ? rt->Rect() : Rect{};
      _text.Draw(_context, label, canvasToPixels * label.GetTransform().WorldMatrix(), rect, scale, item.alpha);
    }
  }
  _context.Flush();
}

void Renderer::DrawSprite(const SpriteRenderer& renderer) {
  const Sprite& sprite = *renderer.sprite;
  sprite.VisibleFraction();  // found while the pixels are still here: the upload may give them back
  SDL_Texture* texture = _context.Upload(*sprite.GetTexture());
  if (texture == nullptr) return;
  const Rect rect = sprite.LocalRect();
  const Look look = LookOf(renderer.properties, renderer.color);
  if (look.arc) {
    _mesh.SetPie(rect, 90.0F, true, look.arcDegrees / 360.0F);
  } else {
    _mesh.SetRect(rect);
  }
  if (look.fill < 1.0F) _mesh.Clip({rect.x, rect.y, rect.width * look.fill, rect.height});
  const Affine2D localToPixels = _context.WorldToPixels() * renderer.DrawMatrix();
  if (CutKeepsPixels(_context.IsSoftware(), _mesh, localToPixels, rect, sprite.PixelSize()))
    _mesh.Clip(VisiblePart(sprite, rect));
  EmitMesh(texture, _mesh, localToPixels, rect, rect, RenderContext::UvRect(sprite), look);
}

void Renderer::DrawImage(const Image& image, const Affine2D& worldToPixels, float alpha) {
  const Rect rect = image.DrawRect();
  if (!(rect.width > 0.0F) || !(rect.height > 0.0F)) return;
  SDL_Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  if (image.sprite) {
    image.sprite->VisibleFraction();  // as in DrawSprite
    texture = _context.Upload(*image.sprite->GetTexture());
    if (texture == nullptr) return;
    uv = RenderContext::UvRect(*image.sprite);
  }
  Color tint = image.color;
  tint.a *= alpha;
  const Look look = LookOf(image.properties, tint);

  // The visible part of the whole picture; a sliced one then cuts it into its nine parts.
  const bool filled = image.type == ImageType::Filled || image.type == ImageType::Sliced;
  const bool radial = filled && image.fillMethod == FillMethod::Radial360;
  if (radial) {
    _mesh.SetPie(rect, kRadialStart[image.fillOrigin & 3], image.fillClockwise, image.FillAmount());
  } else if (look.arc) {
    _mesh.SetPie(rect, 90.0F, true, look.arcDegrees / 360.0F);
  } else {
    _mesh.SetRect(rect);
  }
  if (filled && !radial) {
    const float amount = image.FillAmount();
    Rect box = rect;
    if (image.fillMethod == FillMethod::Horizontal) {
      box.width = rect.width * amount;
      if (image.fillOrigin == 1) box.x = rect.xMax() - box.width;
    } else {
      box.height = rect.height * amount;
      if (image.fillOrigin == 1) box.y = rect.yMax() - box.height;
    }
    _mesh.Clip(box);
  }
  if (look.fill < 1.0F) _mesh.Clip({rect.x, rect.y, rect.width * look.fill, rect.height});

  const Affine2D localToPixels = worldToPixels * image.GetTransform().WorldMatrix();
  if (image.type != ImageType::Sliced || !image.sprite || image.sprite->Border().IsZero()) {
    if (image.sprite && CutKeepsPixels(_context.IsSoftware(), _mesh, localToPixels, rect, image.sprite->PixelSize()))
      _mesh.Clip(VisiblePart(*image.sprite, rect));
    EmitMesh(texture, _mesh, localToPixels, rect, rect, uv, look);
    return;
  }
  // Each part shows its own texels over its own rectangle. Sampling the whole texture, a part's
  // filtered edge reads the texel beyond it, which in the source is the neighbouring part's own
  // neighbour: the picture stays continuous across the cuts, so no part needs its texels inset.
  const Sprite& sprite = *image.sprite;
  const Vec2 px = sprite.PixelSize();
  const NineSlice slice = NineSlice::Make(rect, px, sprite.Border(), image.BorderUnitsPerPixel());
  for (const NineSlice::Part& part : slice.parts) {
    if (!(part.rect.width > 0.0F) || !(part.rect.height > 0.0F)) continue;
    _part = _mesh;
    _part.Clip(part.rect);
    const Rect partUv{uv.x + part.source.x / px.x * uv.width, uv.yMax() - part.source.yMax() / px.y * uv.height,
                      part.source.width / px.x * uv.width, part.source.height / px.y * uv.height};
    EmitMesh(texture, _part, localToPixels, rect, part.rect, partUv, look);
  }
}

void Renderer::EmitMesh(SDL_Texture* texture, const FillMesh& mesh, const Affine2D& localToPixels, Rect rect,
                        Rect part, Rect uv, const Look& look) {
  if (mesh.Empty() || !(look.top.a > 0.0F || look.bottom.a > 0.0F)) return;
  const bool gradient = !(look.top == look.bottom);
  const SDL_Color flat = ToSdl(look.top);
  // Texture coordinates follow the point's place in the part, colour its place in the whole picture.
  auto vertex = [&](Vec2 p) {
    const float fx = part.width != 0.0F ? (p.x - part.x) / part.width : 0.0F;
    const float fy = part.height != 0.0F ? (p.y - part.y) / part.height : 0.0F;
    const float gy = rect.height != 0.0F ? (p.y - rect.y) / rect.height : 0.0F;
    const Vec3 at = localToPixels.Apply({p.x, p.y, 0});
    const SDL_Color color = gradient ? ToSdl(Color::Lerp(look.bottom, look.top, gy)) : flat;
    return SDL_Vertex{{at.x, at.y}, color, {uv.x + fx * uv.width, uv.yMax() - fy * uv.height}};
  };

  if (mesh.IsQuad()) {
    const Rect q = mesh.QuadRect();
    const SDL_Vertex ll = vertex({q.x, q.y});
    const SDL_Vertex ul = vertex({q.x, q.yMax()});
    const SDL_Vertex ur = vertex({q.xMax(), q.yMax()});
    const SDL_Vertex lr = vertex({q.xMax(), q.y});
    _context.DrawPixelQuad(texture, {ll.position, ul.position, ur.position, lr.position},
                           {ll.tex_coord, ul.tex_coord, ur.tex_coord, lr.tex_coord},
                           {ll.color, ul.color, ur.color, lr.color});
    return;
  }
  const auto points = mesh.Triangles();
  for (std::size_t i = 0; i < points.size(); ++i) {
    _vertices[i] = vertex(points[i]);
    _indices[i] = static_cast<int>(i);
  }
  _context.DrawPixelTriangles(texture, {_vertices.data(), points.size()}, {_indices.data(), points.size()});
}

}  // namespace platform
