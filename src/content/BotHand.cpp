/*
 * Finds the screen point of a UI object and uses it to tap a full-screen ad's close button. The
 * closer is a small state machine stepped by Update: wait, press, then release on the next frame.
 * It does nothing until injectPointer is set.
 */
#include "content/BotHand.h"

#include <array>

#include "platform/ads/HouseAdView.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {

platform::Vec2 UiScreenCentre(const platform::SceneObject& obj) {
  auto& target = const_cast<platform::SceneObject&>(obj);
  const std::array<platform::Vec3, 4> corners = platform::RectTransform::Of(target).GetWorldCorners();
  // Corners 0 and 2 lie on one diagonal, so their midpoint is the centre, even for a rotated
  // rectangle.
  const platform::Vec3 centre = (corners[0] + corners[2]) * 0.5F;
  const platform::Canvas* canvas = platform::Canvas::RootOf(obj);
  const platform::Camera* camera = canvas != nullptr ? canvas->EffectiveCamera() : platform::Camera::Main();
  return (camera != nullptr ? camera->WorldToScreenPoint(centre) : centre).XY();
}

void AdAutoCloser::Update(float dt) {
  if (!injectPointer) return;
  if (_pressed) {
    // The release reuses the point saved at the press, so it does not need the ad to be there
    // still.
    injectPointer({platform::PointerPhase::Up, pointerId, _at});
    _pressed = false;
    ++_closed;
    return;
  }
  const platform::Scene& persistent = Owner().GetScene().Manager().PersistentScene();
  platform::HouseAdView* view = nullptr;
  for (std::size_t i = 0; i < persistent.RootCount() && view == nullptr; ++i)
    if (platform::SceneObject* root = persistent.GetRoot(i); root != nullptr && root->ActiveInHierarchy())
      view = root->GetComponent<platform::HouseAdView>();
  if (view == nullptr || !view->CanClose() || view->CloseButton() == nullptr) {
    _wait = -1.0F;
    return;
  }
  // A negative _wait means no countdown is running. With lookTime 0.6 and frames of 0.25 s it goes
  // 0.35, 0.1, -0.15, and the third frame presses.
  if (_wait < 0.0F) _wait = lookTime;
  _wait -= dt;
  if (_wait > 0.0F) return;
  _wait = -1.0F;
  _at = UiScreenCentre(*view->CloseButton());
  injectPointer({platform::PointerPhase::Down, pointerId, _at});
  _pressed = true;
}

}  // namespace content
