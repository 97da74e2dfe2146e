#pragma once
// Where a frame's triangles go: SDL's 2D renderer (the GPU one in a window, the software one on a
// surface when headless) and the mapping from world units to its pixels for the camera being drawn.
// Quads and triangles are queued, batched by texture and sent with SDL_RenderGeometry. Each Texture
// is uploaded once, kept in its `gpuCache`, and uploaded again when its Generation() changes; uploads
// filter linearly. A texture read from a file gives its decoded pixels back once uploaded
// (Texture::ReleasePixels), so a picture is held once, by the target, not twice. Pixels here are the target's: origin top-left, y down.
//
// SDL's software renderer stretches a scaled picture anew at every draw, several times slower than
// blitting one of its own size, and blends a tinted one (colour or alpha) through a generic blitter
// over ten times slower than an untinted one. There, an upright, unflipped picture drawn at the same
// size and in the same single tint in two frames running is drawn from then on, untinted, from a copy
// that the renderer itself stretched and tinted once (the same pixels, to within a level of rounding
// in the tinted blend), until it has gone unused for kScaledCopyIdleFrames frames or its texture changes.
//
// Lifetime: destroy the context before its target (it releases its uploads on the target). Moving to
// another target means the previous one is gone: what was uploaded there is forgotten, not released
// (SDL released it with that renderer), and every texture is uploaded again.
//
// Nothing here allocates once the batch buffers have grown to a frame's size and the textures are up.

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Transform.h"

namespace platform {

class Camera;
class Sprite;
class Texture;
struct GpuTexture;

class RenderContext {
 public:
  RenderContext() = default;
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // Draws into target from now on; nullptr draws nothing. See the lifetime rule above.
  void SetTarget(SDL_Renderer* target);
  SDL_Renderer* Target() const { return _target; }
  // Whether the target is SDL's software renderer (which blits upright quads as rectangles).
  bool IsSoftware() const { return _software; }
  // Unique for each target set (never reused), so a cache keyed by it cannot mistake a new target for a dead one.
  std::uint64_t TargetId() const { return _targetId; }
  // Starts a frame: reads the target's pixel size and zeroes the frame's counters.
  void BeginFrame();
  // The target's size in pixels, as of BeginFrame.
  Vec2Int TargetSize() const { return _targetSize; }

  // Maps world units to pixels as camera sees them; nullptr: world units are screen points (pixels, y up).
  void SetCamera(const Camera* camera);
  // World units to target pixels for the camera set.
  const Affine2D& WorldToPixels() const { return _worldToPixels; }
  // World units (screen points without a camera) to target pixels, at the current screen size.
  static Affine2D ViewMatrix(const Camera* camera);

  // The target's copy of texture, uploaded the first time and whenever its pixels changed; nullptr
  // without a target or when SDL refuses (logged once per texture).
  SDL_Texture* Upload(const Texture& texture);

  // A sprite's region normalised over its texture: x from the left, y down from the top row.
  static Rect UvRect(const Sprite& sprite);
  // Draws a sprite's region over its LocalRect() placed in the world by spriteToWorld (for a
  // SpriteRenderer, its DrawMatrix()), the pixels multiplied by tint.
  void DrawSprite(const Sprite& sprite, const Affine2D& spriteToWorld, Color tint);
  // Draws a texture region (uv: normalised over the texture, x from the left, y down from the top
  // row) over four world corners: lower-left, upper-left, upper-right, lower-right of the region.
  // A nullptr texture fills the quad with the colour.
  void DrawWorldQuad(const Texture* texture, Rect uv, const std::array<Vec3, 4>& corners, Color color);
  // Queues a quad in target pixels, corners and their uvs and colours in the order lower-left,
  // upper-left, upper-right, lower-right. A quad with edges along the pixel grid is snapped to whole
  // pixels (crisp, and SDL's software renderer then blits it as a rectangle, its uvs then set on whole
  // texels as that blit takes them). Quads wholly outside the target are dropped.
  void DrawPixelQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
                     const std::array<SDL_FPoint, 4>& uvs, const std::array<SDL_Color, 4>& colors);
  // Queues triangles in target pixels: indices into vertices, three per triangle.
  void DrawPixelTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  // Sends what is queued to the target. Needed before any other SDL call that draws or changes state.
  void Flush();

  // One quad or triangle batch a frame draws, summed up: a key of everything that decides its pixels
  // (texture and its pixels' version, corners, texture coordinates, colours) and the whole pixels it
  // may touch. Two frames whose items agree draw the same pixels.
  struct Item {
    std::uint64_t key = 0;
    SDL_Rect bounds{};
  };
  // From StartRecording to StopRecording, quads and triangles are summed up into items and not drawn
  // (uploads still happen, so the drawing pass after it finds every texture up).
  void StartRecording(std::vector<Item>* items);
  void StopRecording() { _recording = nullptr; }

  // What the frame sent, since BeginFrame.
  struct Stats {
    int batches = 0;       // SDL_RenderGeometry calls
    int triangles = 0;     // triangles in them
    int uploads = 0;       // textures uploaded
    int scaledCopies = 0;  // quads drawn from a copy stretched (or tinted) beforehand
  };
  // Frames a stretched copy is kept without being drawn.
  static constexpr std::uint64_t kScaledCopyIdleFrames = 120;
  // The largest stretched copy, in screens' worth of pixels.
  static constexpr std::int64_t kScaledCopyMaxScreens = 2;
  const Stats& FrameStats() const { return _stats; }

 private:
  // A part of an uploaded texture, stretched to the size it is drawn at and tinted (see above).
  struct ScaledCopy {
    std::weak_ptr<GpuTexture> source;  // the upload it was made from
    std::uint64_t sourceVersion = 0;   // and that upload's pixels
    SDL_Rect from{};                   // texels of the source
    int width = 0;                     // the drawn size, in pixels
    int height = 0;
    SDL_Color tint{255, 255, 255, 255};  // colour and alpha multiplied in
    SDL_Texture* copy = nullptr;       // made the second frame running it is asked for
    std::uint64_t lastFrame = 0;
  };
  void ReleaseUploads();
  void UseTexture(SDL_Texture* texture);
  // The copy of from (texels of texture) stretched to width x height pixels and multiplied by tint, or
  // nullptr to draw texture itself.
  SDL_Texture* ScaledCopyOf(SDL_Texture* texture, const SDL_Rect& from, int width, int height, SDL_Color tint);
  void DropScaledCopies(bool all);
  // Sums a quad or triangles up into the recording.
  void Record(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

  SDL_Renderer* _target = nullptr;
  std::uint64_t _targetId = 0;
  bool _software = false;  // SDL's software renderer, whose rectangle blits take whole texels
  // Alive while the target is; uploads hold it weakly to know whether they may release their texture.
  std::shared_ptr<int> _targetAlive;
  std::vector<std::weak_ptr<GpuTexture>> _uploads;
  std::vector<ScaledCopy> _scaled;
  std::uint64_t _frame = 0;
  std::vector<Item>* _recording = nullptr;
  Vec2Int _targetSize{0, 0};
  Affine2D _worldToPixels;
  SDL_Texture* _batchTexture = nullptr;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  Stats _stats;
};

}  // namespace platform
