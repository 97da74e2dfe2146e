#pragma once
// Finds what lies under a screen point, in the draw order turned around: the topmost object is the
// one drawn last, and the UI is above the world. Only active objects and enabled components count.
//
// UI: canvases from the highest (sortingOrder, then hierarchy order) down; inside a canvas, elements
// from the last in hierarchy order back to the first. An element takes pointers when it has a
// RectTransform under an enabled canvas and either an enabled Image with raycastTarget or an enabled
// pointer handler; its rectangle is tested through the root canvas's camera. A raycast-target image
// with no handler at or above it still catches the pointer (a panel's backdrop stops presses from
// reaching the kitchen behind it); set raycastTarget to false on pictures that should let them through.
//
// World: objects with an enabled SpriteRenderer that has a sprite, or an enabled PointerArea, from the
// highest (sorting layer, sortingOrder, hierarchy order) down, tested by their axis-aligned world
// bounds (the PointerArea's when there is one) through the main camera. Only objects with a pointer
// handler at or above them take part: a picture nobody listens to never hides one behind it.
//
// Hierarchy order is depth-first pre-order, the persistent scene's objects before the active scene's.

#include <cstddef>
#include <vector>

#include "platform/base/Math.h"

namespace platform {

class Canvas;
class Camera;
class RectTransform;
class SceneManager;
class SceneObject;

class PointerHitTester {
 public:
  explicit PointerHitTester(SceneManager& scenes) : _scenes(scenes) {}

  // The topmost object taking pointers under the screen point (pixels, origin bottom-left); nullptr
  // when there is none.
  SceneObject* Pick(Vec2 screenPoint);

  // Where events for hit go: hit itself or its nearest ancestor with an enabled pointer handler;
  // nullptr when there is none (or hit is nullptr).
  static SceneObject* HandlerTarget(SceneObject* hit);
  // Whether obj has an enabled pointer handler on an active object (and is not being destroyed).
  static bool HasHandler(const SceneObject& obj);

 private:
  struct CanvasRecord {
    Canvas* canvas = nullptr;
    std::size_t order = 0;
    bool usable = false;
  };
  struct UiRecord {
    std::size_t canvas = 0;
    std::size_t order = 0;
    RectTransform* rect = nullptr;
  };
  struct WorldRecord {
    int layer = 0;
    int sortingOrder = 0;
    std::size_t order = 0;
    SceneObject* obj = nullptr;
    Bounds bounds;
  };

  // canvas: the index of the nearest canvas above (-1: none); handlerAbove: an ancestor has a handler.
  void Collect(SceneObject& obj, std::ptrdiff_t canvas, bool handlerAbove);
  SceneObject* PickUi(Vec2 screenPoint);
  SceneObject* PickWorld(Vec2 screenPoint);

  SceneManager& _scenes;
  // Scratch lists, kept between picks so that a pick allocates nothing once they have grown.
  std::vector<CanvasRecord> _canvases;
  std::vector<UiRecord> _ui;
  std::vector<WorldRecord> _world;
  std::size_t _order = 0;
};

}  // namespace platform
