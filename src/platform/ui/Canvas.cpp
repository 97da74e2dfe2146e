/*
 * Fits a root canvas to its camera's view or, with no camera, to the whole screen. The target
 * pixels give a scale factor, the factor gives the size in canvas units, and Refresh writes size,
 * position and scale to the RectTransform and Transform. No result is cached here, so each query
 * works from the current screen and camera.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Camera* Canvas::EffectiveCamera() const { return renderCamera != nullptr ? renderCamera : Camera::Main(); }

platform::Rect Canvas::TargetPixels() const {
  if (const Camera* cam = EffectiveCamera()) return cam->PixelRect();
  return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
  const platform::Rect px = TargetPixels();
  // The negated tests also turn NaN away, so neither logarithm below sees a zero or negative
  // ratio.
  if (!(referenceResolution.x > 0.0F) || !(referenceResolution.y > 0.0F) || !(px.width > 0.0F) ||
      !(px.height > 0.0F))
    return 1.0F;
  // 3840x1080 pixels against 1920x1080 give logarithms 1 and 0; a match of 0.5 blends them to 0.5,
  // a factor of about 1.41.
  const float logWidth = std::log2(px.width / referenceResolution.x);
  const float logHeight = std::log2(px.height / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
  const platform::Rect px = TargetPixels();
  const float s = ScaleFactor();
  return {px.width / s, px.height / s};
}

float Canvas::WorldUnitsPerCanvasUnit() const {
  const Camera* cam = EffectiveCamera();
  if (cam == nullptr) return ScaleFactor();
  const float height = Size().y;
  return height > 0.0F ? cam->ViewSize().y / height : 1.0F;
}

bool Canvas::IsRootCanvas() const {
  const SceneObject* parent = Owner().Parent();
  // The search starts at the parent, so a canvas does not find itself.
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

RectTransform& Canvas::GetRectTransform() const { return RectTransform::Of(Owner()); }

Canvas* Canvas::RootOf(const SceneObject& obj) {
  Canvas* root = nullptr;
  // Each canvas met on the way up replaces the last, so the highest one wins.
  for (const SceneObject* o = &obj; o != nullptr; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::Refresh() {
  if (!IsRootCanvas()) return false;
  RectTransform& rt = GetRectTransform();
  Transform& t = GetTransform();
  const Vec3 posBefore = t.Position();
  const Vec3 scaleBefore = t.LossyScale();
  const Vec2 sizeBefore = rt.SizeDelta();

  const Vec2 center{0.5F, 0.5F};
  // Setting anchors or pivot re-places the RectTransforms below, so it is skipped once they are
  // centred.
  if (rt.AnchorMin() != center || rt.AnchorMax() != center) rt.SetAnchors(center, center);
  if (rt.Pivot() != center) rt.SetPivot(center);
  rt.SetSizeDelta(Size());

  Vec2 where;
  if (const Camera* cam = EffectiveCamera()) {
    where = cam->GetTransform().Position().XY();
  } else {
    where = TargetPixels().Center();
  }
  t.SetPosition({where.x, where.y, posBefore.z});
  t.SetRotation(0.0F);
  const float k = WorldUnitsPerCanvasUnit();
  const Transform* parent = t.Parent();
  const Vec3 ps = parent != nullptr ? parent->LossyScale() : Vec3{1, 1, 1};
  // The local scale is relative to the parent, so the parent's world scale is divided out: 0.01
  // under a parent scale of 2 becomes 0.005. A zero parent scale leaves k undivided.
  auto div = [](float a, float b) { return b != 0.0F ? a / b : a; };
  t.SetLocalScale({div(k, ps.x), div(k, ps.y), t.LocalScale().z});

  return !(t.Position() == posBefore) || !(t.LossyScale() == scaleBefore) || !(rt.SizeDelta() == sizeBefore);
}

}  // namespace platform
