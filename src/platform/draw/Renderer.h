#pragma once
// Draws a frame of the running scenes through SDL's 2D renderer: the same code draws in the window
// (the GPU renderer) and headless (the software renderer on a surface).
//
// A frame, from the camera (Camera::Main() unless given): the camera's pixels cleared to its
// background colour (opaque: a screen has no transparency) and clipped to; the world sprites and
// other world drawables in DrawList order through the camera; then every canvas's Images and
// TextLabels in DrawList order, each canvas through its own camera (or in screen points without
// one), after Canvas::Refresh(). Without a camera the world is not drawn and nothing is cleared.
//
// How things draw:
// - SpriteRenderer: the sprite's region over Sprite::LocalRect() through DrawMatrix(), multiplied by
//   `color` (tint and alpha).
// - Image: the sprite's region over DrawRect() in the object's RectTransform, multiplied by `color`
//   with its alpha times the CanvasGroup alpha; without a sprite, the rectangle in the colour.
//   Filled images show part of it: Horizontal and Vertical clip the quad and its texture
//   coordinates together; Radial360 is a pie from the centre starting at fillOrigin (0 bottom,
//   1 right, 2 top, 3 left), clockwise when fillClockwise, the rectangle taken as a square so that
//   0.25 covers a quadrant.
//   Sliced images (with a sprite that has a border) draw as the nine parts of NineSlice, each its own
//   texture region over its own rectangle; their fill settings cut the whole sliced picture as above,
//   each part keeping what lies inside it, so a sliced bar filled to 60 % shows its left cap whole and
//   its right cap not at all.
// - TextLabel: see TextRenderer (rasterised at the canvas scale factor).
//
// Material properties, read from a SpriteRenderer's or an Image's `properties`:
// - "_Fill" (float, 0..1, unset 1): a bar fill; only the left fraction of the picture's width shows
//   (the texture's left, so a flipX mirrors it with the picture). Combines with the image fills.
// - "_Arc2" (float, degrees): a radial arc; only the part of the picture within that many degrees of
//   the top, clockwise about its centre, shows (0 or less: nothing; 360 or more: all). Ignored on a
//   Radial360 image, whose own pie wins.
// - "_Color" and "_Color2" (colours): a vertical two-colour gradient multiplied with the tint,
//   _Color along the picture's top edge and _Color2 along its bottom (the texture's top and bottom
//   rows), blended linearly by per-vertex colours. An unset _Color reads as white; an unset _Color2
//   reads as _Color, so _Color alone is a plain extra tint.
//
// A picture is drawn only over the part of it that holds any alpha (Sprite::VisibleFraction), where
// that leaves every pixel as drawing it whole would: most of the game's art is transparent around its
// shape, and filling those pixels was most of a frame's work.
//
// Steady-state frames allocate nothing: the draw lists, the triangle batches and the text cache
// keep their buffers. Destroy the renderer before its target.

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/FillMesh.h"
#include "platform/render/RenderContext.h"
#include "platform/text/TextRenderer.h"

namespace platform {

class Camera;
class Image;
class MaterialPropertyBlock;
class SceneManager;
class SpriteRenderer;

class Renderer {
 public:
  Renderer() = default;
  explicit Renderer(SDL_Renderer* target) { SetTarget(target); }
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Where frames are drawn; a different target than before means the old one is gone (see RenderContext).
  void SetTarget(SDL_Renderer* target) { _context.SetTarget(target); }
  SDL_Renderer* Target() const { return _context.Target(); }

  // Draws the active scene manager's scenes from Camera::Main(); nothing without a target or manager.
  void DrawFrame();
  // Draws scenes from camera (nullptr: no world, canvases in screen points unless they name a camera).
  void DrawFrame(const SceneManager& scenes, const Camera* camera);

  // DrawFrame in two steps, so that a caller can learn whether a frame changes anything before it
  // draws anything: PrepareFrame gathers what the frame draws (and, retained, sums it up) and says
  // whether it changes any pixel (always, unless retained); DrawPrepared then draws that frame. Draw
  // the prepared frame in the same frame, before the scenes change; DrawPrepared without a prepared
  // frame draws nothing. A prepared frame that is never drawn is dropped by the next PrepareFrame; the
  // retained frame kept is then still the last one drawn, and the next is found against it.
  bool PrepareFrame();
  bool PrepareFrame(const SceneManager& scenes, const Camera* camera);
  void DrawPrepared();

  // Retained frames (off unless set): the frame is kept in a texture of the target's size, and each
  // DrawFrame redraws in it only the pixels that what it draws changed since the frame before (found
  // by summing up every quad and triangle batch first, see RenderContext::Item), then copies it to the
  // target. The pixels are those of drawing it whole. For a window, whose frame is drawn again 60
  // times a second while most of it stands still. A camera that shows part of the screen, or none,
  // draws whole.
  void SetRetained(bool retained);
  // Whether the last DrawFrame changed any pixel (always, unless retained).
  bool LastFrameChanged() const { return _changed; }

  RenderContext& Context() { return _context; }
  TextRenderer& Text() { return _text; }
  // The lists the last frame was drawn from.
  const DrawList& LastDrawList() const { return _list; }

 private:
  // A picture's look from its tint and material properties.
  struct Look {
    Color top;     // the colour along the picture's top edge
    Color bottom;  // and along its bottom edge
    float fill = 1.0F;
    bool arc = false;
    float arcDegrees = 360.0F;
  };
  static Look LookOf(const MaterialPropertyBlock& properties, Color tint);

  // Sums up a retained frame and finds its changed pixels (see SetRetained); false when it cannot be kept.
  bool PrepareRetained(const Camera& camera);
  // Draws the frame PrepareRetained summed up.
  void DrawRetained(const Camera& camera);
  void ForgetKeptFrame();
  // Clears the camera's pixels (or only dirty, and clips to it) and draws the lists.
  void DrawScene(const Camera* camera, const SDL_Rect* dirty);
  // The world from camera (none: no world) and the canvases, through the context.
  void DrawItems(const Camera* camera);
  void DrawSprite(const SpriteRenderer& sprite);
  void DrawImage(const Image& image, const Affine2D& worldToPixels, float alpha);
  // Sends mesh (local units, inside part) through localToPixels, part showing the texture region uv;
  // the gradient runs over rect, the whole picture (part is rect itself unless the picture is sliced).
  void EmitMesh(SDL_Texture* texture, const FillMesh& mesh, const Affine2D& localToPixels, Rect rect, Rect part,
                Rect uv, const Look& look);

  RenderContext _context;
  TextRenderer _text;
  DrawList _list;
  FillMesh _mesh;
  FillMesh _part;  // one part of a sliced picture's _mesh
  std::array<SDL_Vertex, FillMesh::kMaxPoints> _vertices{};
  std::array<int, FillMesh::kMaxPoints> _indices{};

  bool _retained = false;
  bool _changed = true;
  bool _prepared = false;          // a frame is prepared and not yet drawn
  bool _preparedRetained = false;  // and it is drawn retained
  const Camera* _preparedCamera = nullptr;
  SDL_Rect _dirty{0, 0, 0, 0};     // the retained frame's pixels to redraw
  SDL_Texture* _kept = nullptr;  // the retained frame, on the target of _keptTargetId
  std::uint64_t _keptTargetId = 0;
  Vec2Int _keptSize{0, 0};
  Color32 _keptBackground{};
  std::uint64_t _keptTextsDestroyed = 0;
  std::vector<RenderContext::Item> _items;      // this frame's
  std::vector<RenderContext::Item> _lastItems;  // the kept frame's
  bool _keptValid = false;                      // whether _kept holds the frame of _lastItems
};

}  // namespace platform
