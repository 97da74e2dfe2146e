#include "platform/render/Camera.h"

#include "platform/base/Services.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {
bool Usable(const Camera& c) { return c.Enabled() && !c.IsDestroyed() && c.Owner().ActiveInHierarchy(); }

// Depth first, without collecting into a list: the renderer and every canvas ask each frame.
Camera* FirstUsable(const SceneObject& obj) {
  // An inactive object makes everything below it inactive too, so the whole branch can be skipped.
  if (!obj.ActiveInHierarchy()) return nullptr;
  if (Camera* first = obj.GetComponent<Camera>()) {
    if (Usable(*first)) return first;
    for (Camera* c : obj.GetComponents<Camera>())  // rare: a disabled camera, perhaps another beside it
      if (Usable(*c)) return c;
  }
  // Children come after the object's own cameras, which makes the result the first in pre-order.
  for (std::size_t i = 0; i < obj.ChildCount(); ++i)
    if (Camera* c = FirstUsable(*obj.GetChild(i))) return c;
  return nullptr;
}

Camera* FirstUsable(const Scene& scene) {
  for (std::size_t i = 0; i < scene.RootCount(); ++i)
    if (Camera* c = FirstUsable(*scene.GetRoot(i))) return c;
  return nullptr;
}
// The camera SetMain chose for the run, if any.
struct MainCamera {
  Camera* camera = nullptr;
};
Camera*& Chosen() { return Services::Current().Get<MainCamera>().camera; }
}  // namespace

Camera::~Camera() {
  if (Chosen() == this) Chosen() = nullptr;
}

Camera* Camera::Main() {
  if (Camera* chosen = Chosen(); chosen != nullptr && Usable(*chosen)) return chosen;
  SceneManager* m = SceneManager::Active();
  if (m == nullptr) return nullptr;
  if (Scene* active = m->ActiveScene())
    if (Camera* c = FirstUsable(*active)) return c;
  return FirstUsable(m->PersistentScene());
}

void Camera::SetMain(Camera* camera) { Chosen() = camera; }

Rect Camera::PixelRect() const {
  const auto w = static_cast<float>(Screen::Width());
  const auto h = static_cast<float>(Screen::Height());
  // On a 1920 x 1080 screen a viewportRect of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}, the
  // right half.
  return {viewportRect.x * w, viewportRect.y * h, viewportRect.width * w, viewportRect.height * h};
}

void Camera::SetPixelRect(Rect pixels) {
  const auto w = static_cast<float>(Screen::Width());
  const auto h = static_cast<float>(Screen::Height());
  viewportRect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.height > 0.0F ? r.width / r.height : 1.0F;
}

float Camera::PixelsPerUnit() const {
  // A pixel rectangle 1080 high with orthographicSize 5 gives 1080 / 10 = 108.
  return orthographicSize > 0.0F ? PixelRect().height / (2.0F * orthographicSize) : 0.0F;
}

Vec2 Camera::ViewSize() const { return {2.0F * orthographicSize * Aspect(), 2.0F * orthographicSize}; }

Rect Camera::ViewRect() const {
  const Vec2 size = ViewSize();
  const Vec3 p = GetTransform().Position();
  return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

Bounds Camera::ViewBounds() const {
  const Vec2 size = ViewSize();
  return {GetTransform().Position(), {size.x / 2, size.y / 2, 0.0F}};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Rect view = ViewRect();
  // With a view 10 units high centred on y = 0, a viewport y of 0.75 gives -5 + 0.75 * 10 = 2.5.
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height, GetTransform().Position().z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Rect view = ViewRect();
  // A view without width or height has no inverse; such an axis gives 0 instead of a division by
  // zero.
  const float vx = view.width != 0.0F ? (world.x - view.x) / view.width : 0.0F;
  const float vy = view.height != 0.0F ? (world.y - view.y) / view.height : 0.0F;
  return {vx, vy, world.z - GetTransform().Position().z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Rect px = PixelRect();
  const float vx = px.width != 0.0F ? (screen.x - px.x) / px.width : 0.0F;
  const float vy = px.height != 0.0F ? (screen.y - px.y) / px.height : 0.0F;
  return {vx, vy, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  const Rect px = PixelRect();
  return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

}  // namespace platform
