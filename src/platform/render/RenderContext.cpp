#include "platform/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {

// A texture's copy on one target. Released with the Texture, unless its target is gone already.
struct GpuTexture {
  SDL_Texture* texture = nullptr;
  std::uint64_t targetId = 0;
  std::weak_ptr<int> targetAlive;
  int width = 0;
  int height = 0;
  std::uint64_t serial = 0;   // unique for the process, unlike the texture's address
  std::uint64_t version = 0;  // counts the uploads into texture
  bool failed = false;  // SDL refused it; not retried until the pixels change

  GpuTexture() = default;
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture() { Release(); }
  void Release() {
    if (texture != nullptr && !targetAlive.expired()) SDL_DestroyTexture(texture);
    texture = nullptr;
  }
};

namespace {
std::atomic<std::uint64_t> gNextTargetId{1};
std::atomic<std::uint64_t> gNextUploadSerial{1};

// FNV-1a over the bytes of value, continuing from hash.
template <typename T>
std::uint64_t Mix(std::uint64_t hash, const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ULL;
  return hash;
}

constexpr float kSnapTolerance = 1e-3F;    // pixels: how far from the grid an edge may be to count as on it
constexpr float kOffGrid = 1.0F / 256.0F;  // pixels: invisible, but no longer an exact rectangle
constexpr float kTexelNudge = 1.0F / 64.0F;  // texels: far above float error, far below a texel

bool Same(float a, float b) { return std::fabs(a - b) < kSnapTolerance; }
constexpr SDL_Color kUntinted{255, 255, 255, 255};
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
float Round(float v) { return std::floor(v + 0.5F); }

// SDL 2.26's software renderer blits an upright quad from a source rectangle of whole texels that it
// makes by truncating uv * size, so a uv meant to land on a texel edge can fall a hair below it
// (13 / 22 * 22 = 12.99999) and shift the picture by a texel, a visible seam between the parts of a
// sliced picture. Rounded to the nearest edge and nudged just past it, the truncation lands where
// meant; the far edge of the texture stays exact, so the uv stays within 0..1.
float OnTexelEdge(float uv, int size) {
  const auto texels = static_cast<float>(size);
  const float edge = Round(uv * texels);
  return edge >= texels ? 1.0F : (std::max(edge, 0.0F) + kTexelNudge) / texels;
}
}  // namespace

RenderContext::~RenderContext() {
  Flush();
  DropScaledCopies(true);
  ReleaseUploads();
}

void RenderContext::DropScaledCopies(bool all) {
  std::erase_if(_scaled, [&](const ScaledCopy& c) {
    const auto source = c.source.lock();
    // Sizes asked for once only (a picture growing or shrinking) go at once; copies once unused a while.
    const std::uint64_t keep = c.copy != nullptr ? kScaledCopyIdleFrames : 1;
    const bool stale = all || !source || source->version != c.sourceVersion || _frame > c.lastFrame + keep;
    if (stale && c.copy != nullptr) SDL_DestroyTexture(c.copy);
    return stale;
  });
}

void RenderContext::ReleaseUploads() {
  for (const auto& weak : _uploads)
    if (auto gpu = weak.lock()) gpu->Release();
  _uploads.clear();
}

void RenderContext::SetTarget(SDL_Renderer* target) {
  if (target == _target) return;
  // The previous target is gone (see the header): its queued triangles and uploads went with it.
  _vertices.clear();
  _indices.clear();
  _batchTexture = nullptr;
  _uploads.clear();
  _scaled.clear();  // gone with the previous target
  _target = target;
  _targetAlive = target != nullptr ? std::make_shared<int>(0) : nullptr;
  _targetId = target != nullptr ? gNextTargetId++ : 0;
  SDL_RendererInfo info{};
  _software = target != nullptr && SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  BeginFrame();
}

void RenderContext::BeginFrame() {
  _stats = {};
  ++_frame;
  if (!_scaled.empty()) DropScaledCopies(false);
  int w = 0;
  int h = 0;
  if (_target != nullptr && SDL_GetRendererOutputSize(_target, &w, &h) != 0) w = h = 0;
  _targetSize = {w, h};
}

Affine2D RenderContext::ViewMatrix(const Camera* camera) {
  const auto screenHeight = static_cast<float>(Screen::Height());
  Affine2D m;
  if (camera == nullptr) {
    m.d = -1.0F;
    m.ty = screenHeight;
    return m;
  }
  const Rect view = camera->ViewRect();
  const Rect px = camera->PixelRect();
  const float ppu = view.height > 0.0F ? px.height / view.height : 0.0F;
  // Screen point y up = px.y + (world.y - view.y) * ppu; the target's y runs down from the top.
  m.a = ppu;
  m.d = -ppu;
  m.tx = px.x - view.x * ppu;
  m.ty = screenHeight - px.y + view.y * ppu;
  return m;
}

void RenderContext::SetCamera(const Camera* camera) { _worldToPixels = ViewMatrix(camera); }

SDL_Texture* RenderContext::Upload(const Texture& texture) {
  if (_target == nullptr) return nullptr;
  auto* gpu = static_cast<GpuTexture*>(texture.gpuCache.get());
  const bool current = gpu != nullptr && gpu->targetId == _targetId;
  if (current && texture.gpuCacheGeneration == texture.Generation()) {
    if (!gpu->failed) texture.ReleasePixels();  // read again since (a sprite's visible part): given back again
    return gpu->failed ? nullptr : gpu->texture;
  }

  Flush();  // quads queued before the change show the old pixels
  const SDL_Surface* pixels = texture.Surface();
  if (current && gpu->texture != nullptr && gpu->width == texture.Width() && gpu->height == texture.Height()) {
    SDL_UpdateTexture(gpu->texture, nullptr, pixels->pixels, pixels->pitch);
    ++gpu->version;
    texture.gpuCacheGeneration = texture.Generation();
    ++_stats.uploads;
    texture.ReleasePixels();
    return gpu->texture;
  }

  auto fresh = std::make_shared<GpuTexture>();
  fresh->serial = gNextUploadSerial++;
  fresh->targetId = _targetId;
  fresh->targetAlive = _targetAlive;
  fresh->width = texture.Width();
  fresh->height = texture.Height();
  fresh->texture =
      SDL_CreateTexture(_target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
  if (fresh->texture == nullptr) {
    fresh->failed = true;
    Log::Error("cannot upload a {}x{} texture: {}", texture.Width(), texture.Height(), SDL_GetError());
  } else {
    SDL_UpdateTexture(fresh->texture, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
    ++_stats.uploads;
    texture.ReleasePixels();  // the target has its copy; a picture read from a file keeps none here
  }
  if (_uploads.size() >= 64 && _uploads.size() == _uploads.capacity())
    std::erase_if(_uploads, [](const std::weak_ptr<GpuTexture>& w) { return w.expired(); });
  _uploads.push_back(fresh);
  texture.gpuCache = fresh;
  texture.gpuCacheGeneration = texture.Generation();
  return fresh->texture;
}

void RenderContext::UseTexture(SDL_Texture* texture) {
  if (texture != _batchTexture) {
    Flush();
    _batchTexture = texture;
  }
}

void RenderContext::DrawPixelQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
                                  const std::array<SDL_FPoint, 4>& uvs, const std::array<SDL_Color, 4>& colors) {
  if (_target == nullptr) return;
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const SDL_FPoint& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (maxX <= 0.0F || maxY <= 0.0F || minX >= static_cast<float>(_targetSize.x) ||
      minY >= static_cast<float>(_targetSize.y) || !(maxX > minX) || !(maxY > minY))
    return;

  std::array<SDL_FPoint, 4> at = corners;
  // Lower-left to upper-left and upper-right to lower-right vertical, or the turned equivalent.
  const bool upright =
      Same(at[0].x, at[1].x) && Same(at[2].x, at[3].x) && Same(at[1].y, at[2].y) && Same(at[0].y, at[3].y);
  const bool turned =
      Same(at[0].y, at[1].y) && Same(at[2].y, at[3].y) && Same(at[1].x, at[2].x) && Same(at[0].x, at[3].x);
  if (upright || turned)
    for (SDL_FPoint& p : at) p = {Round(p.x), Round(p.y)};
  // SDL 2.26's software renderer blits any exact screen rectangle as an upright picture, so a quad
  // turned a quarter would lose its turn: moved off the grid by a trace, it is drawn as triangles.
  if (turned && !upright) at[0].x += kOffGrid;

  // SDL's software renderer blits a quad as a rectangle (about ten times faster than as triangles)
  // only when its corners come top-left, bottom-left, bottom-right, top-right; flips are then its
  // texture coordinates running backwards.
  std::array<std::size_t, 4> order{0, 1, 2, 3};
  if (upright) {
    const float cx = (at[0].x + at[2].x) * 0.5F;
    const float cy = (at[0].y + at[2].y) * 0.5F;
    for (std::size_t i = 0; i < 4; ++i) {
      const bool left = at[i].x < cx;
      const bool top = at[i].y < cy;
      order[top ? (left ? 0 : 3) : (left ? 1 : 2)] = i;
    }
  }
  if (_recording != nullptr) {
    std::array<SDL_Vertex, 4> quad{};
    for (std::size_t i = 0; i < 4; ++i) quad[i] = {at[order[i]], colors[order[i]], uvs[order[i]]};
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    Record(texture, quad, kQuad);
    return;
  }
  std::array<SDL_FPoint, 4> tex = uvs;
  std::array<SDL_Color, 4> tint = colors;
  int texW = 0;
  int texH = 0;
  if (upright && _software && texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) == 0) {
    // Only where the texture runs the same way as the quad (not flipped): that is how SDL takes it.
    const bool alongX = tex[order[0]].x <= tex[order[3]].x;
    const bool alongY = tex[order[0]].y <= tex[order[1]].y;
    for (SDL_FPoint& t : tex) {
      if (alongX) t.x = OnTexelEdge(t.x, texW);
      if (alongY) t.y = OnTexelEdge(t.y, texH);
    }
    // The texels SDL blits from (it truncates), and the whole pixels it blits to.
    const SDL_FPoint& uvTopLeft = tex[order[0]];
    const SDL_FPoint& uvBottomRight = tex[order[2]];
    const int fromX = static_cast<int>(uvTopLeft.x * static_cast<float>(texW));
    const int fromY = static_cast<int>(uvTopLeft.y * static_cast<float>(texH));
    const SDL_Rect from{fromX, fromY, static_cast<int>(uvBottomRight.x * static_cast<float>(texW)) - fromX,
                        static_cast<int>(uvBottomRight.y * static_cast<float>(texH)) - fromY};
    const SDL_FPoint& topLeft = at[order[0]];
    const SDL_FPoint& bottomRight = at[order[2]];
    const int width = static_cast<int>(bottomRight.x - topLeft.x);
    const int height = static_cast<int>(bottomRight.y - topLeft.y);
    // A picture larger than the screen is copied whole and cut when blitted, as long as the copy stays
    // of a screen's order of size.
    const bool fits = static_cast<std::int64_t>(width) * height <=
                      kScaledCopyMaxScreens * static_cast<std::int64_t>(_targetSize.x) * _targetSize.y;
    // One tint over the whole quad can go into the copy as well (the quad is then drawn untinted).
    const bool oneTint = SameColor(colors[0], colors[1]) && SameColor(colors[0], colors[2]) &&
                         SameColor(colors[0], colors[3]);
    const bool tinted = oneTint && !SameColor(colors[0], kUntinted);
    if (alongX && alongY && fits && (oneTint || (from.w == width && from.h == height)) &&
        (from.w != width || from.h != height || tinted)) {
      if (SDL_Texture* copy = ScaledCopyOf(texture, from, width, height, oneTint ? colors[0] : kUntinted)) {
        texture = copy;
        tex[order[0]] = {OnTexelEdge(0.0F, width), OnTexelEdge(0.0F, height)};
        tex[order[1]] = {OnTexelEdge(0.0F, width), 1.0F};
        tex[order[2]] = {1.0F, 1.0F};
        tex[order[3]] = {1.0F, OnTexelEdge(0.0F, height)};
        if (oneTint) tint.fill(kUntinted);
        ++_stats.scaledCopies;
      }
    }
  }
  UseTexture(texture);
  const int base = static_cast<int>(_vertices.size());
  for (std::size_t i : order) _vertices.push_back({at[i], tint[i], tex[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

void RenderContext::StartRecording(std::vector<Item>* items) {
  Flush();
  _recording = items;
}

void RenderContext::Record(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  std::uint64_t key = 14695981039346656037ULL;
  // Our uploads by their serial and version; a texture made elsewhere (a text line) by its address,
  // whose reuse the drawer notices by other means (TextRenderer::DestroyedCount).
  std::uint64_t serial = 0;
  std::uint64_t version = 0;
  for (const auto& weak : _uploads) {
    if (auto gpu = weak.lock(); gpu && gpu->texture == texture) {
      serial = gpu->serial;
      version = gpu->version;
      break;
    }
  }
  key = Mix(key, texture);
  key = Mix(key, serial);
  key = Mix(key, version);
  float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
  for (const int index : indices) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) continue;
    const SDL_Vertex& v = vertices[static_cast<std::size_t>(index)];
    key = Mix(key, v);
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  // A pixel is drawn when its centre lies inside; one more pixel on every side covers rounding.
  const int x0 = static_cast<int>(std::floor(minX)) - 1;
  const int y0 = static_cast<int>(std::floor(minY)) - 1;
  const int x1 = static_cast<int>(std::ceil(maxX)) + 1;
  const int y1 = static_cast<int>(std::ceil(maxY)) + 1;
  _recording->push_back({key, SDL_Rect{x0, y0, x1 - x0, y1 - y0}});
}

SDL_Texture* RenderContext::ScaledCopyOf(SDL_Texture* texture, const SDL_Rect& from, int width, int height,
                                         SDL_Color tint) {
  if (from.w <= 0 || from.h <= 0 || width <= 0 || height <= 0) return nullptr;
  std::shared_ptr<GpuTexture> source;
  for (const auto& weak : _uploads) {
    if (auto gpu = weak.lock(); gpu && gpu->texture == texture) {
      source = std::move(gpu);
      break;
    }
  }
  if (!source) return nullptr;  // not one of ours (a text line): drawn as it is
  auto same = [&](const ScaledCopy& c) {
    return c.width == width && c.height == height && c.from.x == from.x && c.from.y == from.y && c.from.w == from.w &&
           c.from.h == from.h && SameColor(c.tint, tint) && c.sourceVersion == source->version &&
           c.source.lock() == source;
  };
  auto it = std::find_if(_scaled.begin(), _scaled.end(), same);
  if (it == _scaled.end()) {
    // First asked for: remembered, drawn as it is. A picture still changing size is never copied.
    _scaled.push_back({source, source->version, from, width, height, tint, nullptr, _frame});
    return nullptr;
  }
  const std::uint64_t last = it->lastFrame;
  it->lastFrame = _frame;
  if (it->copy != nullptr) return it->copy;
  if (last + 1 < _frame) return nullptr;  // not asked for in the frame before: not yet steady
  if (last == _frame) return nullptr;     // asked for twice in its first frame: still only once running

  // Stretched and tinted by the renderer itself, as it would in the draw, with nothing blended.
  SDL_Texture* copy = SDL_CreateTexture(_target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return nullptr;
  Flush();
  // Switching targets resets the clip, which a retained frame's redraw relies on: it is put back.
  SDL_Texture* previousTarget = SDL_GetRenderTarget(_target);
  const bool clip = SDL_RenderIsClipEnabled(_target) == SDL_TRUE;
  SDL_Rect clipRect{};
  SDL_RenderGetClipRect(_target, &clipRect);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const bool made = SDL_SetRenderTarget(_target, copy) == 0 && SDL_RenderCopy(_target, texture, &from, nullptr) == 0;
  SDL_SetRenderTarget(_target, previousTarget);
  SDL_RenderSetClipRect(_target, clip ? &clipRect : nullptr);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  it->copy = copy;
  return copy;
}

void RenderContext::DrawPixelTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                                       std::span<const int> indices) {
  if (_target == nullptr || vertices.empty() || indices.size() < 3) return;
  if (_recording != nullptr) {
    Record(texture, vertices, indices);
    return;
  }
  UseTexture(texture);
  const int base = static_cast<int>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  const std::size_t whole = indices.size() - indices.size() % 3;
  for (std::size_t i = 0; i < whole; ++i) _indices.push_back(base + indices[i]);
}

void RenderContext::DrawWorldQuad(const Texture* texture, Rect uv, const std::array<Vec3, 4>& corners, Color color) {
  if (_target == nullptr) return;
  SDL_Texture* gpu = nullptr;
  if (texture != nullptr) {
    gpu = Upload(*texture);
    if (gpu == nullptr) return;
  }
  std::array<SDL_FPoint, 4> px{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec3 p = _worldToPixels.Apply(corners[i]);
    px[i] = {p.x, p.y};
  }
  const float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
  const std::array<SDL_FPoint, 4> uvs{SDL_FPoint{u0, v1}, SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1}};
  const Color32 c = ToColor32(color);
  const SDL_Color sc{c.r, c.g, c.b, c.a};
  DrawPixelQuad(gpu, px, uvs, {sc, sc, sc, sc});
}

Rect RenderContext::UvRect(const Sprite& sprite) {
  const Texture& texture = *sprite.GetTexture();
  const Rect src = sprite.SourceRect();
  const auto tw = static_cast<float>(texture.Width());
  const auto th = static_cast<float>(texture.Height());
  return {src.x / tw, src.y / th, src.width / tw, src.height / th};
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2D& spriteToWorld, Color tint) {
  const Rect r = sprite.LocalRect();
  DrawWorldQuad(sprite.GetTexture().get(), UvRect(sprite),
                {spriteToWorld.Apply({r.x, r.y, 0}), spriteToWorld.Apply({r.x, r.yMax(), 0}),
                 spriteToWorld.Apply({r.xMax(), r.yMax(), 0}), spriteToWorld.Apply({r.xMax(), r.y, 0})},
                tint);
}

void RenderContext::Flush() {
  if (_target != nullptr && !_indices.empty()) {
    SDL_RenderGeometry(_target, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    ++_stats.batches;
    _stats.triangles += static_cast<int>(_indices.size() / 3);
  }
  _vertices.clear();
  _indices.clear();
}

}  // namespace platform
