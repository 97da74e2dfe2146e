/*
 * Each pick walks the scene trees afresh and flattens them into scratch lists of canvases, UI
 * elements and world objects, stamping records with a running visit number. The UI list is sorted
 * front to back and tested first; the world list is consulted only when no UI element was hit. The
 * lists hold raw pointers into the scenes, so their contents matter only during the pick that
 * filled them.
 */
#include "platform/input/PointerHitTester.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/input/PointerArea.h"
#include "platform/input/PointerHandler.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {
template <class T>
T* Usable(const SceneObject& obj) {
  T* c = obj.GetComponent<T>();
  return c != nullptr && c->IsActiveAndEnabled() ? c : nullptr;
}

bool RaycastImage(const SceneObject& obj) {
  for (Image* image : obj.GetComponents<Image>())
    if (image->raycastTarget && image->IsActiveAndEnabled()) return true;
  return false;
}
}  // namespace

bool PointerHitTester::HasHandler(const SceneObject& obj) {
  if (obj.IsDestroyed() || !obj.ActiveInHierarchy()) return false;
  for (PointerHandler* h : obj.GetComponents<PointerHandler>()) {
    // The enabled state lives on Component, so this casts across to it; a handler that is not also
    // a Component counts as absent.
    const auto* c = dynamic_cast<const Component*>(h);
    if (c != nullptr && c->IsActiveAndEnabled()) return true;
  }
  return false;
}

SceneObject* PointerHitTester::HandlerTarget(SceneObject* hit) {
  for (SceneObject* o = hit; o != nullptr; o = o->Parent())
    if (HasHandler(*o)) return o;
  return nullptr;
}

void PointerHitTester::Collect(SceneObject& obj, std::ptrdiff_t canvas, bool handlerAbove) {
  if (!obj.ActiveInHierarchy() || obj.IsDestroyed()) return;  // nothing below an inactive object counts
  // Taken before the children are visited, so a child outranks its parent and a later sibling
  // outranks an earlier sibling's whole subtree.
  const std::size_t order = _order++;
  const bool handler = HasHandler(obj);
  if (auto* c = obj.GetComponent<Canvas>()) {
    // Usability carries down: an enabled canvas nested in a disabled one stays unusable. The
    // record is pushed before the element check below, so an object with its own canvas belongs to
    // that canvas.
    const bool parentUsable = canvas < 0 || _canvases[static_cast<std::size_t>(canvas)].usable;
    _canvases.push_back({c, order, parentUsable && c->IsActiveAndEnabled()});
    canvas = static_cast<std::ptrdiff_t>(_canvases.size() - 1);
  }
  if (canvas >= 0 && _canvases[static_cast<std::size_t>(canvas)].usable) {
    if (auto* rt = Usable<RectTransform>(obj)) {
      if (handler || RaycastImage(obj)) _ui.push_back({static_cast<std::size_t>(canvas), order, rt});
    }
  }
  auto* area = Usable<PointerArea>(obj);
  auto* renderer = Usable<SpriteRenderer>(obj);
  // A renderer without a sprite is dropped here so that a PointerArea on the same object supplies
  // the sorting values instead.
  if (renderer != nullptr && !renderer->sprite) renderer = nullptr;
  if ((area != nullptr || renderer != nullptr) && (handler || handlerAbove)) {
    WorldRecord r;
    // With both present, the renderer decides the order while the area decides the bounds.
    r.layer = renderer != nullptr ? renderer->sortingLayer : area->sortingLayer;
    r.sortingOrder = renderer != nullptr ? renderer->sortingOrder : area->sortingOrder;
    r.order = order;
    r.obj = &obj;
    r.bounds = area != nullptr ? area->Bounds() : renderer->Bounds();
    _world.push_back(r);
  }
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) Collect(*obj.GetChild(i), canvas, handler || handlerAbove);
}

SceneObject* PointerHitTester::Pick(Vec2 screenPoint) {
  // NaN or infinite coordinates would make the rectangle comparisons meaningless, so they hit
  // nothing.
  if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return nullptr;
  _canvases.clear();
  _ui.clear();
  _world.clear();
  _order = 0;
  const Scene* scenes[2] = {&_scenes.PersistentScene(), _scenes.ActiveScene()};
  for (const Scene* scene : scenes) {
    if (scene == nullptr) continue;
    for (std::size_t i = 0; i < scene->RootCount(); ++i) Collect(*scene->GetRoot(i), -1, false);
  }
  if (SceneObject* ui = PickUi(screenPoint)) return ui;
  return PickWorld(screenPoint);
}

SceneObject* PointerHitTester::PickUi(Vec2 screenPoint) {
  // The layout follows the screen, which may have changed size since the canvases last updated.
  for (const CanvasRecord& c : _canvases)
    if (c.usable && c.canvas->IsRootCanvas()) c.canvas->Refresh();
  // The canvas's own sortingOrder dominates: element 3 on a canvas with sortingOrder 5 comes
  // before element 40 on one with 0. Visit numbers are unique within a pick, so the order never
  // depends on the sort's handling of ties.
  auto drawOrder = [this](const UiRecord& r) {
    const CanvasRecord& c = _canvases[r.canvas];
    return std::make_tuple(c.canvas->sortingOrder, c.order, r.order);
  };
  std::sort(_ui.begin(), _ui.end(), [&](const UiRecord& a, const UiRecord& b) { return drawOrder(a) > drawOrder(b); });
  for (const UiRecord& r : _ui) {
    const Canvas* root = Canvas::RootOf(r.rect->Owner());
    const Camera* camera = root != nullptr ? root->EffectiveCamera() : nullptr;
    if (RectTransformUtility::RectangleContainsScreenPoint(*r.rect, screenPoint, camera)) return &r.rect->Owner();
  }
  return nullptr;
}

SceneObject* PointerHitTester::PickWorld(Vec2 screenPoint) {
  if (_world.empty()) return nullptr;
  const Camera* camera = Camera::Main();
  // Without a main camera the screen point is used as the world point unchanged.
  const Vec2 p =
      camera != nullptr ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0F}).XY() : screenPoint;
  auto drawOrder = [](const WorldRecord& r) { return std::make_tuple(r.layer, r.sortingOrder, r.order); };
  std::sort(_world.begin(), _world.end(),
            [&](const WorldRecord& a, const WorldRecord& b) { return drawOrder(a) > drawOrder(b); });
  for (const WorldRecord& r : _world) {
    const Vec3 lo = r.bounds.Min();
    const Vec3 hi = r.bounds.Max();
    // Edges count as inside, and depth is ignored.
    if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) return r.obj;
  }
  return nullptr;
}

}  // namespace platform
