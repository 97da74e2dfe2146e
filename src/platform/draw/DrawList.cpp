#include "platform/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/IWorldDrawable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace platform {

namespace {

bool Live(const Component& c) { return c.Enabled() && !c.IsDestroyed(); }
}  // namespace

void DrawList::Collect(const SceneManager& scenes) {
  _world.clear();
  _canvases.clear();
  _ui.clear();
  _next = 0;
  const Scene& persistent = scenes.PersistentScene();
  for (std::size_t i = 0; i < persistent.RootCount(); ++i) Visit(*persistent.GetRoot(i), -1, 1.0F);
  if (const Scene* active = scenes.ActiveScene())
    for (std::size_t i = 0; i < active->RootCount(); ++i) Visit(*active->GetRoot(i), -1, 1.0F);

  std::sort(_world.begin(), _world.end(), [](const WorldItem& a, const WorldItem& b) {
    return std::tie(a.sortingLayer, a.sortingOrder, a.hierarchy) <
           std::tie(b.sortingLayer, b.sortingOrder, b.hierarchy);
  });

  // Canvases into draw order; the UI items follow their canvas's new place.
  std::sort(_canvases.begin(), _canvases.end(), [](const CanvasItem& a, const CanvasItem& b) {
    const int oa = a.canvas->sortingOrder;
    const int ob = b.canvas->sortingOrder;
    return oa != ob ? oa < ob : a.hierarchy < b.hierarchy;
  });
  _rank.resize(_canvases.size());
  for (std::size_t i = 0; i < _canvases.size(); ++i) _rank[_canvases[i].found] = static_cast<std::uint32_t>(i);
  for (UiItem& item : _ui) item.canvas = _rank[item.canvas];
  std::sort(_ui.begin(), _ui.end(), [](const UiItem& a, const UiItem& b) {
    if (a.canvas != b.canvas) return a.canvas < b.canvas;
    if (a.hierarchy != b.hierarchy) return a.hierarchy < b.hierarchy;
    return a.image != nullptr && b.image == nullptr;
  });
}

void DrawList::Visit(const SceneObject& obj, int canvas, float alpha) {
  if (!obj.ActiveInHierarchy() || obj.IsDestroyed()) return;
  const std::uint32_t hierarchy = _next++;

  if (const auto* sr = obj.GetComponent<SpriteRenderer>(); sr != nullptr && Live(*sr) && sr->sprite)
    _world.push_back({sr, nullptr, sr->sortingLayer, sr->sortingOrder, hierarchy});
  if (auto* drawable = obj.GetComponent<IWorldDrawable>()) {
    const auto* component = dynamic_cast<const Component*>(drawable);
    if (component == nullptr || Live(*component))
      _world.push_back({nullptr, drawable, drawable->DrawSortingLayer(), drawable->DrawSortingOrder(), hierarchy});
  }

  if (auto* c = obj.GetComponent<Canvas>()) {
    if (!Live(*c)) return;
    canvas = static_cast<int>(_canvases.size());
    _canvases.push_back({c, hierarchy, static_cast<std::uint32_t>(canvas)});
  }
  if (const auto* group = obj.GetComponent<CanvasGroup>(); group != nullptr && Live(*group))
    alpha *= Clamp01(group->alpha);
  if (canvas >= 0) {
    const auto index = static_cast<std::uint32_t>(canvas);
    if (const auto* image = obj.GetComponent<Image>(); image != nullptr && Live(*image))
      _ui.push_back({image, nullptr, index, hierarchy, alpha});
    if (const auto* label = obj.GetComponent<TextLabel>(); label != nullptr && Live(*label))
      _ui.push_back({nullptr, label, index, hierarchy, alpha});
  }
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) Visit(*obj.GetChild(i), canvas, alpha);
}

}  // namespace platform
