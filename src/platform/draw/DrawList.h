#pragma once
// What a frame draws, in the order it draws it; pointer hit-testing walks the same lists backwards
// (UI before world, the last drawn first).
//
// World: every enabled SpriteRenderer with a sprite and every enabled IWorldDrawable, ascending by
// (sorting layer value, sorting order, hierarchy order). UI: canvases ascending by (sortingOrder,
// hierarchy order), and inside a canvas its enabled Images and TextLabels in hierarchy order (an
// object's Image before its TextLabel). Hierarchy order is the depth-first pre-order position in the
// persistent scene, then in the active scene. Only objects active in the hierarchy count; a UI element
// belongs to the nearest canvas at or above it, and a disabled canvas hides its branch. Elements
// outside any canvas are not drawn.
//
// Collect reuses its buffers: once they have grown to a scene's size, it allocates nothing.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Canvas;
class Image;
class IWorldDrawable;
class SceneManager;
class SceneObject;
class SpriteRenderer;
class TextLabel;

class DrawList {
 public:
  struct WorldItem {
    const SpriteRenderer* sprite = nullptr;  // one of the two is set
    IWorldDrawable* drawable = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint32_t hierarchy = 0;
  };
  struct CanvasItem {
    Canvas* canvas = nullptr;
    std::uint32_t hierarchy = 0;
    std::uint32_t found = 0;  // the order canvases were found in, which UI items refer to while collecting
  };
  struct UiItem {
    const Image* image = nullptr;  // one of the two is set
    const TextLabel* label = nullptr;
    std::uint32_t canvas = 0;  // index into Canvases()
    std::uint32_t hierarchy = 0;
    // The product of the enabled CanvasGroups' alphas at the object and above (the first group of
    // each object counts).
    float alpha = 1.0F;
  };

  // Gathers the manager's persistent and active scenes as they stand now.
  void Collect(const SceneManager& scenes);

  std::span<const WorldItem> World() const { return _world; }
  std::span<const CanvasItem> Canvases() const { return _canvases; }
  std::span<const UiItem> Ui() const { return _ui; }

 private:
  void Visit(const SceneObject& obj, int canvas, float alpha);

  std::vector<WorldItem> _world;
  std::vector<CanvasItem> _canvases;
  std::vector<UiItem> _ui;
  std::vector<std::uint32_t> _rank;  // canvas index in discovery order -> position in draw order
  std::uint32_t _next = 0;
};

}  // namespace platform
